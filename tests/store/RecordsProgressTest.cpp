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

RunRecord runOf(std::int16_t module, std::int16_t level, std::int16_t length, const char* day) {
    return {0, noon, day, module, level, length, RunEnd::Open};
}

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
    for (const CardScheduleRecord& s : records.cardSchedules()) {
        std::ostringstream out;
        out << s.card << " S" << s.stability << " D" << s.difficulty << " due " << s.dueDay << " reps "
            << s.reps << " lapses " << s.lapses << " state " << static_cast<int>(s.state);
        rows.push_back(out.str());
    }
    return rows;
}

std::vector<std::string> reviewsOf(const PlayerRecords& records) {
    std::vector<std::string> rows;
    records.reviews([&rows](const ReviewRecord& r) {
        std::ostringstream out;
        out << r.card << " grade " << static_cast<int>(r.grade) << " after " << r.elapsedDays << " d: S"
            << r.stabilityBefore << ">" << r.stabilityAfter << " D" << r.difficultyBefore << ">"
            << r.difficultyAfter;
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
    EXPECT_THAT(byModule(records), ElementsAre("3/0: 1 answered, 1 right, 1 skipped, 0 not reached, 3 s",
                                               "11/1: 2 answered, 1 right, 0 skipped, 1 not reached, 6 s"));
    EXPECT_THAT(byDay(records, "2026-06-02"),
                ElementsAre("2026-06-02: 1 answered, 1 right, 1 skipped, 0 not reached, 3 s"));
    EXPECT_THAT(historyOf(records), ElementsAre("11/1 of 3 ended 2: #0 bank:11/1/0 C 0 4.5 s 2026-06-01",
                                                "11/1 of 3 ended 2: #1 bank:11/1/1 A 1 7.5 s 2026-06-01",
                                                "11/1 of 3 ended 2: #2 bank:11/1/2 - 3 0 s 2026-06-01",
                                                "3/0 of 2 ended 0: #0 bank:11/1/0 - 2 2 s 2026-06-02",
                                                "3/0 of 2 ended 0: #1 bank:11/1/1 D 0 3 s 2026-06-02"));
}

CardScheduleRecord schedule(const std::string& card, double stability, std::int32_t due, std::int32_t reps) {
    return {card, stability, 5.5, due, noon, reps, 0, 2};
}

void reviewTwoCards(PlayerRecords& records) {
    records.recordReview(schedule(builtInCardKey("zeal"), 3.2, 20610, 1),
                         {builtInCardKey("zeal"), noon, 3, 0, 0, 0, 3.2, 5.5});
    records.recordReview(schedule(ownCardKey(4), 1.5, 20606, 1),
                         {ownCardKey(4), noon + 60, 1, 0, 0, 0, 1.5, 6.25});
    records.recordReview(schedule(builtInCardKey("zeal"), 9.5, 20620, 2),
                         {builtInCardKey("zeal"), noon + 86400 * 4, 4, 4, 3.2, 5.5, 9.5, 5.5});
}

void expectTwoCards(const PlayerRecords& records) {
    EXPECT_THAT(schedulesOf(records), ElementsAre("deck:zeal S9.5 D5.5 due 20620 reps 2 lapses 0 state 2",
                                                  "own:4 S1.5 D5.5 due 20606 reps 1 lapses 0 state 2"));
    EXPECT_THAT(reviewsOf(records), ElementsAre("deck:zeal grade 3 after 0 d: S0>3.2 D0>5.5",
                                                "own:4 grade 1 after 0 d: S0>1.5 D0>6.25",
                                                "deck:zeal grade 4 after 4 d: S3.2>9.5 D5.5>5.5"));
}

class RecordsProgress : public ::testing::TestWithParam<RecordsKind> {
protected:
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
    records->recordAnswer(answer(999, 0, "2026-06-02", AnswerMark::Right, 1, 1)); // no such run
    EXPECT_THAT(historyOf(*records), SizeIs(5));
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
    EXPECT_THAT(records->settings(),
                ElementsAre(std::pair<const std::string, std::string>("daily limit", "20"),
                            std::pair<const std::string, std::string>("run length", "20")));
}

// An id names a card in the schedule and the log: a removed card's id is never given again.
TEST_P(RecordsProgress, ownCardsAreEditedAndRemovedByTheirId) {
    auto records = open();
    const std::int64_t terse = records->addOwnCard({"terse", "brief", ""});
    const std::vector<std::int64_t> imported =
        records->addOwnCards({{"zeal", "energy", ""}, {"abate", "lessen", ""}});
    ASSERT_THAT(imported, SizeIs(2));
    records->recordReview(schedule(ownCardKey(imported[1]), 2, 20606, 1),
                          {ownCardKey(imported[1]), noon, 3, 0, 0, 0, 2, 5});
    records->editOwnCard(imported[0], {"zealous", "full of energy", "A zealous helper."});
    records->removeOwnCard(imported[1]);
    const std::int64_t later = records->addOwnCard({"candid", "frank", ""});
    EXPECT_GT(later, imported[1]);
    std::vector<std::string> cards;
    for (const OwnCard& card : records->ownCards()) {
        cards.push_back(std::to_string(card.id) + " " + card.word + ": " + card.meaning);
    }
    EXPECT_THAT(cards, ElementsAre(std::to_string(terse) + " terse: brief",
                                   std::to_string(imported[0]) + " zealous: full of energy",
                                   std::to_string(later) + " candid: frank"));
    EXPECT_THAT(records->cardSchedules(), IsEmpty());
    EXPECT_THAT(reviewsOf(*records), SizeIs(1));
}

TEST_P(RecordsProgress, aBestRunIsKeptForEachRunLength) {
    auto records = open();
    HighScore shortRun{4, 0, 20, 2, 0, 0, 1, "2026-06-01"};
    HighScore longRun{4, 0, 60, 7, 3, 0, 1, "2026-06-01", 10};
    records->recordRun(longRun);
    records->recordRun(shortRun);
    const std::vector<HighScore> best = records->bestRuns();
    ASSERT_THAT(best, SizeIs(2));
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
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON own_cards WHEN NEW.word = 'bad' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    RecordsDatabase records(file);
    EXPECT_ANY_THROW(records.addOwnCards({{"good", "fine", ""}, {"bad", "refused", ""}}));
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
        db.exec("DROP TABLE answers");
    }
    expectTwoRuns(records);
    EXPECT_FALSE(records.saving());
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_THAT(notices[0], ::testing::HasSubstr("kept only until you leave the program"));
}
