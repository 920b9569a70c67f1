#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What a tree entry is, by what a click on it and the start control do.
enum class NodeKind : std::uint8_t {
    Welcome,     // the groups and "Why Buy?": the welcome page
    Quiz,        // the module page; the start control plays a run of its questions
    FlashCards,  // the module page; the start control opens the flash-card window
    Poster,      // the module page; the start control opens the poster window
    ProductList, // the product-list page
    HowToOrder,  // the page of how to reach us and order
    Test,        // the module page; the start control plays a mixed test across the quiz modules
};

// Kinds whose node click sets up the module page with its start control and level options.
constexpr bool hasModulePage(NodeKind kind) {
    return kind == NodeKind::Quiz || kind == NodeKind::FlashCards || kind == NodeKind::Poster ||
           kind == NodeKind::Test;
}

// Kinds whose start control opens a side window, where no level applies.
constexpr bool opensSideWindow(NodeKind kind) {
    return kind == NodeKind::FlashCards || kind == NodeKind::Poster;
}

// One entry of the module tree, in the order the tree shows it.
struct CatalogueEntry {
    std::string_view key;
    std::string_view caption;
    std::string_view parent; // empty for the root only
    // The module number by which the bank holds the entry's questions: "m0" to "m25" carry 0 to 25.
    std::optional<std::int16_t> module;
    NodeKind kind = NodeKind::Welcome;
    // What the hints box says while the entry is selected: a method for a quiz module, what the
    // entry offers for the others.
    std::string_view hint;
    bool pictureModule = false; // a quiz module whose questions are pictures
    bool mediumOnly = false;    // a quiz module whose level options stay disabled at Medium
    // The entry's pictures in the tree's picture list, numbered from 1.
    std::int16_t normalPicture = 1;
    std::int16_t selectedPicture = 3;
};

inline constexpr std::size_t catalogueSize = 36;

const std::array<CatalogueEntry, catalogueSize>& moduleCatalogue();

// The entry with this key, or nullptr; keys compare as exact, case-sensitive text.
const CatalogueEntry* findCatalogueEntry(std::string_view key);

// The entry that holds the bank's module `module`, or nullptr.
const CatalogueEntry* findModuleEntry(std::int16_t module);

// The module number of the entry with this key ("m0" to "m25"); no other key has one.
std::optional<std::int16_t> moduleNumber(std::string_view key);

// The keys whose start control plays a run.
bool isQuizModule(std::string_view key);

// The quiz modules that ask their questions as pictures.
bool isPictureModule(std::string_view key);

// The module numbers of the picture modules, in the tree's order.
std::vector<std::int16_t> pictureModules();

// The entry's hint; empty for a key the tree does not have.
std::string_view hintFor(std::string_view key);
