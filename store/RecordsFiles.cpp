/*
 * Works out where the records live and moves them around without overwriting anything. The folder
 * comes from XDG_DATA_HOME, HOME or the password database, and makeFolder creates it one component
 * at a time. renameNoReplace moves a path only when nothing is at the target: it uses renameat2
 * with RENAME_NOREPLACE, and where that is refused it looks before renaming. moveAside builds on
 * renameNoReplace to shift an unusable file to a dated name, taking its -journal and -wal along
 * and dropping its -shm. Failures come back through std::error_code rather than exceptions.
 */
#include "RecordsFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecordsFiles {

namespace {

// Appends the suffix to the last name itself, so "progress.sqlite" with "-wal" gives
// "progress.sqlite-wal"; operator/ would make a child path instead.
std::filesystem::path beside(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file) += suffix;
}

// The format is all digits and dashes, 17 characters, so it fits the 32-byte buffer with room to
// spare.
std::string dateStamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
    return text;
}

} // namespace

// A relative or empty XDG_DATA_HOME is ignored, as the XDG rules require. A null or empty HOME
// falls back to the password entry, and to "/" where the user has none.
std::filesystem::path folder(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        base = xdgDataHome;
    } else {
        if (home == nullptr || *home == '\0') {
            const passwd* user = getpwuid(getuid());
            home = user != nullptr ? user->pw_dir : "/";
        }
        base = std::filesystem::path(home) / ".local" / "share";
    }
    return base / "quorvex";
}

std::filesystem::path folder() {
    return folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void makeFolder(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    std::filesystem::path made;
    // Walks the path from its root ("/", then each name below it), so each missing ancestor is
    // made in turn. Folders that already exist fail with EEXIST and keep their own permissions.
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0) {
            // The umask may take permissions away from 0700 as well.
            ::chmod(made.c_str(), 0700);
        } else if (errno != EEXIST) {
            error.assign(errno, std::generic_category());
            return;
        }
    }
    // EEXIST also covers a plain file at the last component, so this check turns that case into
    // not_a_directory. An error from is_directory itself is kept as it is.
    if (!std::filesystem::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
}

std::filesystem::path databaseFile(const std::filesystem::path& folder) {
    return folder / "progress.sqlite";
}

void renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::error_code& error) {
    error.clear();
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    // EINVAL means the file system lacks the flag and ENOSYS means the kernel lacks the call; only
    // these fall through to looking first.
    if (errno != EINVAL && errno != ENOSYS) {
        error.assign(errno, std::generic_category());
        return;
    }
    // A file system that cannot refuse to replace: look first.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, error)) || error) {
        if (!error) {
            error = std::make_error_code(std::errc::file_exists);
        }
        return;
    }
    std::filesystem::rename(from, to, error);
}

std::filesystem::path moveAside(const std::filesystem::path& file, std::time_t when, std::error_code& error) {
    const std::string stem = file.stem().string() + "-" + dateStamp(when);
    const std::string extension = file.extension().string();
    constexpr int attempts = 100;
    // Tries the plain dated name first, then adds "-2", "-3" and so on, up to 100 names. After
    // that it gives an empty path, with `error` still holding file_exists from the last try.
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const std::string suffix = attempt == 1 ? std::string() : "-" + std::to_string(attempt);
        const std::filesystem::path aside = file.parent_path() / (stem + suffix + extension);
        renameNoReplace(file, aside, error);
        // rename reports directory_not_empty when the target is a non-empty folder, so that case
        // also just means the name is taken.
        if (error == std::errc::file_exists || error == std::errc::directory_not_empty) {
            continue;
        }
        if (error) {
            return {};
        }
        // A journal or log belongs with its file: it may hold the file's last changes. The log's
        // index is made again from the log.
        for (const char* suffix : {"-journal", "-wal"}) {
            // A journal or log that cannot be moved is ignored; the file itself has already moved
            // and its new name is still returned.
            std::error_code journalError;
            if (std::filesystem::exists(beside(file, suffix), journalError)) {
                renameNoReplace(beside(file, suffix), beside(aside, suffix), journalError);
            }
        }
        std::error_code indexError;
        std::filesystem::remove(beside(file, "-shm"), indexError);
        return aside;
    }
    return {};
}

} // namespace RecordsFiles
