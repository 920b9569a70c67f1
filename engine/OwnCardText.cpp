#include "OwnCardText.h"

#include <algorithm>
#include <array>

namespace OwnCardText {

namespace {

constexpr std::string_view ellipsis = "\u2026";

// Line feed, carriage return, tab, vertical tab, form feed; next line, line and paragraph separators.
constexpr std::array<std::string_view, 8> lineBreaks{"\n", "\r",     "\t",     "\v",
                                                     "\f", "\u0085", "\u2028", "\u2029"};

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

bool isOneLine(std::string_view word) {
    return std::none_of(lineBreaks.begin(), lineBreaks.end(), [word](std::string_view lineBreak) {
        return word.find(lineBreak) != std::string_view::npos;
    });
}

std::string onOneLine(std::string_view text) {
    std::string line(text);
    for (std::string_view lineBreak : lineBreaks) {
        for (auto at = line.find(lineBreak); at != std::string::npos; at = line.find(lineBreak, at + 1)) {
            line.replace(at, lineBreak.size(), " ");
        }
    }
    return line;
}

std::string withinLimit(std::string_view text, std::size_t limit) {
    // Where each of the first `limit` characters ends.
    std::size_t characters = 0;
    std::size_t keptEnd = 0; // the end of the first `limit - 1` characters
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (continuesCharacter(text[i])) {
            continue;
        }
        if (characters + 1 == limit) {
            keptEnd = i;
        }
        if (++characters > limit) {
            std::string shown(text.substr(0, keptEnd));
            shown += ellipsis;
            return shown;
        }
    }
    return std::string(text);
}

} // namespace OwnCardText
