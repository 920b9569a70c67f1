#pragma once

#include "Chart.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Where a question of a run came from, so that kept history stays meaningful when content changes:
// a bank row (module, level, slot), or a generator with its version and seed.
struct QuestionId {
    enum class Source { Bank, Generated };
    Source source = Source::Bank;
    std::int16_t module = 0;
    std::int16_t level = 0;
    std::int16_t slot = 0; // bank rows only
    std::string generator; // generated only: the generator's name
    std::int32_t generatorVersion = 0;
    std::uint64_t seed = 0;

    // One line of text that names the question for the store, e.g. "bank:11/1/0" or "gen:series/1/42".
    std::string text() const;
    bool operator==(const QuestionId&) const = default;
};

// One question as a run shows it, whatever made it.
struct Question {
    std::string text;                   // the question, or the picture's file name when `picture`
    bool picture = false;               // a picture of the Images folder
    std::optional<Chart> chart;         // a chart drawn at run time, when the question is about one
    std::array<std::string, 4> options; // captions of options A to D
    int key = 0;                        // 0 to 3: the right option
    std::string solution;               // worked solution, plain text, lines joined by '\n'
    QuestionId id;
};

// The letter shown beside an option on screen and named by the keys and the boxes: 'A' to 'D' for 0 to 3.
constexpr char optionLetter(int option) {
    return static_cast<char>('A' + option);
}

// What is said or shown after an option's letter: its caption, or nothing where the caption is that
// letter itself, as the options of a picture question often are, so that no letter is named twice.
std::string captionBesideLetter(const Question& question, int option);
