// The questions a run leaves for its review and its retry, and the run that retries them.
#include "GameFixture.h"
#include "RunSummary.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// How a run of four ends: the answers ('r' right, 'w' wrong, 's' skipped) and then, when the run is
// not over, time running out or a confirmed Quit.
struct RetryCase {
    const char* name;
    const char* answers;
    enum End { Finished, TimeUp, Quit } end;
    Phase phase;
    std::vector<std::string> retried; // the retry's questions, in the order it asks them
    std::vector<std::string> outcomes;
};

void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::string> questionTexts(const RunState& state) {
    std::vector<std::string> texts;
    for (const Question& question : state.questions) {
        texts.push_back(question.text);
    }
    return texts;
}

} // namespace

// A run of four questions of module 19 at Complex: "first 2" to "fourth 2", answered "a" to "d".
class RunRetry : public GameFixture {
protected:
    RunRetry() {
        bank.setRow(19, 2, 3, "fourth 2", "13", "14", "15", "16", "d");
        random = ScriptedRandom({0.1f, 0.3f, 0.6f, 0.9f});
        game.setQuestionsPerRun(4);
        selectModule("m19", Level::Complex);
    }

    // Each answer after three seconds on its question.
    void play(const std::string& answers) {
        for (const char outcome : answers) {
            tick(3);
            now += std::chrono::seconds(3);
            if (outcome == 's') {
                skip(MessageResult::Yes);
            } else {
                const int key = state().current()->key;
                answer(static_cast<char>('a' + (outcome == 'r' ? key : (key + 1) % 4)));
            }
        }
    }

    void end(RetryCase::End how) {
        if (how == RetryCase::TimeUp) {
            tick(state().secondsLeft + 1);
        } else if (how == RetryCase::Quit) {
            tick(2);
            view.answers.push_back(MessageResult::Ok);
            game.quitRun();
        }
    }
};

class RetryAfterEachEnd : public RunRetry, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryAfterEachEnd, asksAgainWhatWasNotAnsweredRight) {
    const RetryCase& c = GetParam();
    game.startRun();
    play(c.answers);
    end(c.end);
    ASSERT_EQ(state().phase, c.phase);
    std::vector<std::string> outcomes;
    for (std::size_t at = 0; at < state().questions.size(); ++at) {
        outcomes.push_back(RunSummary::outcomeText(state(), at));
    }
    EXPECT_THAT(outcomes, ElementsAreArray(c.outcomes));

    view.level = Level::Simple; // a level clicked after the run plays no part in its retry
    game.setScoreValues();
    game.startRetry();

    EXPECT_EQ(state().phase, Phase::QuestionShown);
    EXPECT_TRUE(state().retry);
    EXPECT_THAT(questionTexts(state()), ElementsAreArray(c.retried));
    EXPECT_EQ(view.question.text, c.retried.front());
    EXPECT_EQ(state().questionCount, static_cast<int>(c.retried.size()));
    EXPECT_EQ(state().position, 0u);
    EXPECT_THAT(state().marks, ::testing::Each(Mark::NotReached));
    EXPECT_THAT(state().chosen, ::testing::Each(RunState::noChoice));
    EXPECT_THAT(state().secondsSpent, ::testing::Each(0));
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().rightCount + state().wrongCount + state().skippedCount, 0);
    EXPECT_EQ(state().secondsLeft, RunState::secondsFor(static_cast<int>(c.retried.size())));
    EXPECT_EQ(state().level, Level::Complex);
    EXPECT_EQ(state().rightPoints, 20);
    EXPECT_EQ(state().wrongPoints, -10);
    EXPECT_TRUE(view.tickRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RetryAfterEachEnd,
    ::testing::Values(
        RetryCase{"finished",
                  "rwsr",
                  RetryCase::Finished,
                  Phase::Ended,
                  {"second 2", "third 2"},
                  {"Right, 3 seconds", "Wrong, 3 seconds", "Skipped after 3 seconds", "Right, 3 seconds"}},
        RetryCase{
            "timeUp",
            "rs",
            RetryCase::TimeUp,
            Phase::TimedOut,
            {"second 2", "third 2", "fourth 2"},
            {"Right, 3 seconds", "Skipped after 3 seconds", "Not reached, 115 seconds on it", "Not reached"}},
        RetryCase{"quit",
                  "rw",
                  RetryCase::Quit,
                  Phase::Quit,
                  {"second 2", "third 2", "fourth 2"},
                  {"Right, 3 seconds", "Wrong, 3 seconds", "Not reached, 2 seconds on it", "Not reached"}},
        RetryCase{"quitOnTheFirstQuestion",
                  "",
                  RetryCase::Quit,
                  Phase::Quit,
                  {"first 2", "second 2", "third 2", "fourth 2"},
                  {"Not reached, 2 seconds on it", "Not reached", "Not reached", "Not reached"}}),
    [](const ::testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.name); });

// A retry replays questions whose answers the player has just seen: its answers count like any
// run's, its score is no best run, and its own mistakes can be retried in turn.
TEST_F(RunRetry, retryKeepsItsAnswersButNoBestRun) {
    game.startRun();
    play("rwsw");
    const std::vector<HighScore> best = records.bestRuns();
    ASSERT_EQ(best.size(), 1u);
    int answersBefore = 0;
    records.history([&answersBefore](const HistoryRow&) { ++answersBefore; });

    game.startRetry();
    EXPECT_EQ(RunSummary::countsText(state()),
              "0 right, 0 wrong, 0 skipped, 3 not reached. A retry of mistakes: its score is not kept in "
              "High Scores");
    play("rrw");
    EXPECT_EQ(state().phase, Phase::Ended);
    EXPECT_EQ(state().score, 30);
    EXPECT_EQ(view.messages.back(), QuizGame::resultsText(30, 2, 1, 0)) << "the results box as after any run";
    EXPECT_EQ(records.bestRuns()[0].score, best[0].score);
    EXPECT_EQ(records.bestRuns()[0].runs, best[0].runs);
    std::vector<std::string> retryAnswers;
    records.history([&](const HistoryRow& row) {
        if (row.run.length == 3) {
            retryAnswers.push_back(row.answer.question +
                                   (row.answer.mark == AnswerMark::Right ? " right" : " wrong"));
        }
    });
    EXPECT_THAT(retryAnswers, ElementsAre("bank:19/2/1 right", "bank:19/2/2 right", "bank:19/2/3 wrong"));

    game.startRetry();
    EXPECT_THAT(questionTexts(state()), ElementsAre("fourth 2"));
    play("r");
    game.startRetry(); // nothing left to retry
    EXPECT_EQ(state().phase, Phase::Ended);
    EXPECT_THAT(questionTexts(state()), ElementsAre("fourth 2"));
    EXPECT_EQ(records.bestRuns()[0].runs, best[0].runs);
}

// Only an ended run has mistakes to retry; during a run or before one the call changes nothing.
TEST_F(RunRetry, retryOnlyAfterARunHasEnded) {
    game.startRetry();
    EXPECT_EQ(state().phase, Phase::NoRun);
    EXPECT_TRUE(state().questions.empty());

    game.startRun();
    play("w");
    const RunState during = state();
    game.startRetry();
    EXPECT_FALSE(state().retry);
    EXPECT_EQ(state().position, during.position);
    EXPECT_EQ(state().marks, during.marks);

    play("rrr");
    game.newGame();
    game.startRetry();
    EXPECT_EQ(state().phase, Phase::NoRun) << "Click here has left the run behind";
}

// An untimed run has no tick to count its seconds: the review gives them by the clock.
TEST_F(RunRetry, untimedRunCountsSecondsByTheClock) {
    view.timed = false;
    game.startRun();
    now += std::chrono::seconds(7);
    answer('a');
    now += std::chrono::seconds(12);
    skip(MessageResult::Yes);
    EXPECT_THAT(state().secondsSpent, ElementsAre(7, 12, 0, 0));
    EXPECT_EQ(RunSummary::outcomeText(state(), 1), "Skipped after 12 seconds");
    EXPECT_EQ(RunSummary::countsText(state()), "1 right, 0 wrong, 1 skipped, 2 not reached");
}
