#pragma once

#include <ctime>
#include <filesystem>
#include <system_error>

// Where the player's records live, and moving a file that cannot be used out of their way.
namespace RecordsFiles {

// The records' folder by the XDG rules: $XDG_DATA_HOME/quorvex when that is an absolute path,
// otherwise ~/.local/share/quorvex. Either argument may be null.
std::filesystem::path folder(const char* xdgDataHome, const char* home);
// The same from this process's environment.
std::filesystem::path folder();

// Makes `folder` and whatever is missing above it, each new folder readable by its owner only
// (0700, whatever the umask), as the XDG rules ask.
void makeFolder(const std::filesystem::path& folder, std::error_code& error);

// The one file in the folder.
std::filesystem::path databaseFile(const std::filesystem::path& folder);

// Renames `from` to `to` unless something already is at `to`, which is then left as it is.
void renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::error_code& error);

// Moves `file` (a folder too) and the journal or log beside it to a name of the same folder dated by
// `when`, never over an existing one. Returns the new name, or an empty path with `error` set.
std::filesystem::path moveAside(const std::filesystem::path& file, std::time_t when, std::error_code& error);

} // namespace RecordsFiles
