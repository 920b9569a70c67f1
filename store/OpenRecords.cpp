#include "OpenRecords.h"

#include "RecordsFiles.h"
#include "RecordsNotice.h"

#include <optional>

namespace {

namespace fs = std::filesystem;
using RecordsNotice::quoted;
using RecordsNotice::reason;
using RecordsNotice::sessionOnly;

// A file that cannot be used, and what is wrong with it.
struct Damage {
    std::string what; // completes "Quor-vex could not read your saved progress: "
};

void load(OpenedRecords& opened) {
    opened.bestRuns = opened.database->bestRuns();
    opened.ownCards = opened.database->ownCards();
    opened.remembered = opened.database->rememberedWords();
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

// Brings a sound file of an earlier version to the program's; false, with the database closed and
// the notice set, where that fails: the file is then as it was.
bool bringUpToDate(OpenedRecords& opened, const fs::path& file, int version, const Migrations& migrations) {
    try {
        opened.database->migrateFrom(version, migrations);
        return true;
    } catch (const std::exception& error) {
        opened.database.reset();
        opened.notice = "Your saved progress in " + quoted(file) +
                        " was written by an earlier version of Quor-vex and could not be brought up to "
                        "date (" +
                        reason(error) + "), so it is left untouched." + sessionOnly;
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
    } catch (const std::exception&) {
        return Damage{"the file " + quoted(file) + " could not be opened"};
    }
    try {
        if (opened.database->fileApplicationId() != RecordsDatabase::applicationId) {
            return Damage{"the file " + quoted(file) + " is not a Quor-vex progress file"};
        }
        const int version = opened.database->fileVersion();
        if (version > migrations.target) {
            opened.database.reset();
            opened.notice = "Your saved progress in " + quoted(file) +
                            " was written by a newer version of Quor-vex, so this version leaves it "
                            "untouched." +
                            sessionOnly;
            return std::nullopt;
        }
        if (version < 1 || !opened.database->intact()) {
            return Damage{"the file " + quoted(file) + " is damaged"};
        }
        if (!bringUpToDate(opened, file, version, migrations)) {
            return std::nullopt;
        }
        load(opened);
    } catch (const std::exception& e) {
        return Damage{"the file " + quoted(file) + " could not be read (" + reason(e) + ")"};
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

} // namespace

OpenedRecords openRecords(const fs::path& folder, std::time_t now, const Migrations& migrations) {
    OpenedRecords opened;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        opened.notice = "Quor-vex cannot save your progress: the folder " + quoted(folder) +
                        " could not be created (" + error.message() + ")." + sessionOnly;
        return opened;
    }
    const fs::path file = RecordsFiles::databaseFile(folder);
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
