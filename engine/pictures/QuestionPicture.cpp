/*
 * Turns each picture's data into its bank row's captions and answer letter, and joins the simple,
 * medium and complex tables, in that order, into one list.
 */
#include "QuestionPicture.h"

#include "OptionLetters.h"

PictureKey pictureKey(const QuestionPicture& picture) {
    return std::visit(
        [](const auto& data) {
            // An answer index outside 0 to 3, such as -1, leaves the answer empty.
            return PictureKey{captionsOf(data), answerLetter(answerIndex(data))};
        },
        picture.data);
}

const std::vector<QuestionPicture>& questionPictures() {
    static const std::vector<QuestionPicture> all = [] {
        std::vector<QuestionPicture> pictures;
        for (auto level : {simplePictures(), mediumPictures(), complexPictures()}) {
            pictures.insert(pictures.end(), level.begin(), level.end());
        }
        return pictures;
    }();
    return all;
}
