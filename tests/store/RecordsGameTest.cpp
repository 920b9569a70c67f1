// A run played by the game is in the records' file, answer by answer, when the file is opened again.
#include "KeptRecords.h"
#include "QuizGame.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "StoreTesting.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

std::vector<std::string> keptAnswers(const PlayerRecords& records) {
    std::vector<std::string> rows;
    // history() calls back once per kept answer, each row carrying its run's module, level and end
    // as well as the answer.
    records.history([&rows](const HistoryRow& row) {
        const AnswerRecord& a = row.answer;
        // An answer with no choice prints "-"; std::to_string of the seconds gives six decimals,
        // hence "4.000000".
        rows.push_back(std::to_string(row.run.module) + "/" + std::to_string(row.run.level) + " ended " +
                       std::to_string(static_cast<int>(row.run.end)) + ": #" + std::to_string(a.position) +
                       " " + a.question + " chose " + (a.chosen ? std::to_string(*a.chosen) : "-") +
                       " mark " + std::to_string(static_cast<int>(a.mark)) + " " + std::to_string(a.seconds) +
                       " s");
    });
    return rows;
}

} // namespace

TEST(KeptRecords, finishedRunsAnswersAreInTheFileWhenOpenedAgain) {
    TempFolder folder;
    {
        QuestionBank bank;
        bank.setRow(19, 0, 0, "first", "1", "2", "3", "4", "a");
        bank.setRow(19, 0, 1, "second", "5", "6", "7", "8", "b");
        RecordingView view;
        view.selectedKey = "m19";
        view.level = Level::Simple;
        ScriptedRandom random = orderZeroOne();
        KeptRecords records(folder.path());
        // The clock the game reads is this variable, so the waits set below become the seconds
        // kept with each answer.
        std::chrono::system_clock::time_point now{std::chrono::seconds(1773489600)};
        QuizGame game(
            view, bank, random, records, [] { return std::string("2026-03-14"); }, [&now] { return now; });
        game.getModule();
        game.setScoreValues();
        game.startRun();
        // 4 s pass before the first answer and 9 s before the second, the two times the kept rows
        // show.
        now += std::chrono::seconds(4);
        game.chooseAnswer(0);
        game.submitAnswer();
        now += std::chrono::seconds(9);
        game.chooseAnswer(2);
        game.submitAnswer();
        ASSERT_EQ(game.state().phase, Phase::Ended);
        ASSERT_TRUE(records.saving());
    }
    // Opened only after the block has closed the first KeptRecords and the game with it.
    const KeptRecords again(folder.path());
    EXPECT_THAT(keptAnswers(again), ElementsAre("19/0 ended 1: #0 bank:19/0/0 chose 0 mark 0 4.000000 s",
                                                "19/0 ended 1: #1 bank:19/0/1 chose 2 mark 1 9.000000 s"));
    ASSERT_EQ(again.bestRuns().size(), 1u);
    // One answer earns 10 and the other costs 5, and that score is the best run kept.
    EXPECT_EQ(again.bestRuns()[0].score, 10 - 5);
}
