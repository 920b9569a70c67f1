/*
 * Fills the question bank from the compiled-in content tables, one level at a time. It then sets
 * the picture questions, whose captions and answer letter come from each picture's data through
 * pictureKey.
 */
#include "Module1.h"

#include "Level.h"
#include "QuestionContent.h"
#include "QuestionPicture.h"

#include <utility>

namespace Module1 {

void fillQuestionBank(QuestionBank& bank) {
    // The Level value cast to int is the bank's level coordinate, so the three tables land at 0, 1
    // and 2.
    const std::pair<Level, std::span<const ContentRow>> tables[] = {
        {Level::Simple, simpleQuestions()},
        {Level::Medium, mediumQuestions()},
        {Level::Complex, complexQuestions()},
    };
    for (const auto& [level, rows] : tables) {
        for (const ContentRow& row : rows) {
            bank.setRow(row.module, static_cast<int>(level), row.slot, row.question, row.options[0],
                        row.options[1], row.options[2], row.options[3], row.answer);
            bank.setSolution(row.module, static_cast<int>(level), row.slot, row.solution);
        }
    }
    // A picture question's captions and answer letter are what its data says.
    for (const QuestionPicture& picture : questionPictures()) {
        // Picture rows are set after the tables, so for a module, level and slot found in both,
        // the picture's setRow is the later call.
        const PictureKey key = pictureKey(picture);
        bank.setRow(picture.module, picture.level, picture.slot, picture.fileName, key.captions[0],
                    key.captions[1], key.captions[2], key.captions[3], key.answer);
        bank.setSolution(picture.module, picture.level, picture.slot, picture.solution);
    }
}

} // namespace Module1
