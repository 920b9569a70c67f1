#pragma once

#include <string_view>

// What the hints box says while a tree entry is selected: a method for a quiz module, what the entry
// offers for the others. Empty for a key the tree does not have.
std::string_view hintFor(std::string_view key);
