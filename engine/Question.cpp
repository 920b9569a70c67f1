#include "Question.h"

std::string QuestionId::text() const {
    if (source == Source::Bank) {
        return "bank:" + std::to_string(module) + "/" + std::to_string(level) + "/" + std::to_string(slot);
    }
    return "gen:" + generator + "/" + std::to_string(generatorVersion) + "/" + std::to_string(seed);
}
