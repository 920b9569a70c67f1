#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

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

// The score of the run that change `change` of the store writer records: within what a run of two
// Simple questions gives.
inline std::int16_t writerScore(long change) {
    return static_cast<std::int16_t>(change % 31 - 10);
}
