/*
 * Stores the bank's question rows and worked solutions in two flat vectors that share one index
 * from rowIndex; each accessor checks its module, level and slot by assertion before indexing.
 */
#include "QuestionBank.h"

#include <cassert>

namespace {

// Called only inside assert, so a build with NDEBUG leaves it unused; the attribute keeps that
// build free of the warning.
[[maybe_unused]] bool inRange(int module, int level, int slot) {
    return module >= 0 && module < QuestionBank::moduleCount && level >= 0 &&
           level < QuestionBank::levelCount && slot >= 0 && slot < QuestionBank::slotCount;
}

} // namespace

// Both vectors start with all 744 rows (31 modules, 4 levels, 6 slots) of empty text, so any
// in-range address can be read before loading; rowIndex(30, 3, 5) = 30 + 93 + 620 = 743 is the
// last.
QuestionBank::QuestionBank() : rows_(rowCount), solutions_(rowCount) {}

const QuestionRow& QuestionBank::row(int module, int level, int slot) const {
    assert(inRange(module, level, slot));
    return rows_[static_cast<std::size_t>(rowIndex(module, level, slot))];
}

const std::string& QuestionBank::cell(int module, int level, int slot, int field) const {
    // Fields 0 to 6 are accepted, so FieldUnused can be read; only setRow and clear write rows,
    // and neither puts text in it.
    assert(field >= 0 && field <= FieldUnused);
    return row(module, level, slot)[static_cast<std::size_t>(field)];
}

void QuestionBank::setRow(int module, int level, int slot, std::string_view question,
                          std::string_view option1, std::string_view option2, std::string_view option3,
                          std::string_view option4, std::string_view answer) {
    assert(inRange(module, level, slot));
    auto& r = rows_[static_cast<std::size_t>(rowIndex(module, level, slot))];
    r[FieldQuestion] = question;
    r[FieldOption1] = option1;
    r[FieldOption2] = option2;
    r[FieldOption3] = option3;
    r[FieldOption4] = option4;
    r[FieldAnswer] = answer;
}

const std::string& QuestionBank::solution(int module, int level, int slot) const {
    assert(inRange(module, level, slot));
    return solutions_[static_cast<std::size_t>(rowIndex(module, level, slot))];
}

void QuestionBank::setSolution(int module, int level, int slot, std::string_view text) {
    assert(inRange(module, level, slot));
    solutions_[static_cast<std::size_t>(rowIndex(module, level, slot))] = text;
}

// Empties every cell and solution but keeps both vectors at full size, so every index stays valid
// afterwards.
void QuestionBank::clear() {
    for (auto& r : rows_) {
        r = QuestionRow{};
    }
    for (auto& s : solutions_) {
        s.clear();
    }
}
