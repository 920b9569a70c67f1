#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// One question of the compiled-in content: its module and slot in the bank (its level is its table's),
// the question text or picture name, the four option captions, the answer letter and the worked solution.
struct ContentRow {
    std::int16_t module;
    std::int16_t slot;
    std::string_view question;
    std::array<std::string_view, 4> options;
    std::string_view answer;
    // The method in a line or two, then the working that reaches the key, lines joined by '\n'. It names
    // the right value, never an option letter, since the options' order may change.
    std::string_view solution;
};

// The text questions of each level: slots 0 and 1 of every quiz module that asks text. The picture
// modules' questions are the level's pictures (pictures/QuestionPicture.h).
std::span<const ContentRow> simpleQuestions();
std::span<const ContentRow> mediumQuestions();
std::span<const ContentRow> complexQuestions();
