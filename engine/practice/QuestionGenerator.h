#pragma once

#include "Level.h"
#include "Question.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A generator of a computable module, as a generated question's identity names it. The version goes
// up whenever a seed would give a different question, so kept history stays meaningful.
struct GeneratorInfo {
    std::int16_t module = 0;
    std::string_view name;
    std::int32_t version = 1;
};

std::optional<GeneratorInfo> generatorFor(int module);

// The question of this module, level and seed: the same on every machine. Nothing for a module
// without a generator.
std::optional<Question> generateQuestion(int module, Level level, std::uint64_t seed);

// `count` questions for a run, none shown twice; fewer only when the module and level cannot make
// that many different ones.
std::vector<Question> generateRun(int module, Level level, std::uint64_t runSeed, int count);

// What the player sees of a question, to tell two apart: its text, and its chart's numbers.
std::string shownQuestion(const Question& question);
