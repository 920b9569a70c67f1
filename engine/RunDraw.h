#pragma once

#include "FreshQuestions.h"
#include "Level.h"
#include "Question.h"

#include <cstdint>
#include <vector>

class PlayerRecords;
class QuestionBank;
class RandomSource;

// The questions a run asks: a module's own, the Test node's mixed test, or a practise run of chosen
// modules. Made questions are fresh for the whole session: none is shown twice while a module and
// level still has new ones.
class RunDraw {
public:
    RunDraw(const QuestionBank& bank, RandomSource& random, const PlayerRecords& records);

    // A module's run of `length`: made fresh where the module has a generator, else the bank rows of
    // `slots` in that order, then, for the vocabulary modules, meaning questions of the deck up to
    // `length`.
    std::vector<Question> moduleRun(std::int16_t module, Level level, int length,
                                    const std::vector<std::int16_t>& slots, bool picture);
    std::vector<Question> mixedTest(Level level);
    // Up to `length` questions of `modules` at the level, the modules taking turns in the order given:
    // made where a module has a generator, its bank rows elsewhere; a module whose rows run out gives
    // way to the others. No question is asked twice; a module that is not a quiz module gives none.
    std::vector<Question> practise(const std::vector<std::int16_t>& modules, Level level, int length);

private:
    const QuestionBank& bank_;
    RandomSource& random_;
    const PlayerRecords& records_;
    FreshQuestions fresh_;
};
