#pragma once

#include "RecordsDatabase.h"
#include "SessionRecords.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The player's records as found when the program starts.
struct OpenedRecords {
    // Null where nothing can be written; the records then last until the program ends.
    std::unique_ptr<RecordsDatabase> database;
    // What the session goes on from.
    RecordsSnapshot snapshot;
    // What the player must be told, once; empty when all went well.
    std::string notice;
};

// Opens the records' file in `folder`, creating both where they are missing. A file that cannot be
// used is moved aside under a name dated by `now` (never deleted or overwritten) and a new one is
// started; a file of a newer version is left untouched, one of an earlier version is brought to the
// program's by `migrations` first.
OpenedRecords openRecords(const std::filesystem::path& folder, std::time_t now,
                          const Migrations& migrations = Migrations::program());
