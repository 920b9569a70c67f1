/*
 * Converts the deck to and from tab-separated text. read() refuses a whole file for NUL bytes,
 * drops a byte order mark and numbers lines from 1. It then puts each line through fixed steps:
 * byte length, UTF-8, blank or comment, control characters, fields, deck duplicates and in-file
 * repeats. Each line becomes either a card or a refusal. readFile() reads at most fileLimit bytes
 * through readBounded() before calling read(), and the reason() overloads turn refusals into text
 * for the player.
 */
#include "DeckText.h"

#include "OwnCardText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>

namespace DeckText {

namespace {

constexpr std::size_t fieldCount = 4;

// The length of the UTF-8 character starting at `at`, or 0 where the bytes are not one (overlong
// forms, surrogates and values past U+10FFFF included).
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Lead bytes 0x80 to 0xC1 and 0xF5 upward fall to the last branch; 0xC0 and 0xC1 could only
    // start overlong two-byte forms.
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 the second byte must be at least 0xA0, which rules out overlong forms. After
        // 0xED it must be at most 0x9F, which keeps out surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 the second byte must be at least 0x90, which rules out overlong forms. After
        // 0xF4 it must be at most 0x8F, so nothing passes U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test comes first, so a character cut off at the end, such as a lone final 0xC3,
    // is refused without reading past the text.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = at + 2; i < at + length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8Length(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

// Counts the bytes that are not continuation bytes. This equals the number of characters only for
// valid UTF-8, which read() has checked first; "café" is 5 bytes and 4 characters.
std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Control characters but the tab, which parts the fields, and line breaks beyond the ASCII ones.
bool hasControlCharacter(std::string_view line) {
    // Tabs become spaces first, so the field separators are not taken for control characters.
    std::string fields(line);
    std::replace(fields.begin(), fields.end(), '\t', ' ');
    return !OwnCardText::isOneLine(fields) || std::any_of(fields.begin(), fields.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

std::string folded(const std::string& word) {
    std::string result = word;
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Each tab ends a field, so there is always at least one field and a trailing tab adds an empty
// one: "a\tb\t" gives a, b and "". With no tab left, tab - start is huge and substr takes the
// rest.
std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(CardDeck::trimmed(std::string(line.substr(start, tab - start))));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// Why the fields cannot make a card, leaving the deck and the rest of the file aside.
std::optional<Refusal> fieldRefusal(const std::vector<std::string>& fields, const Fits& fits) {
    // This is tested first, before a missing word. fields[0] always exists, since fieldsOf() never
    // returns none.
    if (fields.size() > fieldCount) {
        return Refusal::TooManyFields;
    }
    if (fields[0].empty()) {
        return Refusal::MissingWord;
    }
    if (fields.size() < 2 || fields[1].empty()) {
        return Refusal::MissingMeaning;
    }
    struct Limit {
        Field field;
        std::size_t characters;
        Refusal refusal;
    };
    constexpr std::array<Limit, 3> limits{
        {{Field::Word, OwnCardText::wordLimit, Refusal::WordTooLong},
         {Field::Meaning, OwnCardText::meaningLimit, Refusal::MeaningTooLong},
         {Field::Example, OwnCardText::exampleLimit, Refusal::ExampleTooLong}}};
    // Only the fields present are walked, at most three. fits runs only when it is given and only
    // on non-empty text, so a blank example is never measured.
    for (std::size_t i = 0; i < limits.size() && i < fields.size(); ++i) {
        const std::string& text = fields[i];
        if (characters(text) > limits[i].characters ||
            (fits && !text.empty() && !fits(limits[i].field, text))) {
            return limits[i].refusal;
        }
    }
    if (fields.size() == fieldCount && characters(fields[3]) > partOfSpeechLimit) {
        return Refusal::PartOfSpeechTooLong;
    }
    return std::nullopt;
}

} // namespace

std::string write(const std::vector<FlashCard>& cards) {
    std::string text;
    for (const FlashCard& card : cards) {
        // All four fields are written even when empty, so an own card ends with a tab and then a
        // newline. The last field is recognised by its address.
        for (const std::string* field : {&card.word, &card.meaning, &card.example, &card.partOfSpeech}) {
            text += OwnCardText::onOneLine(*field);
            text += field == &card.partOfSpeech ? '\n' : '\t';
        }
    }
    return text;
}

Import read(std::string_view text, const CardDeck& deck, const Fits& fits) {
    Import result;
    if (text.find('\0') != std::string_view::npos) {
        result.refused = FileRefusal::NulBytes;
        return result;
    }
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // The byte order mark is dropped so it does not join the first word.
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) {
        text.remove_prefix(byteOrderMark.size());
    }
    std::map<std::string, std::size_t> wordsRead; // folded word -> its line
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the end of the text. A final newline starts no
        // empty line, because start then equals the size.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines are counted too, so line numbers match the file as an editor
        // shows it.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto refuse = [&](Refusal why, std::size_t firstLine = 0) {
            result.refusedLines.push_back({number, why, firstLine});
        };
        if (line.size() > lineLimit) {
            refuse(Refusal::LineTooLong);
            continue;
        }
        if (!isUtf8(line)) {
            refuse(Refusal::NotUtf8);
            continue;
        }
        // Only a '#' as the first byte makes a comment; after leading spaces it is part of the
        // word.
        if (CardDeck::trimmed(std::string(line)).empty() || line.front() == '#') {
            continue;
        }
        if (hasControlCharacter(line)) {
            refuse(Refusal::ControlCharacter);
            continue;
        }
        const std::vector<std::string> fields = fieldsOf(line);
        if (const std::optional<Refusal> why = fieldRefusal(fields, fits)) {
            refuse(*why);
            continue;
        }
        const OwnCard card{fields[0], fields[1], fields.size() > 2 ? fields[2] : std::string()};
        // A line refused here or earlier never enters wordsRead, so a later line with the same
        // word is not called a repeat.
        if (deck.contains(card.word)) {
            refuse(Refusal::WordInDeck);
            continue;
        }
        // try_emplace keeps the first line of each folded word, so a third line with that word
        // still points at the first.
        const auto [earlier, first] = wordsRead.try_emplace(folded(card.word), number);
        if (!first) {
            refuse(Refusal::WordRepeated, earlier->second);
            continue;
        }
        result.cards.push_back({number, card});
    }
    // NoCards applies only when nothing was taken or refused, as in a file of comments. A file
    // whose every line is refused keeps None.
    if (result.cards.empty() && result.refusedLines.empty()) {
        result.refused = FileRefusal::NoCards;
    }
    return result;
}

bool readBounded(const std::filesystem::path& file, std::size_t limit, std::string& bytes, bool& tooLarge) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    // Asks for one byte past the limit, and getting that byte means the file goes on. A short read
    // at end of file sets failbit, so only bad() counts as failure.
    bytes.assign(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        return false;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // With a 4 MiB limit, a file of exactly that size is not too large. One byte more is, and the
    // bytes are cut back to the limit.
    tooLarge = bytes.size() > limit;
    if (tooLarge) {
        bytes.resize(limit);
    }
    return true;
}

Import readFile(const std::filesystem::path& file, const CardDeck& deck, const Fits& fits) {
    std::string bytes;
    bool tooLarge = false;
    std::error_code error;
    // The error_code overload does not throw; a path it cannot inspect is still tried as a file.
    if (std::filesystem::is_directory(file, error) || !readBounded(file, fileLimit, bytes, tooLarge)) {
        return {FileRefusal::CannotRead, {}, {}};
    }
    if (tooLarge) {
        return {FileRefusal::TooLarge, {}, {}};
    }
    return read(bytes, deck, fits);
}

std::string reason(const RefusedLine& refused) {
    switch (refused.why) {
    case Refusal::NotUtf8:
        return "not UTF-8 text";
    case Refusal::LineTooLong:
        return "the line is too long for a card";
    case Refusal::ControlCharacter:
        return "a line break or control character inside a field";
    case Refusal::MissingWord:
        return "the word is missing";
    case Refusal::MissingMeaning:
        return "the meaning is missing";
    case Refusal::TooManyFields:
        return "more than four fields (word, meaning, example, part of speech)";
    case Refusal::WordTooLong:
        return "the word is too long";
    case Refusal::MeaningTooLong:
        return "the meaning is too long";
    case Refusal::ExampleTooLong:
        return "the example is too long";
    case Refusal::PartOfSpeechTooLong:
        return "the part of speech is too long";
    case Refusal::WordInDeck:
        return "the word is in the deck already";
    case Refusal::WordRepeated:
        return "the word is on line " + std::to_string(refused.firstLine) + " already";
    }
    return {};
}

std::string reason(FileRefusal refused) {
    switch (refused) {
    case FileRefusal::None:
        return {};
    case FileRefusal::CannotRead:
        return "The file cannot be read.";
    case FileRefusal::TooLarge:
        return "The file is larger than " + std::to_string(fileLimit / (1024 * 1024)) +
               " MB, far more than a deck of cards takes. Nothing was read.";
    case FileRefusal::NulBytes:
        return "The file holds NUL bytes, so it is not a text file. Choose a tab-separated text file in "
               "UTF-8.";
    case FileRefusal::NoCards:
        return "The file holds no cards. Each line holds a word, a tab, its meaning and, if you like, a tab, "
               "an example, a tab and its part of speech.";
    }
    return {};
}

} // namespace DeckText
