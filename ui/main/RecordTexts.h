#pragma once

#include <QString>

#include <cstdint>

// How the windows name what the player's records hold: the records keep numbers and UTF-8 text.
namespace RecordTexts {

// The caption the tree gives the module; a number the catalogue does not know, by its number.
QString moduleCaption(std::int16_t module);
// A level the records hold outside the known ones is shown by its number.
QString levelText(std::int16_t level);

} // namespace RecordTexts
