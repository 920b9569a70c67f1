/*
 * Names a question's origin as one line of text, and picks the caption shown after an option's
 * letter.
 */
#include "Question.h"

std::string QuestionId::text() const {
    if (source == Source::Bank) {
        return "bank:" + std::to_string(module) + "/" + std::to_string(level) + "/" + std::to_string(slot);
    }
    return "gen:" + generator + "/" + std::to_string(generatorVersion) + "/" + std::to_string(seed);
}

std::string captionBesideLetter(const Question& question, int option) {
    // at() throws for any option outside 0 to 3, including a negative one after the cast.
    const std::string& caption = question.options.at(static_cast<std::size_t>(option));
    return caption == std::string(1, optionLetter(option)) ? std::string() : caption;
}
