#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// How the windows name what the player's records hold: the records keep numbers and UTF-8 text.
namespace RecordTexts {

QString fromUtf8(std::string_view text);
// The caption the tree gives the module; a number the catalogue does not know, by its number.
QString moduleCaption(std::int16_t module);
// A level the records hold outside the known ones is shown by its number.
QString levelText(std::int16_t level);

} // namespace RecordTexts
