#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// One question of the compiled-in content: its module and slot in the bank (its level is its table's),
// the question text or picture name, the four option captions and the answer letter.
struct ContentRow {
    std::int16_t module;
    std::int16_t slot;
    std::string_view question;
    std::array<std::string_view, 4> options;
    std::string_view answer;
};

// The questions of each level: slots 0 and 1 of every quiz module.
std::span<const ContentRow> simpleQuestions();
std::span<const ContentRow> mediumQuestions();
std::span<const ContentRow> complexQuestions();
