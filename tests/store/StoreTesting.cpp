/*
 * Gives the store tests a scratch folder made unique by mkdtemp and deleted with its contents,
 * whole-file read and write helpers, and the three kinds of records the tests run against. Each
 * kind opens over the test's folder.
 */
#include "StoreTesting.h"

#include "KeptRecords.h"
#include "RecordsDatabase.h"
#include "RecordsFiles.h"
#include "SessionRecords.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stdlib.h>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvex-store-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the buffer itself, so pattern then holds the new folder's
    // name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Owner permissions go back on the folder and every entry first, since remove_all fails on
    // what a test made unreadable or read-only; errors are ignored so the destructor never throws.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, giving an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const RecordsKind recordsKinds[3] = {
    {"session", [](const std::filesystem::path&) { return std::make_unique<SessionRecords>(); }},
    {"database",
     [](const std::filesystem::path& folder) {
         const auto file = RecordsFiles::databaseFile(folder);
         // Created only when absent, so reopening the same folder keeps earlier records.
         if (!std::filesystem::exists(file)) {
             RecordsDatabase::create(file);
         }
         return std::make_unique<RecordsDatabase>(file);
     }},
    {"kept", [](const std::filesystem::path& folder) { return std::make_unique<KeptRecords>(folder); }},
};
