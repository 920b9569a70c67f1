/*
 * Tests parsing of tab-separated card files into own cards, the refusals of single lines and of
 * whole files, writing cards back as text, and CardDeck's editing and print selections.
 * DeckText::read takes the text and a CardDeck and checks each line against the deck and the lines
 * before it. It returns an Import holding the accepted cards and the refused lines, each tagged
 * with its 1-based line number, or a FileRefusal that rejects the text as a whole. readFile and
 * readBounded put a size limit on files read from disk. An optional Fits callback lets the caller
 * refuse a field's text by its own measure.
 */
#include "DeckText.h"

#include "CardDeck.h"
#include "OwnCardText.h"
#include "SessionRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <random>

using DeckText::Refusal;

namespace {

// One parameterised case: the text of one line and either the refusal expected or the card it must
// add.
struct LineCase {
    const char* name;
    std::string line;
    std::optional<Refusal> refusal; // none: the line adds a card
    OwnCard added{};                // what it adds
};

// Lets googletest name a failing case by its name instead of printing its fields.
void PrintTo(const LineCase& line, std::ostream* out) {
    *out << line.name;
}

// A folder of the test's own, removed with what it holds.
class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("deck-text-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload of remove_all reports failure instead of throwing, so the
        // destructor cannot throw.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (std::size_t i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// The deck holds the built-in cards and the own card "zeal".
class DeckTextLines : public testing::TestWithParam<LineCase> {
protected:
    // records_ is declared before deck_, so it exists when deck_ takes it. "zeal" is added
    // afterwards in the body, and the ownWord case expects the deck to see it.
    DeckTextLines() { records_.addOwnCard({"zeal", "eagerness", ""}); }
    SessionRecords records_;
    CardDeck deck_{records_};
};

// Fields run word, meaning, example, part of speech. The part of speech is checked for length but
// is not compared in the card that is added. Fields are trimmed, and a carriage return ending the
// line is dropped, while one inside the line is refused. Each limit is tried at its edge or one
// past it, and lineTooLong expects LineTooLong even though its meaning also passes meaningLimit. A
// word already in the deck is refused whatever its case or its surrounding spaces.
const LineCase lineCases[] = {
    {"wordAndMeaning", "ardent\tpassionate", std::nullopt, {"ardent", "passionate", ""}},
    {"allFourFields",
     "ardent\tpassionate\tAn ardent fan.\tadjective",
     std::nullopt,
     {"ardent", "passionate", "An ardent fan."}},
    {"fieldsTrimmed",
     "  ardent \t passionate\t An ardent fan. ",
     std::nullopt,
     {"ardent", "passionate", "An ardent fan."}},
    {"windowsLineEnd", "ardent\tpassionate\r", std::nullopt, {"ardent", "passionate", ""}},
    {"emptyExampleWithPartOfSpeech",
     "ardent\tpassionate\t\tadjective",
     std::nullopt,
     {"ardent", "passionate", ""}},
    {"unicodeText",
     "caf\xC3\xA9\tcoffee house\t\xE2\x80\x9C"
     "Caf\xC3\xA9\xE2\x80\x9D",
     std::nullopt,
     {"caf\xC3\xA9", "coffee house",
      "\xE2\x80\x9C"
      "Caf\xC3\xA9\xE2\x80\x9D"}},
    {"wordAtItsLimit",
     repeated("\xC3\xA9", OwnCardText::wordLimit) + "\tmeaning",
     std::nullopt,
     {repeated("\xC3\xA9", OwnCardText::wordLimit), "meaning", ""}},
    {"missingMeaning", "ardent", Refusal::MissingMeaning},
    {"emptyMeaning", "ardent\t  \tAn ardent fan.", Refusal::MissingMeaning},
    {"missingWord", "\tpassionate", Refusal::MissingWord},
    {"tabTooMany", "ardent\tpassionate\texample\tadjective\textra", Refusal::TooManyFields},
    {"wordTooLong", repeated("\xC3\xA9", OwnCardText::wordLimit + 1) + "\tmeaning", Refusal::WordTooLong},
    {"meaningTooLong", "ardent\t" + repeated("m", OwnCardText::meaningLimit + 1), Refusal::MeaningTooLong},
    {"exampleTooLong", "ardent\tpassionate\t" + repeated("e", OwnCardText::exampleLimit + 1),
     Refusal::ExampleTooLong},
    {"partOfSpeechTooLong", "ardent\tpassionate\t\t" + repeated("p", DeckText::partOfSpeechLimit + 1),
     Refusal::PartOfSpeechTooLong},
    {"lineTooLong", "ardent\t" + repeated("m", DeckText::lineLimit), Refusal::LineTooLong},
    {"latin1Byte", "caf\xE9\tcoffee house", Refusal::NotUtf8},
    {"truncatedSequence", "ardent\tpassion\xE2\x80", Refusal::NotUtf8},
    {"overlongSlash",
     "a\xC0\xAF"
     "b\tmeaning",
     Refusal::NotUtf8},
    {"surrogate", "ardent\t\xED\xA0\x80", Refusal::NotUtf8},
    {"carriageReturnInside", "ard\rent\tpassionate", Refusal::ControlCharacter},
    {"lineSeparatorInMeaning", "ardent\tpass\xE2\x80\xA8ionate", Refusal::ControlCharacter},
    {"escapeCharacter", "ardent\tpass\x1B[31mionate", Refusal::ControlCharacter},
    {"builtInWordAnyCase", "ABATE\tto lessen", Refusal::WordInDeck},
    {"ownWord", " Zeal \tenergy", Refusal::WordInDeck},
};

} // namespace

TEST_P(DeckTextLines, addsOrRefusesTheLineAndSaysWhy) {
    const LineCase& line = GetParam();
    // The line between two good ones: its number is 2 and the others still count.
    const DeckText::Import result = DeckText::read("first\tone\n" + line.line + "\nthird\tthree\n", deck_);
    // None means the text as a whole was accepted; refusals of single lines are reported in
    // refusedLines instead.
    ASSERT_EQ(result.refused, DeckText::FileRefusal::None);
    if (line.refusal) {
        ASSERT_EQ(result.refusedLines.size(), 1u);
        EXPECT_EQ(result.refusedLines[0].line, 2u);
        EXPECT_EQ(result.refusedLines[0].why, *line.refusal);
        // Every refusal in the table must map to a message for the user.
        EXPECT_FALSE(DeckText::reason(result.refusedLines[0]).empty());
        ASSERT_EQ(result.cards.size(), 2u);
    } else {
        EXPECT_THAT(result.refusedLines, testing::IsEmpty());
        ASSERT_EQ(result.cards.size(), 3u);
        EXPECT_EQ(result.cards[1].line, 2u);
        EXPECT_EQ(result.cards[1].card.word, line.added.word);
        EXPECT_EQ(result.cards[1].card.meaning, line.added.meaning);
        EXPECT_EQ(result.cards[1].card.example, line.added.example);
    }
    EXPECT_EQ(result.cards.back().line, 3u);
}

// googletest builds test names from these strings, so each name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, DeckTextLines, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(DeckText, aWordRepeatedInTheFileNamesItsFirstLine) {
    SessionRecords records;
    const CardDeck deck(records);
    const DeckText::Import result = DeckText::read("ardent\tone\n\n# a note\nArdent\ttwo\n", deck);
    ASSERT_EQ(result.cards.size(), 1u);
    ASSERT_EQ(result.refusedLines.size(), 1u);
    EXPECT_EQ(result.refusedLines[0].line, 4u);
    EXPECT_EQ(result.refusedLines[0].why, Refusal::WordRepeated);
    EXPECT_EQ(DeckText::reason(result.refusedLines[0]), "the word is on line 1 already");
}

// Blank lines, headers of other programs and a byte-order mark add nothing and are not refused;
// a file of only those holds no card.
TEST(DeckText, headersAndBlankLinesArePassedOver) {
    SessionRecords records;
    const CardDeck deck(records);
    // The byte-order mark, lines starting with "#", an empty line and a line of spaces ending in a
    // carriage return are all skipped. With no card left the file gets NoCards rather than an
    // empty success.
    const DeckText::Import result = DeckText::read("\xEF\xBB\xBF#separator:tab\n#html:false\n\n  \r\n", deck);
    EXPECT_EQ(result.refused, DeckText::FileRefusal::NoCards);
    EXPECT_THAT(result.cards, testing::IsEmpty());
    EXPECT_THAT(result.refusedLines, testing::IsEmpty());
}

TEST(DeckText, aFileWithANulByteIsRefusedWhole) {
    SessionRecords records;
    const CardDeck deck(records);
    const DeckText::Import result =
        DeckText::read(std::string("ardent\tpassionate\nzest\0\tjoy\n", 27), deck);
    // A NUL anywhere refuses the whole file, so even the good first line yields no card.
    EXPECT_EQ(result.refused, DeckText::FileRefusal::NulBytes);
    EXPECT_THAT(result.cards, testing::IsEmpty());
}

// What the windows measure refuses a text the counts of characters let through.
TEST(DeckText, aTextThatDoesNotFitItsPlaceIsTooLong) {
    SessionRecords records;
    const CardDeck deck(records);
    // Fits returns false to refuse a field's text. This one limits only the meaning, to 5 bytes,
    // so "passionate" (10 bytes) is refused as MeaningTooLong and "joy" (3 bytes) passes.
    const DeckText::Fits narrowMeaning = [](DeckText::Field field, const std::string& text) {
        return field != DeckText::Field::Meaning || text.size() <= 5;
    };
    const DeckText::Import result = DeckText::read("ardent\tpassionate\nzest\tjoy\n", deck, narrowMeaning);
    ASSERT_EQ(result.refusedLines.size(), 1u);
    EXPECT_EQ(result.refusedLines[0].why, Refusal::MeaningTooLong);
    ASSERT_EQ(result.cards.size(), 1u);
    EXPECT_EQ(result.cards[0].card.word, "zest");
}

// What is written reads back as the same cards; a line break in a kept text never splits a card.
TEST(DeckText, writtenCardsReadBack) {
    const std::vector<FlashCard> cards{{"ardent", "adjective", "passionate", "An ardent fan.", false},
                                       {"zest", "", "keen\tjoy", "Full of\nzest.", true}};
    const std::string text = DeckText::write(cards);
    // Columns are word, meaning, example and part of speech. The tab in the meaning and the line
    // break in the example become spaces, an empty part of speech leaves a trailing tab, and the
    // own flag is not written.
    EXPECT_EQ(text, "ardent\tpassionate\tAn ardent fan.\tadjective\nzest\tkeen joy\tFull of zest.\t\n");
    SessionRecords records;
    const CardDeck deck(records);
    const DeckText::Import result = DeckText::read(text, deck);
    ASSERT_EQ(result.cards.size(), 2u);
    EXPECT_EQ(result.cards[1].card.meaning, "keen joy");
    EXPECT_EQ(result.cards[1].card.example, "Full of zest.");
}

// A file larger than the limit is refused without being read whole: the read stops one byte past it.
TEST(DeckText, aFileLargerThanTheLimitIsRefusedUnread) {
    TempFolder folder;
    const std::filesystem::path large = folder.path() / "large.txt";
    {
        std::ofstream out(large, std::ios::binary);
        const std::string line = "ardent\tpassionate\n";
        // Lines are written until the count passes fileLimit, so the file is larger than the limit
        // by at most one line.
        for (std::size_t written = 0; written <= DeckText::fileLimit; written += line.size()) {
            out << line;
        }
    }
    SessionRecords records;
    const CardDeck deck(records);
    EXPECT_EQ(DeckText::readFile(large, deck).refused, DeckText::FileRefusal::TooLarge);
    std::string bytes;
    bool tooLarge = false;
    // /dev/zero never ends, so this returns only because readBounded stops at its limit: it
    // reports tooLarge and keeps exactly 1000 bytes.
    ASSERT_TRUE(DeckText::readBounded("/dev/zero", 1000, bytes, tooLarge));
    EXPECT_TRUE(tooLarge);
    EXPECT_EQ(bytes.size(), 1000u);
    // A folder and a missing file both give CannotRead.
    EXPECT_EQ(DeckText::readFile(folder.path(), deck).refused, DeckText::FileRefusal::CannotRead);
    EXPECT_EQ(DeckText::readFile(folder.path() / "missing.txt", deck).refused,
              DeckText::FileRefusal::CannotRead);
}

// Editing keeps the checks of adding, but a card may keep its own word; removing takes its mark.
TEST(CardDeck, editingAndRemovingOwnCards) {
    SessionRecords records;
    CardDeck deck(records);
    ASSERT_EQ(deck.add({"zeal", "eagerness", ""}), CardDeck::Refusal::None);
    ASSERT_EQ(deck.add({"zest", "joy", ""}), CardDeck::Refusal::None);
    const std::vector<OwnCard> own = deck.ownCards();
    deck.setRemembered("zeal", true);

    EXPECT_EQ(deck.edit(own[0].id, {"Zeal ", " great eagerness", "With zeal."}), CardDeck::Refusal::None);
    // Taking another own card's word or a built-in word is refused, as in add(). These failed
    // edits leave the card as the first edit left it.
    EXPECT_EQ(deck.edit(own[0].id, {"zest", "joy", ""}), CardDeck::Refusal::WordInDeck);
    EXPECT_EQ(deck.edit(own[0].id, {"abate", "lessen", ""}), CardDeck::Refusal::WordInDeck);
    EXPECT_EQ(deck.edit(own[0].id, {"zeal", "", ""}), CardDeck::Refusal::EmptyMeaning);
    const OwnCard edited = deck.ownCards()[0];
    EXPECT_EQ(edited.word, "Zeal");
    EXPECT_EQ(edited.meaning, "great eagerness");
    EXPECT_EQ(edited.example, "With zeal.");
    // The remembered mark stays with the card through the change of word.
    EXPECT_TRUE(deck.isRemembered("Zeal"));

    deck.remove(own[0].id);
    ASSERT_EQ(deck.ownCards().size(), 1u);
    EXPECT_EQ(deck.ownCards()[0].word, "zest");
    // Removing the card also drops its mark, so the count falls to 0.
    EXPECT_EQ(deck.rememberedCount(), 0u);
}

// Printing chooses among the whole deck, the cards due by their schedule, the own cards and the
// cards not yet remembered.
TEST(CardDeck, selectionsForPrinting) {
    SessionRecords records;
    CardDeck deck(records);
    ASSERT_EQ(deck.add({"zeal", "eagerness", ""}), CardDeck::Refusal::None);
    const std::vector<FlashCard>& builtIn = builtInDeck();
    deck.setRemembered(builtIn[0].word, true);
    CardSchedule dueToday;
    // The selections below are asked for on day 100: a card due on day 100 is due, and one due on
    // day 101 is not.
    dueToday.dueDay = 100;
    CardSchedule dueLater = dueToday;
    dueLater.dueDay = 101;
    records.keepReview(CardKey::of(builtIn[2]), dueToday, {});
    records.keepReview(CardKey{CardKey::Origin::Own, "zeal"}, dueToday, {});
    records.keepReview(CardKey::of(builtIn[1]), dueLater, {});

    const auto words = [&](CardDeck::Selection which) {
        std::vector<std::string> chosen;
        for (const FlashCard& card : deck.selection(which, 100)) {
            chosen.push_back(card.word);
        }
        return chosen;
    };
    EXPECT_EQ(words(CardDeck::Selection::Whole).size(), builtIn.size() + 1);
    // builtIn[1] is due on day 101, so only builtIn[2] and "zeal" are due, with the built-in card
    // first.
    EXPECT_THAT(words(CardDeck::Selection::Due), testing::ElementsAre(builtIn[2].word, "zeal"));
    EXPECT_THAT(words(CardDeck::Selection::Own), testing::ElementsAre("zeal"));
    const std::vector<std::string> notRemembered = words(CardDeck::Selection::NotRemembered);
    // One built-in card is marked and one own card is added, so the count equals the built-in
    // deck's size, and builtIn[1] leads.
    EXPECT_EQ(notRemembered.size(), builtIn.size());
    EXPECT_EQ(notRemembered.front(), builtIn[1].word);
    EXPECT_THAT(words(CardDeck::Selection::Remembered), testing::ElementsAre(builtIn[0].word));
}
