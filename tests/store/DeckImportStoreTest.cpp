#include "CardDeck.h"
#include "DeckText.h"
#include "KeptRecords.h"
#include "RecordsFiles.h"
#include "StoreTesting.h"

#include <SQLiteCpp/Database.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

std::vector<std::string> ownCardsOf(const PlayerRecords& records) {
    std::vector<std::string> cards;
    for (const OwnCard& card : records.ownCards()) {
        cards.push_back(card.word + ": " + card.meaning + " / " + card.example);
    }
    return cards;
}

std::vector<OwnCard> cardsOf(const DeckText::Import& import) {
    std::vector<OwnCard> cards;
    for (const DeckText::ImportLine& line : import.cards) {
        cards.push_back(line.card);
    }
    return cards;
}

} // namespace

// The good lines of a file are kept in the file, every one of them, and are there when it is opened
// again; the refused ones are not.
TEST(DeckImport, goodLinesAreKeptInTheFile) {
    TempFolder folder;
    {
        KeptRecords records(folder.path());
        CardDeck deck(records);
        const DeckText::Import import =
            DeckText::read("ardent\tpassionate\tAn ardent fan.\tadjective\nno meaning\nabate\tlessen\n"
                           "brisk\tquick\n",
                           deck);
        ASSERT_EQ(import.refusedLines.size(), 2u);
        deck.addAll(cardsOf(import));
        ASSERT_TRUE(records.saving());
    }
    KeptRecords again(folder.path());
    EXPECT_THAT(ownCardsOf(again), ElementsAre("ardent: passionate / An ardent fan.", "brisk: quick / "));
}

// An import the file refuses half-way leaves none of its cards, in the file or in the session, and
// the player is told; the cards still show until the program ends.
TEST(DeckImport, anImportThatFailsHalfWayLeavesNothingInTheFile) {
    TempFolder folder;
    {
        KeptRecords records(folder.path());
        records.addOwnCard({"zeal", "eagerness", ""});
    }
    {
        SQLite::Database db(RecordsFiles::databaseFile(folder.path()).string(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON own_cards WHEN NEW.word = 'brisk' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    {
        KeptRecords records(folder.path());
        std::vector<std::string> notices;
        records.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
        CardDeck deck(records);
        deck.addAll(cardsOf(DeckText::read("ardent\tpassionate\nbrisk\tquick\ncandour\tfrankness\n", deck)));
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_EQ(records.ownCards().size(), 4u);
    }
    KeptRecords again(folder.path());
    EXPECT_THAT(ownCardsOf(again), ElementsAre("zeal: eagerness / "));
}
