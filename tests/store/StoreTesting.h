#pragma once

#include "schedule/CardKey.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

class PlayerRecords;

// One kind of records over a folder: in memory, the file itself, or the program's kept records.
struct RecordsKind {
    const char* name;
    std::function<std::unique_ptr<PlayerRecords>(const std::filesystem::path& folder)> open;
};
extern const RecordsKind recordsKinds[3];
inline void PrintTo(const RecordsKind& kind, std::ostream* out) {
    *out << kind.name;
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end
// (permissions taken away by a test are given back first).
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole content of a file, or of nothing.
std::string fileBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

// What change `change` of the store writer does, in turn.
enum class WriterChange { Card, Run, Mark, Answer, Review, Import, Edit, Delete };
inline WriterChange writerChange(long change) {
    return static_cast<WriterChange>(change % 8);
}
// An edit gives the card of the change this many before it (a Card change) writerEdited(i).
inline constexpr long writerEditBack = 6;
inline std::string writerEdited(long change) {
    return "edited " + std::to_string(change);
}
// A deletion removes the card of the change this many before it (a Card change, edited a turn before).
inline constexpr long writerDeleteBack = 15;
// An import adds this many cards, "import<i>-<n>", all together.
inline constexpr int writerImportCards = 3;
inline std::string writerImportWord(long change, int n) {
    return "import" + std::to_string(change) + "-" + std::to_string(n);
}
// What the store writer's answer and review of change `change` name.
inline std::string writerQuestion(long change) {
    return "gen:writer/1/" + std::to_string(change);
}
inline CardKey writerCard(long change) {
    return {CardKey::Origin::BuiltIn, "word" + std::to_string(change)};
}

// The score of the run that change `change` of the store writer records: within what a run of two
// Simple questions gives.
inline std::int16_t writerScore(long change) {
    return static_cast<std::int16_t>(change % 31 - 10);
}
