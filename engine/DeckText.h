#pragma once

#include "CardDeck.h"
#include "FlashDeck.h"
#include "PlayerRecords.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The deck as tab-separated text, one card a line: word, meaning, example, part of speech, in UTF-8.
// The plain-text form other flash-card programs read and write; lines starting with "#" (their
// headers) and blank lines are passed over.
namespace DeckText {

// A file larger than this is refused without being read whole: a deck of thousands of cards is a
// small part of it.
inline constexpr std::size_t fileLimit = 4 * 1024 * 1024;
// A line longer than this (in bytes) cannot hold a card the limits allow, and is refused unread.
inline constexpr std::size_t lineLimit = 4096;
// The part of speech is read and checked, though own cards keep none.
inline constexpr std::size_t partOfSpeechLimit = 40;

// Why one line is not added.
enum class Refusal {
    NotUtf8,
    LineTooLong,
    ControlCharacter, // a line break other than the line's own, or another control character
    MissingWord,
    MissingMeaning,
    TooManyFields,
    WordTooLong,
    MeaningTooLong,
    ExampleTooLong,
    PartOfSpeechTooLong,
    WordInDeck,
    WordRepeated, // an earlier line of the file has the word
};

// Why a whole file is not read.
enum class FileRefusal { None, CannotRead, TooLarge, NulBytes, NoCards };

struct ImportLine {
    std::size_t line = 0; // counted from 1
    OwnCard card;         // trimmed
};

struct RefusedLine {
    std::size_t line = 0;
    Refusal why = Refusal::NotUtf8;
    std::size_t firstLine = 0; // for WordRepeated: the line that has the word first
};

struct Import {
    FileRefusal refused = FileRefusal::None;
    std::vector<ImportLine> cards;
    std::vector<RefusedLine> refusedLines;
};

// Whether a trimmed text fits its place on the card, as the windows measure it; the counts of
// characters of OwnCardText are checked first.
enum class Field { Word, Meaning, Example };
using Fits = std::function<bool(Field field, const std::string& text)>;

// The cards, one line each, each field on one line; own cards have no part of speech.
std::string write(const std::vector<FlashCard>& cards);

// What `text` would add to `deck`: every line that passes the checks of a card the player writes,
// and every other line with why it does not. Refuses the file as a whole when it holds a NUL byte
// or no card at all.
Import read(std::string_view text, const CardDeck& deck, const Fits& fits = {});

// The file's bytes, at most `limit` of them: never more is read, even of a device or a pipe.
// `tooLarge` tells whether the file goes on past the limit; false is returned when it cannot be read.
bool readBounded(const std::filesystem::path& file, std::size_t limit, std::string& bytes, bool& tooLarge);

// read() of the file at `file`, refused whole when it cannot be read or is larger than fileLimit.
Import readFile(const std::filesystem::path& file, const CardDeck& deck, const Fits& fits = {});

// What the player is told of a refused line ("the meaning is missing") and of a refused file.
std::string reason(const RefusedLine& refused);
std::string reason(FileRefusal refused);

} // namespace DeckText
