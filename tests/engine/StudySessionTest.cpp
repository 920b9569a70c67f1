#include "schedule/StudySession.h"
#include "schedule/ComeBackText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr int day0 = 20000;

std::vector<FlashCard> firstCards(std::size_t count) {
    const std::vector<FlashCard>& deck = builtInDeck();
    return {deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(count)};
}

CardKey keyOf(const std::vector<FlashCard>& deck, std::size_t index) {
    return CardKey::of(deck.at(index));
}

CardSchedule dueOn(int dueDay) {
    CardSchedule schedule;
    schedule.state = CardState::Review;
    schedule.stability = 5.0;
    schedule.difficulty = 5.0;
    schedule.lastReviewDay = dueDay - 5;
    schedule.introducedDay = dueDay - 5;
    schedule.dueDay = dueDay;
    return schedule;
}

// Grades every card the way `gradeOf` says, a card graded Again being passed with Good when it
// comes back; gives the words in the order first shown.
template <typename GradeOf>
std::vector<std::string> study(StudySession& session, std::map<CardKey, CardSchedule>& kept,
                               GradeOf gradeOf) {
    std::vector<std::string> shown;
    std::set<std::string> failed;
    while (!session.finished()) {
        const std::string word = session.current().word;
        const bool again = failed.contains(word);
        if (!again) {
            shown.push_back(word);
        }
        const Grade grade = again ? Grade::Good : gradeOf(word);
        if (grade == Grade::Again) {
            failed.insert(word);
        }
        const CardScheduler::Review review = session.grade(grade);
        EXPECT_EQ(review.log.card, CardKey::of({word, {}, {}, {}, false}));
        kept[review.log.card] = review.after;
    }
    return shown;
}

} // namespace

TEST(ComeBackText, countsDaysThenMonthsThenYears) {
    const std::pair<int, const char*> cases[] = {
        {-3, "again today"}, {0, "again today"}, {1, "1 d"},        {3, "3 d"},     {16, "16 d"},
        {29, "29 d"},        {30, "1 mo"},       {45, "1.5 mo"},    {70, "2.3 mo"}, {364, "12 mo"},
        {365, "1 y"},        {511, "1.4 y"},     {36500, "99.9 y"},
    };
    for (const auto& [days, text] : cases) {
        EXPECT_EQ(comeBackText(days), text) << days << " days";
    }
}

TEST(CardKey, readsBackWhatItWrites) {
    for (const CardKey& key :
         {CardKey{CardKey::Origin::BuiltIn, "Abate"}, CardKey{CardKey::Origin::Own, "Zephyr"},
          CardKey{CardKey::Origin::Own, "deck:odd word"}}) {
        SCOPED_TRACE(key.text());
        EXPECT_EQ(CardKey::fromText(key.text()), key);
    }
    EXPECT_EQ((CardKey{CardKey::Origin::BuiltIn, "Abate"}.text()), "deck:Abate");
    EXPECT_EQ((CardKey{CardKey::Origin::Own, "Zephyr"}.text()), "own:Zephyr");
    for (const char* text : {"", "deck:", "own:", "Abate", "card:Abate"}) {
        EXPECT_FALSE(CardKey::fromText(text).has_value()) << text;
    }
}

// Due cards first, the longest overdue first and then in deck order; cards not yet due, and schedules
// of cards no longer in the deck, are left out.
TEST(StudySession, showsDueCardsByDueDayThenDeckOrderThenNewCards) {
    const std::vector<FlashCard> deck = firstCards(8);
    std::map<CardKey, CardSchedule> schedules{
        {keyOf(deck, 1), dueOn(day0 - 1)},
        {keyOf(deck, 2), dueOn(day0 + 1)},
        {keyOf(deck, 3), dueOn(day0 - 5)},
        {keyOf(deck, 4), dueOn(day0)},
        {keyOf(deck, 6), dueOn(day0 - 1)},
        {keyOf(deck, 7), dueOn(day0 - 5)},
        {{CardKey::Origin::Own, "Gone"}, dueOn(day0 - 9)},
    };
    StudySession session(deck, schedules, day0);
    std::vector<std::string> order;
    while (!session.finished()) {
        order.push_back(session.current().word);
        session.grade(Grade::Good);
    }
    EXPECT_THAT(order, ElementsAre(deck[3].word, deck[7].word, deck[1].word, deck[6].word, deck[4].word,
                                   deck[0].word, deck[5].word));
    EXPECT_EQ(StudySession::counts(deck, schedules, day0), (StudySession::Counts{5, 2}));
}

TEST(StudySession, anAgainCardComesBackLaterUntilItIsPassed) {
    const std::vector<FlashCard> deck = firstCards(6);
    StudySession session(deck, {}, day0);
    ASSERT_EQ(session.remaining(), 6u);
    std::vector<std::string> order;
    int agains = 0;
    while (!session.finished()) {
        const std::string word = session.current().word;
        order.push_back(word);
        // The first card is failed twice, the last one once.
        const bool fail = (word == deck[0].word && agains < 2) || (word == deck[5].word && agains == 2);
        agains += fail ? 1 : 0;
        const CardScheduler::Review review = session.grade(fail ? Grade::Again : Grade::Good);
        EXPECT_EQ(review.after.dueDay == day0, fail) << word;
    }
    EXPECT_THAT(order, ElementsAreArray({deck[0].word, deck[1].word, deck[2].word, deck[3].word, deck[0].word,
                                         deck[4].word, deck[5].word, deck[0].word, deck[5].word}));
    EXPECT_EQ(session.schedules().at(keyOf(deck, 0)).state, CardState::Review);
    EXPECT_EQ(session.schedules().at(keyOf(deck, 0)).reps, 3);
}

// New cards first graded today count against the day's limit, so studying twice a day brings no more.
TEST(StudySession, introducesNewCardsUpToTheDailyLimit) {
    const std::vector<FlashCard> deck = firstCards(30);
    std::map<CardKey, CardSchedule> kept;
    EXPECT_EQ(StudySession::counts(deck, kept, day0), (StudySession::Counts{0, 20}));
    EXPECT_EQ(StudySession::counts(deck, kept, day0, 50), (StudySession::Counts{0, 30}));
    EXPECT_EQ(StudySession::counts(deck, kept, day0, 0), (StudySession::Counts{0, 0}));
    EXPECT_EQ(StudySession::counts(deck, kept, day0, -4), (StudySession::Counts{0, 0}));

    StudySession morning(deck, kept, day0);
    EXPECT_EQ(morning.remaining(), 20u);
    for (int i = 0; i < 8; ++i) {
        const CardScheduler::Review review = morning.grade(Grade::Easy);
        kept[review.log.card] = review.after;
    }
    EXPECT_EQ(StudySession::counts(deck, kept, day0), (StudySession::Counts{0, 12}));
    StudySession evening(deck, kept, day0);
    EXPECT_EQ(evening.remaining(), 12u);
    EXPECT_EQ(evening.current().word, deck[8].word);
    EXPECT_EQ(StudySession::counts(deck, kept, day0 + 1), (StudySession::Counts{0, 20}));
    EXPECT_EQ(StudySession::counts(deck, kept, day0, 5), (StudySession::Counts{0, 0}));
}

TEST(StudySession, gradeButtonsSayWhenTheCardComesBack) {
    const std::vector<FlashCard> deck = firstCards(2);
    StudySession session(deck, {}, day0);
    EXPECT_THAT(session.comeBackTexts(), ElementsAre("again today", "1 d", "3 d", "16 d"));
    std::map<CardKey, CardSchedule> schedules{{keyOf(deck, 0), session.grade(Grade::Good).after}};
    StudySession later(deck, schedules, day0 + 3);
    ASSERT_EQ(later.current().word, deck[0].word);
    const std::array<std::string, 4> texts = later.comeBackTexts();
    EXPECT_EQ(texts[0], "again today");
    EXPECT_EQ(texts[2], "11 d");
    EXPECT_EQ(later.grade(Grade::Good).after.dueDay, day0 + 3 + 11);
}

// An own card is scheduled under its own key, whatever a built-in card of that word has.
TEST(StudySession, ownCardsKeepTheirOwnSchedules) {
    std::vector<FlashCard> deck = firstCards(1);
    deck.push_back({"Zephyr", {}, "a soft gentle breeze", {}, true});
    const std::map<CardKey, CardSchedule> schedules{{{CardKey::Origin::BuiltIn, "Zephyr"}, dueOn(day0 - 2)},
                                                    {{CardKey::Origin::Own, "Zephyr"}, dueOn(day0 + 2)}};
    EXPECT_EQ(StudySession::counts(deck, schedules, day0), (StudySession::Counts{0, 1}));
    EXPECT_EQ(StudySession::counts(deck, schedules, day0 + 2), (StudySession::Counts{1, 1}));
    StudySession session(deck, schedules, day0 + 2);
    EXPECT_EQ(session.current().word, "Zephyr");
    EXPECT_EQ(session.grade(Grade::Good).log.card, (CardKey{CardKey::Origin::Own, "Zephyr"}));
}

// A week of study on a test clock, four new cards a day, each card always given the same grade: every
// card comes back on the day its last grade set, never earlier, and nothing is left due at the end of a
// day. Setting the clock back then repeats nothing, and going on later loses nothing.
TEST(StudySession, aWeekOfStudyBringsEachCardBackOnItsDay) {
    const std::vector<FlashCard> deck = firstCards(40);
    constexpr Grade grades[] = {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy};
    auto gradeOf = [&](const std::string& word) {
        for (std::size_t i = 0; i < deck.size(); ++i) {
            if (deck[i].word == word) {
                return grades[i % 4];
            }
        }
        ADD_FAILURE() << word;
        return Grade::Good;
    };
    std::map<CardKey, CardSchedule> kept;
    std::map<std::string, std::vector<int>> daysShown;
    std::size_t introduced = 0;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(testing::Message() << "day " << day);
        std::set<std::string> expected;
        for (const auto& [key, schedule] : kept) {
            if (schedule.dueDay <= day0 + day) {
                expected.insert(key.word);
            }
        }
        const std::size_t due = expected.size();
        for (std::size_t i = introduced; i < introduced + 4; ++i) {
            expected.insert(deck[i].word);
        }
        introduced += 4;
        EXPECT_EQ(StudySession::counts(deck, kept, day0 + day, 4), (StudySession::Counts{due, 4}));

        StudySession session(deck, kept, day0 + day, CardScheduler(), 4);
        const std::vector<std::string> shown = study(session, kept, gradeOf);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), expected);
        EXPECT_EQ(shown.size(), expected.size());
        for (const std::string& word : shown) {
            daysShown[word].push_back(day);
        }
        for (const auto& [key, schedule] : kept) {
            EXPECT_GT(schedule.dueDay, day0 + day) << key.word;
        }
    }
    EXPECT_THAT(daysShown[deck[0].word], ElementsAre(0, 1, 2, 3, 4, 5, 6)); // Again, then Good
    EXPECT_THAT(daysShown[deck[1].word], ElementsAre(0, 1, 3, 6));          // Hard
    EXPECT_THAT(daysShown[deck[2].word], ElementsAre(0, 3));                // Good
    EXPECT_THAT(daysShown[deck[3].word], ElementsAre(0));                   // Easy
    EXPECT_THAT(daysShown[deck[6].word], ElementsAre(1, 4));
    EXPECT_EQ(kept.at(keyOf(deck, 2)).dueDay, day0 + 14);
    EXPECT_EQ(kept.at(keyOf(deck, 3)).dueDay, day0 + 16);

    // The clock set back two days: what was studied since is not due again, and the new cards that
    // day had are spent.
    EXPECT_EQ(StudySession::counts(deck, kept, day0 + 4, 4), (StudySession::Counts{0, 0}));
    const std::map<CardKey, CardSchedule> beforeBack = kept;
    StudySession back(deck, kept, day0 + 4, CardScheduler(), 4);
    EXPECT_TRUE(back.finished());
    // The clock right again the next day: the cards due then are all there.
    std::size_t dueOnDay7 = 0;
    for (const auto& [key, schedule] : beforeBack) {
        dueOnDay7 += schedule.dueDay == day0 + 7 ? 1 : 0;
    }
    EXPECT_GT(dueOnDay7, 0u);
    EXPECT_EQ(StudySession::counts(deck, kept, day0 + 7, 4), (StudySession::Counts{dueOnDay7, 4}));
}
