#pragma once

#include "Question.h"

#include <optional>
#include <string>
#include <vector>

class PracticeRandom;

// What a generator makes before the options are placed: the stem (or chart), the right caption, the
// captions of the slips a candidate makes, likeliest first, and the worked solution's lines.
struct QuestionDraft {
    std::string text;
    std::optional<Chart> chart;
    std::string key;
    std::vector<std::string> slips;
    std::vector<std::string> solution;
};

// The question with the key at a random place and the first three slips that differ, as shown, from
// the key and from each other in the other places; nothing when there are not three such slips.
std::optional<Question> placeOptions(QuestionDraft draft, PracticeRandom& random);
