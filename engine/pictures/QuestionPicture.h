#pragma once

#include "ChartQuestion.h"
#include "FigureQuestion.h"
#include "WordQuestion.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

using PictureData =
    std::variant<ChartQuestion, SeriesQuestion, TransformQuestion, OddTurnQuestion, OddFigureQuestion,
                 DifferentFigureQuestion, AnalogyQuestion, FillQuestion, ErrorQuestion, JumbledQuestion>;

// A question asked as a picture: the file the bank names, where the bank holds it, the data the
// picture is drawn from, and the worked solution. The data is the one source of the bank row's option
// captions and answer letter (pictureKey), and of the picture the generator draws.
struct QuestionPicture {
    std::string fileName;
    int module = 0;
    int level = 0;
    int slot = 0;
    PictureData data;
    std::string solution; // as ContentRow::solution
};

// What the picture's data says the bank row must hold.
struct PictureKey {
    std::array<std::string, 4> captions;
    std::string answer; // "a" to "d"; empty when the data picks no single option
};

PictureKey pictureKey(const QuestionPicture& picture);

// Every question picture, in the order of the bank's rows.
const std::vector<QuestionPicture>& questionPictures();

// The pictures of one difficulty level; each level's table lives in a file of its own.
std::vector<QuestionPicture> simplePictures();
std::vector<QuestionPicture> mediumPictures();
std::vector<QuestionPicture> complexPictures();
