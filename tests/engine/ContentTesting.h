#pragma once

#include "Module1.h"

#include <string>

// Index 0 to 3 of a row's right option.
inline int keyIndex(const QuestionBank& bank, int module, int level, int slot) {
    return bank.cell(module, level, slot, FieldAnswer).at(0) - 'a';
}

// Digits after the decimal point of a number caption; -1 for a caption that is no number.
inline int decimalPlaces(const std::string& caption) {
    const auto start = caption.find_first_not_of('-');
    if (start == std::string::npos || caption.find_first_not_of("0123456789.", start) != std::string::npos) {
        return -1;
    }
    const auto point = caption.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(caption.size() - point - 1);
}

// The bank as the program fills it, filled once for the test program.
inline const QuestionBank& filledBank() {
    static QuestionBank bank;
    static const bool filled = (Module1::fillQuestionBank(bank), true);
    (void)filled;
    return bank;
}
