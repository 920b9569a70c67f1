/*
 * Tests how deck settings are read from a map of kept texts and written back, how the filter and
 * shuffle helpers rebuild a list of cards, and how a time point becomes a local day number.
 * DeckSettings::read turns a key-to-text map into settings and uses a default for each missing or
 * unreadable value. text(key) gives one value in the form read accepts. localDay depends on the
 * process time zone, which the last test sets through TZ.
 */
#include "schedule/DeckSettings.h"
#include "PlayerRecords.h"
#include "schedule/LocalDay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

using Kept = std::map<std::string, std::string>;

std::vector<std::string> words(const std::vector<FlashCard>& cards) {
    std::vector<std::string> result;
    for (const FlashCard& card : cards) {
        result.push_back(card.word);
    }
    return result;
}

std::vector<FlashCard> cardsNamed(std::initializer_list<const char*> names) {
    std::vector<FlashCard> cards;
    for (const char* name : names) {
        // Only the word is read by these tests; the other fields are filler and own is false.
        cards.push_back({name, "noun", "meaning", "", false});
    }
    return cards;
}

} // namespace

TEST(DeckSettingsTest, nothingKeptGivesTheDefaults) {
    const DeckSettings settings = DeckSettings::read({});
    EXPECT_EQ(settings.filter, DeckFilter::All);
    EXPECT_EQ(settings.order, DeckOrder::AsListed);
    EXPECT_EQ(settings.dailyLimit, 20);
    EXPECT_EQ(settings.retentionPercent, 90);
    // retention() turns the percent into a fraction, so the default of 90 must give exactly the
    // model's default retention.
    EXPECT_DOUBLE_EQ(settings.retention(), Fsrs::defaultRetention);
}

TEST(DeckSettingsTest, keptTextsReadBackAsTheyWereWritten) {
    DeckSettings settings;
    settings.filter = DeckFilter::NotRemembered;
    settings.order = DeckOrder::Shuffled;
    settings.dailyLimit = 0;
    settings.retentionPercent = 97;
    Kept kept;
    for (const char* key : {SettingKey::deckFilter, SettingKey::deckOrder, SettingKey::dailyLimit,
                            SettingKey::requestedRetention}) {
        kept[key] = settings.text(key);
    }
    // The percent is kept as a fraction: 97 is written as "0.97" and read back as 97.
    EXPECT_EQ(kept[SettingKey::requestedRetention], "0.97");
    EXPECT_EQ(DeckSettings::read(kept), settings);
    for (DeckFilter filter : {DeckFilter::All, DeckFilter::Remembered}) {
        settings.filter = filter;
        EXPECT_EQ(
            DeckSettings::read({{SettingKey::deckFilter, settings.text(SettingKey::deckFilter)}}).filter,
            filter);
    }
    EXPECT_EQ(settings.text(SettingKey::runLength), "");
}

// A file written by hand or by another version may hold anything.
TEST(DeckSettingsTest, unreadableOrOutOfRangeValuesFallBack) {
    struct Case {
        const char* key;
        const char* value;
        int dailyLimit;
        int retentionPercent;
    };
    // Each case sets one key, and the other field must stay at its default of 20 or 90. Numbers
    // out of range are clamped (-4 to 0, 100000 to maxDailyLimit, 0.5 to 70, 1.5 to 97). Text that
    // does not parse as a whole falls back to the default instead: "20 cards", an empty value,
    // "nan", a decimal comma and a number too large to read all give the default.
    const Case cases[] = {
        {SettingKey::dailyLimit, "35", 35, 90},
        {SettingKey::dailyLimit, "-4", 0, 90},
        {SettingKey::dailyLimit, "100000", DeckSettings::maxDailyLimit, 90},
        {SettingKey::dailyLimit, "20 cards", 20, 90},
        {SettingKey::dailyLimit, "", 20, 90},
        {SettingKey::dailyLimit, "99999999999999999999", 20, 90},
        {SettingKey::requestedRetention, "0.85", 20, 85},
        {SettingKey::requestedRetention, "0.9", 20, 90},
        {SettingKey::requestedRetention, "0.5", 20, 70},
        {SettingKey::requestedRetention, "1.5", 20, 97},
        {SettingKey::requestedRetention, "nan", 20, 90},
        {SettingKey::requestedRetention, "0,85", 20, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        const DeckSettings settings = DeckSettings::read({{c.key, c.value}});
        EXPECT_EQ(settings.dailyLimit, c.dailyLimit);
        EXPECT_EQ(settings.retentionPercent, c.retentionPercent);
    }
    EXPECT_EQ(DeckSettings::read({{SettingKey::deckFilter, "everything"}}).filter, DeckFilter::All);
    // Names must match exactly: a trailing space makes the order unreadable, so it falls back to
    // AsListed.
    EXPECT_EQ(DeckSettings::read({{SettingKey::deckOrder, "Shuffled "}}).order, DeckOrder::AsListed);
}

TEST(DeckSettingsTest, filterKeepsTheMarkedOrTheOtherCardsInTheirOrder) {
    const std::vector<FlashCard> cards = cardsNamed({"Abate", "Benign", "Candid", "Docile"});
    // The marks come in another order and name a word not in the deck; the result keeps deck order
    // and passes over that word.
    const std::vector<std::string> marked{"Docile", "Benign", "Gone from the deck"};
    EXPECT_THAT(words(filteredCards(cards, marked, DeckFilter::All)),
                testing::ElementsAre("Abate", "Benign", "Candid", "Docile"));
    EXPECT_THAT(words(filteredCards(cards, marked, DeckFilter::Remembered)),
                testing::ElementsAre("Benign", "Docile"));
    EXPECT_THAT(words(filteredCards(cards, marked, DeckFilter::NotRemembered)),
                testing::ElementsAre("Abate", "Candid"));
    EXPECT_TRUE(filteredCards(cards, {}, DeckFilter::Remembered).empty());
}

TEST(DeckSettingsTest, shuffleKeepsEveryCardOnceAndFollowsTheSeed) {
    const std::vector<FlashCard>& deck = builtInDeck();
    const std::vector<std::string> listed = words(deck);
    // Seed 7 must move at least one card, the same seed must repeat its order exactly, and seed 8
    // must give another order.
    const std::vector<std::string> first = words(shuffledCards(deck, 7));
    EXPECT_NE(first, listed);
    EXPECT_EQ(words(shuffledCards(deck, 7)), first);
    EXPECT_NE(words(shuffledCards(deck, 8)), first);
    std::vector<std::string> sorted = first;
    std::vector<std::string> expected = listed;
    // Sorting both lists shows the shuffle is a permutation, with no card lost or repeated.
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
}

// The day turns at local midnight, not at midnight UTC.
TEST(DeckSettingsTest, localDayFollowsTheTimeZone) {
    const std::string previous = std::getenv("TZ") == nullptr ? "" : std::getenv("TZ");
    using namespace std::chrono;
    const sys_days dec13 = year(2026) / December / 13;
    const int day13 = static_cast<int>(dec13.time_since_epoch().count());
    struct Case {
        const char* zone;
        hours utcHour;
        int day;
    };
    // POSIX TZ offsets have reversed sign. "IST-5:30" is 5:30 ahead of UTC, so 20:00 UTC is 01:30
    // the next local day. "EST5" is five hours behind, so 03:00 UTC is 22:00 the day before and
    // 06:00 UTC is 01:00 the same day.
    const Case cases[] = {
        {"UTC0", hours(0), day13},     {"UTC0", hours(23), day13}, {"IST-5:30", hours(20), day13 + 1},
        {"EST5", hours(3), day13 - 1}, {"EST5", hours(6), day13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        setenv("TZ", c.zone, 1);
        // tzset makes the C library reread TZ, so localDay sees the zone just set.
        tzset();
        EXPECT_EQ(localDay(system_clock::time_point(dec13) + c.utcHour), c.day);
    }
    // The checks above are EXPECTs, so a failed case does not return early and this restore still
    // runs.
    if (previous.empty()) {
        unsetenv("TZ");
    } else {
        setenv("TZ", previous.c_str(), 1);
    }
    tzset();
}
