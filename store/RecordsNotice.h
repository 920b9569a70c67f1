#pragma once

#include <exception>
#include <filesystem>
#include <string>

// Pieces of what the player is told when their records cannot be kept.
namespace RecordsNotice {

// Ends every notice after which nothing more is written to disk.
extern const char* const sessionOnly;

// A path as the notice names it: in double quotes.
std::string quoted(const std::filesystem::path& path);

// Why something could not be read or written, in the player's words.
std::string reason(const std::exception& error);

// What a failure says of the file: only a file SQLite finds damaged is ever set aside, and a file
// that another program holds is left where it is.
enum class Cause { Damaged, InUse, Other };
Cause cause(const std::exception& error);

} // namespace RecordsNotice
