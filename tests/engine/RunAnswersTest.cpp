// What a run leaves in the records, question by question, however it ends.
#include "GameFixture.h"

#include <gmock/gmock.h>

#include <ostream>
#include <sstream>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// By their values in the records.
constexpr const char* endNames[] = {"open", "finished", "time up", "quit"};
constexpr const char* markNames[] = {"right", "wrong", "skipped", "not reached"};

// "run 1 m19/1 of 4 finished, 2026-03-14 +0: #0 bank:19/1/0 A right 3 s +3 2026-03-14": the run, then
// the answer, its time counted from the run's start.
std::vector<std::string> keptAnswers(const PlayerRecords& records) {
    std::vector<std::string> rows;
    records.history([&rows](const HistoryRow& row) {
        const RunRecord& run = row.run;
        const AnswerRecord& a = row.answer;
        std::ostringstream out;
        out << "run " << run.id << " m" << run.module << "/" << run.level << " of " << run.length << " "
            << endNames[static_cast<int>(run.end)] << ", " << run.day << " #" << a.position << " "
            << a.question << " "
            << (a.chosen ? std::string(1, static_cast<char>('A' + *a.chosen)) : std::string("-")) << " "
            << markNames[static_cast<int>(a.mark)] << " " << a.seconds << " s +"
            << a.answeredAt - run.startedAt << " " << a.day;
        rows.push_back(out.str());
    });
    return rows;
}

// One thing the player does after `seconds` on the question on screen.
struct Step {
    enum Kind { Answer, Skip, Quit, RunOutOfTime } kind;
    int seconds;
    char letter = 0; // Answer only
};

struct KeptCase {
    const char* name;
    bool timed;
    std::vector<Step> steps;
    std::vector<std::string> kept;
};

void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

// A run of four questions of module 19 at Medium: slots 0 to 3, answered "a", "b", "c", "d".
class RunAnswers : public GameFixture {
protected:
    RunAnswers() {
        bank.setRow(19, 1, 3, "fourth 1", "13", "14", "15", "16", "d");
        random = ScriptedRandom({0.1f, 0.3f, 0.6f, 0.9f});
        game.setQuestionsPerRun(4);
        selectModule("m19", Level::Medium);
    }

    void play(const Step& step) {
        now += std::chrono::seconds(step.seconds);
        switch (step.kind) {
        case Step::Answer:
            answer(step.letter);
            break;
        case Step::Skip:
            skip(MessageResult::Yes);
            break;
        case Step::Quit:
            view.answers.push_back(MessageResult::Ok);
            game.quitRun();
            break;
        case Step::RunOutOfTime:
            tick(RunState::secondsFor(4) + 1);
            break;
        }
    }
};

class KeptRun : public RunAnswers, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptRun, keepsEveryQuestionWithHowTheRunEnded) {
    const KeptCase& c = GetParam();
    view.timed = c.timed;
    game.startRun();
    for (const Step& step : c.steps) {
        play(step);
    }
    EXPECT_THAT(keptAnswers(records), ElementsAreArray(c.kept));
    // The best run is kept as before, alongside.
    EXPECT_EQ(records.bestRuns().size(), c.steps.back().kind == Step::Quit ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, KeptRun,
    ::testing::Values(
        // Untimed: the seconds come from the clock all the same.
        KeptCase{"finishedWithoutTimeLimit",
                 false,
                 {{Step::Answer, 3, 'a'}, {Step::Answer, 5, 'd'}, {Step::Skip, 2}, {Step::Answer, 4, 'd'}},
                 {"run 1 m19/1 of 4 finished, 2026-03-14 #0 bank:19/1/0 A right 3 s +3 2026-03-14",
                  "run 1 m19/1 of 4 finished, 2026-03-14 #1 bank:19/1/1 D wrong 5 s +8 2026-03-14",
                  "run 1 m19/1 of 4 finished, 2026-03-14 #2 bank:19/1/2 - skipped 2 s +10 2026-03-14",
                  "run 1 m19/1 of 4 finished, 2026-03-14 #3 bank:19/1/3 D right 4 s +14 2026-03-14"}},
        KeptCase{"timeUp",
                 true,
                 {{Step::Answer, 3, 'a'}, {Step::Answer, 5, 'd'}, {Step::Skip, 2}, {Step::RunOutOfTime, 7}},
                 {"run 1 m19/1 of 4 time up, 2026-03-14 #0 bank:19/1/0 A right 3 s +3 2026-03-14",
                  "run 1 m19/1 of 4 time up, 2026-03-14 #1 bank:19/1/1 D wrong 5 s +8 2026-03-14",
                  "run 1 m19/1 of 4 time up, 2026-03-14 #2 bank:19/1/2 - skipped 2 s +10 2026-03-14",
                  "run 1 m19/1 of 4 time up, 2026-03-14 #3 bank:19/1/3 - not reached 0 s +17 2026-03-14"}},
        KeptCase{"quit",
                 true,
                 {{Step::Answer, 3, 'a'}, {Step::Answer, 5, 'd'}, {Step::Skip, 2}, {Step::Quit, 7}},
                 {"run 1 m19/1 of 4 quit, 2026-03-14 #0 bank:19/1/0 A right 3 s +3 2026-03-14",
                  "run 1 m19/1 of 4 quit, 2026-03-14 #1 bank:19/1/1 D wrong 5 s +8 2026-03-14",
                  "run 1 m19/1 of 4 quit, 2026-03-14 #2 bank:19/1/2 - skipped 2 s +10 2026-03-14",
                  "run 1 m19/1 of 4 quit, 2026-03-14 #3 bank:19/1/3 - not reached 0 s +17 2026-03-14"}},
        KeptCase{"quitOnTheFirstQuestion",
                 true,
                 {{Step::Quit, 1}},
                 {"run 1 m19/1 of 4 quit, 2026-03-14 #0 bank:19/1/0 - not reached 0 s +1 2026-03-14",
                  "run 1 m19/1 of 4 quit, 2026-03-14 #1 bank:19/1/1 - not reached 0 s +1 2026-03-14",
                  "run 1 m19/1 of 4 quit, 2026-03-14 #2 bank:19/1/2 - not reached 0 s +1 2026-03-14",
                  "run 1 m19/1 of 4 quit, 2026-03-14 #3 bank:19/1/3 - not reached 0 s +1 2026-03-14"}}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

// What was answered is kept before the run ends, so a program stopped in the middle keeps it; each
// run has its own record, dated by the day each answer was given.
TEST_F(RunAnswers, answersAreKeptAsTheRunGoesUnderEachRunsOwnRecord) {
    game.startRun();
    EXPECT_THAT(keptAnswers(records), IsEmpty());
    view.answers.push_back(MessageResult::Ok);
    game.quitRun();

    game.startRun();
    now += std::chrono::seconds(6);
    today = "2026-03-15"; // past midnight
    choose('b');
    EXPECT_THAT(keptAnswers(records), ::testing::SizeIs(4)) << "a chosen option is not an answer yet";
    game.submitAnswer();
    ASSERT_THAT(keptAnswers(records), ::testing::SizeIs(5));
    EXPECT_EQ(keptAnswers(records).back(),
              "run 2 m19/1 of 4 open, 2026-03-14 #0 bank:19/1/0 B wrong 6 s +6 2026-03-15");
    now += std::chrono::seconds(2);
    skip(MessageResult::Yes);
    EXPECT_EQ(keptAnswers(records).back(),
              "run 2 m19/1 of 4 open, 2026-03-14 #1 bank:19/1/1 - skipped 2 s +8 2026-03-15");
}

// A clock set back while a question is on screen gives no time rather than a negative one.
TEST_F(RunAnswers, clockSetBackKeepsNoSeconds) {
    game.startRun();
    now -= std::chrono::hours(1);
    answer('a');
    std::vector<double> seconds;
    records.history([&seconds](const HistoryRow& row) { seconds.push_back(row.answer.seconds); });
    EXPECT_THAT(seconds, ElementsAre(0.0));
}
