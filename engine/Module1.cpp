#include "Module1.h"

#include "Level.h"
#include "QuestionContent.h"

#include <utility>

namespace Module1 {

void fillQuestionBank(QuestionBank& bank) {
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
}

} // namespace Module1
