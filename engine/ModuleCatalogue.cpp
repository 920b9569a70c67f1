#include "ModuleCatalogue.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::array<CatalogueEntry, catalogueSize> entries{{
    {"root", "Modules", ""},
    {"Maths", "Maths", "root"},
    {"m0", "Addition and Subtraction", "Maths"},
    {"m1", "Multiplication", "Maths"},
    {"m2", "Approximate Reverse Multiplication", "Maths"},
    {"m3", "Approximation in Multiplication", "Maths"},
    {"m4", "Squares, Cubes, Squares and Cube Roots", "Maths"},
    {"m5", "Division", "Maths"},
    {"m6", "Approximation in Division", "Maths"},
    {"m7", "Inverse and Percentage", "Maths"},
    {"m8", "Shortcuts and Vedic Maths", "Maths"},
    {"m9", "General Expressions", "Maths"},
    {"m10", "Print Poster", "Maths"},
    {"m11", "Data Interpretation", "root"},
    {"Reasoning", "Reasoning", "root"},
    {"m12", "Visual Series", "Reasoning"},
    {"m13", "Visual Reasoning", "Reasoning"},
    {"m14", "Number Series", "Reasoning"},
    {"m15", "Number Relation", "Reasoning"},
    {"m16", "Alphabetic Codes", "Reasoning"},
    {"Verbal", "Verbal", "root"},
    {"m17", "Synonyms", "Verbal"},
    {"m18", "Antonyms", "Verbal"},
    {"m19", "Odd Man Out", "Verbal"},
    {"m20", "Analogies", "Verbal"},
    {"m21", "Fill in the blanks", "Verbal"},
    {"m22", "Error Correction", "Verbal"},
    {"m23", "One Word Substitution", "Verbal"},
    {"m24", "Phrases", "Verbal"},
    {"m25", "Jumbled Sentences", "Verbal"},
    {"m26", "FlashCards", "Verbal"},
    {"Test", "Test", "root"},
    {"How to Order", "How to Order", "root"},
    {"m27", "Why Buy?", "How to Order"},
    {"m28", "Our Product List", "How to Order"},
    {"m29", "How to Order?", "How to Order"},
}};

constexpr std::array<std::string_view, 7> pictureModules{"m11", "m12", "m13", "m20", "m21", "m22", "m25"};

} // namespace

const std::array<CatalogueEntry, catalogueSize>& moduleCatalogue() { return entries; }

const CatalogueEntry* findCatalogueEntry(std::string_view key) {
    const auto it = std::find_if(entries.begin(), entries.end(), [key](const auto& e) { return e.key == key; });
    return it == entries.end() ? nullptr : &*it;
}

std::optional<std::int16_t> moduleNumber(std::string_view key) {
    // "m" and a number 0 to 25 written without leading zeros, nothing else.
    if (key.size() < 2 || key.size() > 3 || key.front() != 'm' || (key.size() == 3 && key[1] == '0')) {
        return std::nullopt;
    }
    int n = -1;
    const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
    if (error != std::errc{} || end != key.data() + key.size() || n < 0 || n > 25) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(n);
}

bool isQuizModule(std::string_view key) {
    const auto number = moduleNumber(key);
    return number && *number != 10;
}

bool isPictureModule(std::string_view key) {
    return std::find(pictureModules.begin(), pictureModules.end(), key) != pictureModules.end();
}
