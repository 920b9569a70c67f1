#pragma once

#include "Level.h"
#include "Question.h"

#include <cstdint>
#include <vector>

class QuestionBank;
class RandomSource;
struct FlashCard;

// Where a module's runs take their questions from.
enum class RunSource : std::uint8_t {
    Generated,         // made fresh by the module's generator, never one twice in a run
    Bank,              // the bank's rows of the level in a new order; the run ends when they are used up
    BankAndVocabulary, // the bank's rows, then meaning questions from the flash-card deck
};

RunSource runSource(int module);

// The bank rows of the module at the level that hold a question.
int bankRowCount(const QuestionBank& bank, int module, Level level);

// How many questions a run of `length` asks: all of them where questions are made, at most the bank's
// rows where they are not.
int runLengthFor(const QuestionBank& bank, int module, Level level, int length);

// The bank row as a question of a run; a row without a key letter "a" to "d" has no right option.
Question bankQuestion(const QuestionBank& bank, std::int16_t module, Level level, std::int16_t slot,
                      bool picture);

// Meaning questions of the deck whose options fit the answer strip, none shown twice, as many as the
// deck gives up to `count`.
std::vector<Question> vocabularyRun(const std::vector<FlashCard>& deck, std::int16_t module, Level level,
                                    std::uint64_t runSeed, int count);

// A seed for the questions of one run, from the program's random source.
std::uint64_t freshSeed(RandomSource& random);
