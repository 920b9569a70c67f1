/*
 * Turns an exception from reading or writing the records into a short phrase for the player, and
 * sorts it into the three causes the caller acts on. SQLite failures are matched on their error
 * code; std::system_error on its error_code; anything else falls back to what().
 */
#include "RecordsNotice.h"

#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

#include <system_error>

namespace RecordsNotice {

const char* const sessionOnly =
    " You can play as usual, but what you earn from now on is kept only until you "
    "leave the program.";

std::string quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

std::string reason(const std::exception& error) {
    if (const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error)) {
        switch (sqlite->getErrorCode()) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return "it may not be written to";
        case SQLITE_CANTOPEN:
            return "it could not be opened";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program is using it";
        case SQLITE_NOTADB:
            return "it is not a database";
        case SQLITE_CORRUPT:
            return "it is damaged";
        default:
            // Codes not listed here are shown in SQLite's own words for that code.
            return sqlite->getErrorStr();
        }
    }
    // std::filesystem throws filesystem_error, which derives from std::system_error, so those
    // failures land here.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        if (system->code() == std::errc::filename_too_long) {
            return "its path is too long";
        }
        return system->code().message();
    }
    return error.what();
}

Cause cause(const std::exception& error) {
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    // Anything other than an SQLite failure, a file system error included, is always Other.
    if (sqlite == nullptr) {
        return Cause::Other;
    }
    switch (sqlite->getErrorCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Cause::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Cause::InUse;
    default:
        return Cause::Other;
    }
}

} // namespace RecordsNotice
