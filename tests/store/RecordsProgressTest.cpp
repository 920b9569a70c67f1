// What every kind of records keeps of runs, answers, the deck's schedule and the settings, the same
// in memory, in the file and in the program's records; and what the file still holds when opened
// again.
#include "KeptRecords.h"
#include "RecordsDatabase.h"
#include "RecordsFiles.h"
#include "StoreTesting.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <sstream>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

constexpr std::int64_t noon = 1781006400; // a day's noon, in seconds since the epoch

// Every run opens with id 0, at noon, and still open; the id the caller sees is the one openRun
// returns.
RunRecord runOf(std::int16_t module, std::int16_t level, std::int16_t length, const char* day) {
    return {0, noon, day, module, level, length, RunEnd::Open};
}

// Each answer's time is noon plus its position, and its question names bank 11/1 whatever the
// run's module is; the second run's answers show this in the history.
AnswerRecord answer(std::int64_t run, std::int16_t position, const char* day, AnswerMark mark,
                    std::optional<std::int8_t> chosen, double seconds) {
    return {run,    position, noon + position, day, "bank:11/1/" + std::to_string(position),
            chosen, mark,     seconds};
}

std::string text(const AnswerTotals& t) {
    std::ostringstream out;
    out << t.answered << " answered, " << t.right << " right, " << t.skipped << " skipped, " << t.notReached
        << " not reached, " << t.meanSeconds << " s";
    return out.str();
}

std::vector<std::string> byModule(const PlayerRecords& records) {
    std::vector<std::string> rows;
    for (const ModuleProgress& p : records.progressByModule()) {
        rows.push_back(std::to_string(p.module) + "/" + std::to_string(p.level) + ": " + text(p.totals));
    }
    return rows;
}

// Only days from firstDay onward are listed, so passing the second day drops the first.
std::vector<std::string> byDay(const PlayerRecords& records, const std::string& firstDay) {
    std::vector<std::string> rows;
    for (const DayProgress& p : records.progressByDay(firstDay)) {
        rows.push_back(p.day + ": " + text(p.totals));
    }
    return rows;
}

// "run position question chosen mark seconds end length" for each answer of the history.
std::vector<std::string> historyOf(const PlayerRecords& records) {
    std::vector<std::string> rows;
    records.history([&rows](const HistoryRow& row) {
        const AnswerRecord& a = row.answer;
        std::ostringstream out;
        out << row.run.module << "/" << row.run.level << " of " << row.run.length << " ended "
            << static_cast<int>(row.run.end) << ": #" << a.position << " " << a.question << " "
            << (a.chosen ? std::string(1, static_cast<char>('A' + *a.chosen)) : std::string("-")) << " "
            << static_cast<int>(a.mark) << " " << a.seconds << " s " << a.day;
        rows.push_back(out.str());
    });
    return rows;
}

std::vector<std::string> schedulesOf(const PlayerRecords& records) {
    std::vector<std::string> rows;
    for (const auto& [card, s] : records.cardSchedules()) {
        std::ostringstream out;
        out << card.text() << " state " << static_cast<int>(s.state) << " S" << s.stability << " D"
            << s.difficulty << " due " << s.dueDay << " last " << s.lastReviewDay << " first "
            << s.introducedDay << " reps " << s.reps << " lapses " << s.lapses;
        rows.push_back(out.str());
    }
    return rows;
}

std::vector<std::string> reviewsOf(const PlayerRecords& records) {
    std::vector<std::string> rows;
    records.reviews([&rows](const ReviewLogEntry& r) {
        std::ostringstream out;
        // Times are shown relative to noon, so a review four days later appears as 4 × 86400 =
        // 345600.
        out << r.card.text() << " day " << r.day << " at " << r.time - noon << " grade "
            << static_cast<int>(r.grade) << " after " << r.elapsedDays << " d from state "
            << static_cast<int>(r.stateBefore) << ": S" << r.stabilityBefore << ">" << r.stabilityAfter
            << " D" << r.difficultyBefore << ">" << r.difficultyAfter;
        rows.push_back(out.str());
    });
    return rows;
}

// Two runs over two days: one ended by time-up, one still going.
void playTwoRuns(PlayerRecords& records) {
    const std::int64_t first = records.openRun(runOf(11, 1, 3, "2026-06-01"));
    records.recordAnswer(answer(first, 0, "2026-06-01", AnswerMark::Right, 2, 4.5));
    records.recordAnswer(answer(first, 1, "2026-06-01", AnswerMark::Wrong, 0, 7.5));
    records.recordAnswer(answer(first, 2, "2026-06-01", AnswerMark::NotReached, std::nullopt, 0));
    records.closeRun(first, RunEnd::TimeUp);
    const std::int64_t second = records.openRun(runOf(3, 0, 2, "2026-06-02"));
    EXPECT_NE(first, second);
    records.recordAnswer(answer(second, 0, "2026-06-02", AnswerMark::Skipped, std::nullopt, 2));
    records.recordAnswer(answer(second, 1, "2026-06-02", AnswerMark::Right, 3, 3));
}

void expectTwoRuns(const PlayerRecords& records) {
    // Skipped and not-reached answers count neither as answered nor towards the mean time. For
    // 11/1: two answered, mean (4.5 + 7.5) / 2 = 6 s, with the 0 s of the not-reached answer left
    // out. For 3/0: one answered at 3 s, with the 2 s skipped answer left out.
    EXPECT_THAT(byModule(records), ElementsAre("3/0: 1 answered, 1 right, 1 skipped, 0 not reached, 3 s",
                                               "11/1: 2 answered, 1 right, 0 skipped, 1 not reached, 6 s"));
    EXPECT_THAT(byDay(records, "2026-06-02"),
                ElementsAre("2026-06-02: 1 answered, 1 right, 1 skipped, 0 not reached, 3 s"));
    // The marks print as numbers: Right 0, Wrong 1, Skipped 2, NotReached 3. The run ends print as
    // TimeUp 2 and Open 0.
    EXPECT_THAT(historyOf(records), ElementsAre("11/1 of 3 ended 2: #0 bank:11/1/0 C 0 4.5 s 2026-06-01",
                                                "11/1 of 3 ended 2: #1 bank:11/1/1 A 1 7.5 s 2026-06-01",
                                                "11/1 of 3 ended 2: #2 bank:11/1/2 - 3 0 s 2026-06-01",
                                                "3/0 of 2 ended 0: #0 bank:11/1/0 - 2 2 s 2026-06-02",
                                                "3/0 of 2 ended 0: #1 bank:11/1/1 D 0 3 s 2026-06-02"));
}

const CardKey zeal{CardKey::Origin::BuiltIn, "zeal"};
const CardKey ownTerse{CardKey::Origin::Own, "terse"};

// Each schedule is in the Review state with difficulty 5.5, last reviewed on day 20600, first seen
// on day 20596, and with no lapses.
CardSchedule schedule(double stability, int due, int reps) {
    return {CardState::Review, stability, 5.5, due, 20600, 20596, reps, 0};
}

// Each log entry starts from the Review state and moves difficulty from 5.5 to 5.25; `after` is
// counted in seconds from noon.
ReviewLogEntry entry(const CardKey& card, int day, std::int64_t after, Grade grade, int elapsed,
                     double stabilityBefore, double stabilityAfter) {
    return {card,           day, noon + after, grade, elapsed, CardState::Review, stabilityBefore, 5.5,
            stabilityAfter, 5.25};
}

// Zeal is reviewed twice: its schedule is replaced by the second one (S9.5, due 20613, 2 reps),
// while the log keeps both of its lines.
void reviewTwoCards(PlayerRecords& records) {
    records.keepReview(zeal, schedule(3.2, 20603, 1), entry(zeal, 20600, 0, Grade::Good, 0, 0, 3.2));
    records.keepReview(ownTerse, schedule(1.5, 20601, 1),
                       entry(ownTerse, 20600, 60, Grade::Again, 0, 0, 1.5));
    records.keepReview(zeal, schedule(9.5, 20613, 2),
                       entry(zeal, 20604, 86400 * 4, Grade::Easy, 4, 3.2, 9.5));
}

void expectTwoCards(const PlayerRecords& records) {
    // Built-in cards, prefixed "deck:", come before own cards, prefixed "own:".
    EXPECT_THAT(schedulesOf(records),
                ElementsAre("deck:zeal state 2 S9.5 D5.5 due 20613 last 20600 first 20596 reps 2 lapses 0",
                            "own:terse state 2 S1.5 D5.5 due 20601 last 20600 first 20596 reps 1 lapses 0"));
    EXPECT_THAT(
        reviewsOf(records),
        ElementsAre("deck:zeal day 20600 at 0 grade 3 after 0 d from state 2: S0>3.2 D5.5>5.25",
                    "own:terse day 20600 at 60 grade 1 after 0 d from state 2: S0>1.5 D5.5>5.25",
                    "deck:zeal day 20604 at 345600 grade 4 after 4 d from state 2: S3.2>9.5 D5.5>5.25"));
}

class RecordsProgress : public ::testing::TestWithParam<RecordsKind> {
protected:
    // Each parameter opens its own kind of records on the fixture's fresh folder, so every kind
    // must pass the same tests.
    std::unique_ptr<PlayerRecords> open() { return GetParam().open(folder.path()); }

    TempFolder folder;
};

} // namespace

// A run ended by time-up keeps what was answered, and one still going (or cut by a crash) too.
TEST_P(RecordsProgress, everyQuestionOfARunIsKeptAsTheRunGoes) {
    auto records = open();
    EXPECT_THAT(byModule(*records), IsEmpty());
    playTwoRuns(*records);
    expectTwoRuns(*records);
    // An answer naming a run that does not exist adds no history row, and it must not throw
    // either, since that would fail the test.
    records->recordAnswer(answer(999, 0, "2026-06-02", AnswerMark::Right, 1, 1)); // no such run
    EXPECT_THAT(historyOf(*records), SizeIs(5));
}

// A run across modules is kept under none, so that it makes no best run; each of its answers counts for
// the module it names, in the progress and in the history.
TEST_P(RecordsProgress, anAnswerOfAMixedRunCountsForItsOwnModule) {
    auto records = open();
    const std::int64_t run = records->openRun(runOf(RunRecord::mixedTest, 1, 3, "2026-06-01"));
    const std::int16_t modules[] = {19, 1, 19};
    for (std::int16_t at = 0; at < 3; ++at) {
        AnswerRecord kept =
            answer(run, at, "2026-06-01", at == 1 ? AnswerMark::Wrong : AnswerMark::Right, 0, 4);
        // Each answer carries its own module, so the mixed run's marker module never appears in
        // the progress.
        kept.module = modules[at];
        records->recordAnswer(kept);
    }
    records->closeRun(run, RunEnd::Finished);
    EXPECT_THAT(byModule(*records), ElementsAre("1/1: 1 answered, 0 right, 0 skipped, 0 not reached, 4 s",
                                                "19/1: 2 answered, 2 right, 0 skipped, 0 not reached, 4 s"));
    std::vector<int> named;
    records->history([&named](const HistoryRow& row) {
        EXPECT_EQ(row.run.module, RunRecord::mixedTest);
        // A missing module would show as -2 and fail the match.
        named.push_back(row.answer.module.value_or(-2));
    });
    EXPECT_THAT(named, ElementsAre(19, 1, 19));
    EXPECT_THAT(records->bestRuns(), IsEmpty());
}

TEST_P(RecordsProgress, aReviewKeepsTheCardsScheduleAndItsLineInTheLog) {
    auto records = open();
    reviewTwoCards(*records);
    expectTwoCards(*records);
}

TEST_P(RecordsProgress, settingsKeepTheirLastValue) {
    auto records = open();
    records->setSetting(SettingKey::runLength, "10");
    records->setSetting(SettingKey::dailyLimit, "20");
    records->setSetting(SettingKey::runLength, "20");
    // Settings come back under their text names in sorted order, "daily limit" before "run
    // length", and the second write of the run length replaces the first.
    EXPECT_THAT(records->settings(),
                ElementsAre(std::pair<const std::string, std::string>("daily limit", "20"),
                            std::pair<const std::string, std::string>("run length", "20")));
}

// A removed card's id is never given again; an own card's schedule follows its word.
TEST_P(RecordsProgress, ownCardsAreEditedAndRemovedByTheirId) {
    auto records = open();
    const std::int64_t terse = records->addOwnCard({"terse", "brief", ""});
    const std::vector<std::int64_t> imported =
        records->addOwnCards({{"zeal", "energy", ""}, {"abate", "lessen", ""}});
    ASSERT_THAT(imported, SizeIs(2));
    const CardKey ownZeal{CardKey::Origin::Own, "zeal"};
    const CardKey ownAbate{CardKey::Origin::Own, "abate"};
    records->keepReview(ownZeal, schedule(2, 20606, 1), entry(ownZeal, 20600, 0, Grade::Good, 0, 0, 2));
    records->keepReview(ownAbate, schedule(2, 20606, 1), entry(ownAbate, 20600, 0, Grade::Good, 0, 0, 2));
    records->keepReview(zeal, schedule(2, 20606, 1), entry(zeal, 20600, 0, Grade::Good, 0, 0, 2));
    records->setRemembered("zeal", true);
    records->setRemembered("abate", true);
    records->setRemembered("terse", true);
    // Renaming zeal to zealous moves both its schedule and its mark to the new word; removing
    // abate drops its schedule and its mark.
    records->editOwnCard(imported[0], {"zealous", "full of energy", "A zealous helper."});
    records->removeOwnCard(imported[1]);
    // The marks go with the words, as the schedules do.
    EXPECT_THAT(records->rememberedWords(), ::testing::UnorderedElementsAre("zealous", "terse"));
    const std::int64_t later = records->addOwnCard({"candid", "frank", ""});
    // An id given back after a removal would not be greater than the removed one, so this
    // comparison proves ids are not reused.
    EXPECT_GT(later, imported[1]);
    std::vector<std::string> cards;
    for (const OwnCard& card : records->ownCards()) {
        cards.push_back(std::to_string(card.id) + " " + card.word + ": " + card.meaning);
    }
    EXPECT_THAT(cards, ElementsAre(std::to_string(terse) + " terse: brief",
                                   std::to_string(imported[0]) + " zealous: full of energy",
                                   std::to_string(later) + " candid: frank"));
    std::vector<std::string> scheduled;
    for (const auto& [card, kept] : records->cardSchedules()) {
        scheduled.push_back(card.text());
    }
    // The built-in zeal keeps its own schedule, separate from the renamed own card's.
    EXPECT_THAT(scheduled, ElementsAre("deck:zeal", "own:zealous"));
    // The log still holds three lines, abate's among them, after its card was removed.
    EXPECT_THAT(reviewsOf(*records), SizeIs(3));
    records->removeOwnCardsAndMarks();
    // Only the built-in card's schedule outlives the removal of all own cards and marks.
    EXPECT_THAT(records->cardSchedules(), SizeIs(1));
}

TEST_P(RecordsProgress, aBestRunIsKeptForEachRunLength) {
    auto records = open();
    HighScore shortRun{4, 0, 20, 2, 0, 0, 1, "2026-06-01"};
    // The short run leaves its run length out, which gives 2 (see best[0]); the long run sets 10.
    HighScore longRun{4, 0, 60, 7, 3, 0, 1, "2026-06-01", 10};
    records->recordRun(longRun);
    records->recordRun(shortRun);
    const std::vector<HighScore> best = records->bestRuns();
    ASSERT_THAT(best, SizeIs(2));
    // The long run is recorded first, yet the list runs by run length, 2 before 10.
    EXPECT_EQ(best[0].runLength, 2);
    EXPECT_EQ(best[0].score, 20);
    EXPECT_EQ(best[1].runLength, 10);
    EXPECT_EQ(best[1].score, 60);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RecordsProgress, ::testing::ValuesIn(recordsKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeptRecords, answersSchedulesAndSettingsAreThereWhenOpenedAgain) {
    TempFolder folder;
    {
        KeptRecords records(folder.path());
        playTwoRuns(records);
        reviewTwoCards(records);
        records.setSetting(SettingKey::requestedRetention, "0.9");
    }
    KeptRecords again(folder.path());
    expectTwoRuns(again);
    expectTwoCards(again);
    EXPECT_EQ(again.settings().at(SettingKey::requestedRetention), "0.9");
}

// An import that fails half-way leaves none of its cards.
TEST(RecordsDatabase, cardsAddedTogetherAreKeptAllOrNone) {
    TempFolder folder;
    const auto file = RecordsFiles::databaseFile(folder.path());
    RecordsDatabase::create(file);
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        // The trigger makes SQLite refuse the second card mid-import. This connection closes at
        // the end of the block, before the records open the file.
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON own_cards WHEN NEW.word = 'bad' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    RecordsDatabase records(file);
    EXPECT_ANY_THROW(records.addOwnCards({{"good", "fine", ""}, {"bad", "refused", ""}}));
    // The good card, inserted before the refusal, must be gone too, so the whole import is undone.
    EXPECT_THAT(records.ownCards(), IsEmpty());
}

// The file taken away under the session's feet: progress still shows this session's answers, and
// the player is told once.
TEST(KeptRecords, progressThatCannotBeReadFromTheFileComesFromTheSession) {
    TempFolder folder;
    KeptRecords records(folder.path());
    std::vector<std::string> notices;
    records.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
    playTwoRuns(records);
    {
        SQLite::Database db(RecordsFiles::databaseFile(folder.path()).string(), SQLite::OPEN_READWRITE);
        // Dropping the table from another connection makes every later read of answers from the
        // file fail.
        db.exec("DROP TABLE answers");
    }
    // The progress is still complete, because it comes from what this session recorded.
    expectTwoRuns(records);
    EXPECT_FALSE(records.saving());
    // One notice, not one per failed read.
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_THAT(notices[0], ::testing::HasSubstr("kept only until you leave the program"));
}
