#include "OpenRecords.h"

#include "RecordsFiles.h"
#include "RecordsNotice.h"

#include <sqlite3.h>

#include <optional>

namespace {

namespace fs = std::filesystem;
using RecordsNotice::Cause;
using RecordsNotice::quoted;
using RecordsNotice::reason;
using RecordsNotice::sessionOnly;

// A file that cannot be used, and what is wrong with it.
struct Damage {
    std::string what; // completes "Quor-vex could not read your saved progress: "
};

// The longest path of a file beside the records' file that SQLite must open: the journal of a new
// file being built.
std::size_t longestPathBeside(const fs::path& file) {
    return file.string().size() + std::string(".new-journal").size();
}

// Leaves the file where it is and goes on in memory from nothing, telling the player why.
void leaveInPlace(OpenedRecords& opened, const std::string& why) {
    opened = OpenedRecords{};
    opened.notice = why + sessionOnly;
}

void inUse(OpenedRecords& opened, const fs::path& file) {
    leaveInPlace(opened, "Quor-vex cannot use your saved progress: the file " + quoted(file) +
                             " is in use by another program. It is left as it is, and nothing of this "
                             "session will be kept in it.");
}

void load(OpenedRecords& opened, const fs::path& file) {
    std::size_t leftOut = 0;
    RecordsSnapshot& snapshot = opened.snapshot;
    snapshot.bestRuns = opened.database->bestRuns(leftOut);
    snapshot.ownCards = opened.database->ownCards(leftOut);
    snapshot.remembered = opened.database->rememberedWords(leftOut);
    snapshot.schedules = opened.database->cardSchedules(leftOut);
    snapshot.settings = opened.database->settings(leftOut);
    if (leftOut > 0) {
        opened.notice = "Some of your saved progress in " + quoted(file) +
                        " could not be used: " + std::to_string(leftOut) +
                        (leftOut == 1 ? " entry holds" : " entries hold") +
                        " a number out of range or a text too long for a card, which Quor-vex never "
                        "writes. It is left out, and everything else is there.";
    }
}

// Starts a new file where there is none; false with the notice set where it cannot.
bool startNew(OpenedRecords& opened, const fs::path& file, const Migrations& migrations,
              const std::string& cannotStart) {
    try {
        RecordsDatabase::create(file, migrations);
        opened.database = std::make_unique<RecordsDatabase>(file);
        return true;
    } catch (const std::exception& error) {
        opened.database.reset();
        opened.notice = cannotStart + " (" + reason(error) + ")." + sessionOnly;
        return false;
    }
}

// Brings a sound file of an earlier version to the program's; false, with the notice set, where
// that fails: the file is then as it was. A file found busy or damaged on the way throws.
bool bringUpToDate(OpenedRecords& opened, const fs::path& file, int version, const Migrations& migrations) {
    try {
        opened.database->migrateFrom(version, migrations);
        return true;
    } catch (const std::exception& error) {
        if (RecordsNotice::cause(error) != Cause::Other) {
            throw;
        }
        leaveInPlace(opened, "Your saved progress in " + quoted(file) +
                                 " was written by an earlier version of Quor-vex and could not be brought "
                                 "up to date (" +
                                 reason(error) + "), so it is left untouched.");
        return false;
    }
}

// Checks an existing file and reads it; a Damage where it is not a sound file of ours.
std::optional<Damage> openExisting(OpenedRecords& opened, const fs::path& file,
                                   const Migrations& migrations) {
    std::error_code error;
    // A link to the file (into a synchronised folder, say) is followed.
    const fs::file_status status = fs::status(file, error);
    if (fs::is_directory(status)) {
        return Damage{"where the file " + quoted(file) + " belongs there was a folder"};
    }
    if (!fs::is_regular_file(status)) {
        return Damage{quoted(file) + " is not a file"};
    }
    if (fs::file_size(file, error) == 0 && !error) {
        return Damage{"the file " + quoted(file) + " was empty"};
    }
    try {
        opened.database = std::make_unique<RecordsDatabase>(file);
        if (opened.database->fileApplicationId() != RecordsDatabase::applicationId) {
            return Damage{"the file " + quoted(file) + " is not a Quor-vex progress file"};
        }
        const int version = opened.database->fileVersion();
        if (version > migrations.target) {
            leaveInPlace(opened, "Your saved progress in " + quoted(file) +
                                     " was written by a newer version of Quor-vex, so this version leaves "
                                     "it untouched.");
            return std::nullopt;
        }
        if (version < 1 || !opened.database->intact()) {
            return Damage{"the file " + quoted(file) + " is damaged"};
        }
        if (!opened.database->hasOurTables(version, migrations)) {
            return Damage{"the tables of the file " + quoted(file) + " are not those of Quor-vex"};
        }
        if (!bringUpToDate(opened, file, version, migrations)) {
            return std::nullopt;
        }
        load(opened, file);
    } catch (const std::exception& e) {
        switch (RecordsNotice::cause(e)) {
        case Cause::Damaged:
            return Damage{"the file " + quoted(file) + " could not be read (" + reason(e) + ")"};
        case Cause::InUse:
            inUse(opened, file);
            return std::nullopt;
        case Cause::Other:
            leaveInPlace(opened, "Quor-vex could not read your saved progress in " + quoted(file) + " (" +
                                     reason(e) + "). It is left as it is.");
            return std::nullopt;
        }
    }
    try {
        opened.database->checkWritable();
    } catch (const std::exception& e) {
        opened.database.reset();
        opened.notice = "Your saved progress in " + quoted(file) +
                        " was read, but Quor-vex cannot save to it (" + reason(e) + ")." + sessionOnly;
    }
    return std::nullopt;
}

OpenedRecords openOrStart(const fs::path& folder, std::time_t now, const Migrations& migrations) {
    OpenedRecords opened;
    const fs::path file = RecordsFiles::databaseFile(folder);
    // SQLite opens no path of mxPathname characters or more (less a little for its own ends).
    const auto longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - 4;
    const std::size_t added = longestPathBeside(file) - folder.string().size();
    if (longestPathBeside(file) > longest) {
        leaveInPlace(opened, "Quor-vex cannot save your progress: the path of the folder " + quoted(folder) +
                                 " is too long (" + std::to_string(folder.string().size()) +
                                 " characters, where at most " + std::to_string(longest - added) +
                                 " can be used).");
        return opened;
    }
    std::error_code error;
    RecordsFiles::makeFolder(folder, error);
    if (error) {
        leaveInPlace(opened, "Quor-vex cannot save your progress: the folder " + quoted(folder) +
                                 " could not be created (" + reason(std::system_error(error)) + ").");
        return opened;
    }
    // Not found sets `error` too; any other failure to look shows up when the file is opened.
    if (fs::symlink_status(file, error).type() == fs::file_type::not_found) {
        startNew(opened, file, migrations,
                 "Quor-vex cannot save your progress in the folder " + quoted(folder));
        return opened;
    }
    const std::optional<Damage> damage = openExisting(opened, file, migrations);
    if (!damage) {
        return opened;
    }
    opened = OpenedRecords{};
    const std::string couldNotRead = "Quor-vex could not read your saved progress: " + damage->what + ".";
    const fs::path aside = RecordsFiles::moveAside(file, now, error);
    if (aside.empty()) {
        opened.notice = couldNotRead + " It could not be moved aside (" + error.message() +
                        "), so it is left as it is." + sessionOnly;
        return opened;
    }
    const std::string keptAs = couldNotRead + " It has been kept as " + quoted(aside) + ".";
    if (startNew(opened, file, migrations, keptAs + " A new record of your progress could not be started")) {
        opened.notice = keptAs + " A new record of your progress has been started.";
    }
    return opened;
}

} // namespace

OpenedRecords openRecords(const fs::path& folder, std::time_t now, const Migrations& migrations) {
    OpenedRecords opened = openOrStart(folder, now, migrations);
    if (opened.database != nullptr) {
        try {
            opened.database->keepChangesInLog();
        } catch (const std::exception&) {
            // The rollback journal keeps every change as safely, only with more waiting for the disk.
        }
    }
    return opened;
}
