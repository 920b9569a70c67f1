#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// One entry of the module tree, in the order the tree shows it.
struct CatalogueEntry {
    std::string_view key;
    std::string_view caption;
    std::string_view parent; // empty for the root only
    std::int16_t normalPicture = 1;
    std::int16_t selectedPicture = 3;
};

inline constexpr std::size_t catalogueSize = 36;

const std::array<CatalogueEntry, catalogueSize>& moduleCatalogue();

// The entry with this key, or nullptr; keys compare as exact, case-sensitive text.
const CatalogueEntry* findCatalogueEntry(std::string_view key);

// The number written in the keys "m0" to "m25"; no other key has one.
std::optional<std::int16_t> moduleNumber(std::string_view key);

// "m0" to "m9" and "m11" to "m25": the keys whose start control plays a run.
bool isQuizModule(std::string_view key);

// The quiz modules that ask their questions as pictures.
bool isPictureModule(std::string_view key);
