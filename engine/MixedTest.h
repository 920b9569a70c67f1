#pragma once

#include "Level.h"
#include "Question.h"
#include "RunState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QuestionBank;

// The subjects of the quiz modules, as the module tree groups them.
enum class Subject : std::uint8_t { Maths, DataInterpretation, Reasoning, Verbal };

inline constexpr std::array allSubjects{Subject::Maths, Subject::DataInterpretation, Subject::Reasoning,
                                        Subject::Verbal};

std::string_view subjectName(Subject subject);
// The subject of a quiz module: the group it sits in, or its own where it sits alone.
Subject subjectOf(int module);

// What one subject of a test came to.
struct SubjectResult {
    Subject subject = Subject::Maths;
    int questions = 0;
    int right = 0;
    int wrong = 0;
    int skipped = 0;    // skipped, or not reached before the time ran out
    int notReached = 0; // of the skipped, those never reached
    int score = 0;
};

// The Test node's test: questions across the quiz modules, made fresh where a module has a generator
// and drawn from the bank elsewhere, on the same clock as a run.
class MixedTest {
public:
    static constexpr int questionCount = 20;
    static constexpr int seconds = 20 * 60;

    // The test's questions at the level, the subjects taking turns and each going round its modules,
    // none shown twice, in a mixed order: the same seed gives the same test.
    static std::vector<Question> draw(const QuestionBank& bank, Level level, std::uint64_t seed);

    // Per subject that the test asked, in the order of allSubjects.
    static std::vector<SubjectResult> results(const RunState& state);
    // One line per subject, lines joined by a carriage return, as a box shows them.
    static std::string resultsText(const RunState& state);
    // One line per subject, lines joined by a line feed, as the end frame keeps them for a look while
    // the test is reviewed: the questions never reached apart from the skipped ones, and no score
    // after a Quit, which keeps none.
    static std::string answeredText(const RunState& state);
};
