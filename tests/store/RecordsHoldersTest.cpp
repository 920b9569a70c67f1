// The records' file and folder as other programs and the system leave them: held by another
// program, out of reach of a path's length, under a permissive umask.
#include "KeptRecords.h"
#include "RecordsDatabase.h"
#include "RecordsFiles.h"
#include "StoreTesting.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

namespace fs = std::filesystem;

namespace {

constexpr std::time_t openedAt = 1781000000;

} // namespace

// A sound file that another program holds is the player's still: it is never set aside, and this
// session writes nothing into it.
TEST(RecordsHolders, aFileHeldByAnotherProgramIsLeftWhereItIs) {
    TempFolder home;
    const fs::path folder = home.path() / "quorvex";
    KeptRecords(folder).recordRun({7, 1, 20, 2, 0, 0, 1, "2026-05-01"});
    const fs::path file = RecordsFiles::databaseFile(folder);
    const std::string before = fileBytes(file);
    {
        SQLite::Database holder(file.string(), SQLite::OPEN_READWRITE);
        holder.exec("BEGIN EXCLUSIVE");
        KeptRecords records(folder, openedAt);
        std::vector<std::string> notices;
        records.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
        EXPECT_FALSE(records.saving());
        ASSERT_THAT(notices, SizeIs(1));
        EXPECT_THAT(notices[0], HasSubstr("is in use by another program"));
        EXPECT_THAT(notices[0], HasSubstr("nothing of this session will be kept in it"));
        EXPECT_THAT(notices[0], Not(HasSubstr("kept as")));
        records.recordRun({2, 0, 10, 1, 0, 0, 1, "2026-06-09"});
        EXPECT_THAT(records.bestRuns(), SizeIs(1));
        holder.exec("ROLLBACK");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(fileBytes(file) == before) << "the held file was changed";
    KeptRecords later(folder, openedAt);
    EXPECT_TRUE(later.saving());
    EXPECT_THAT(later.bestRuns(), SizeIs(1));
}

// SQLite opens no path beyond its limit, though the folder can be made and written: the player is
// told what is wrong.
TEST(RecordsHolders, aPathTooLongIsNamedAsSuch) {
    TempFolder home;
    fs::path folder = home.path();
    while (folder.string().size() < 816) {
        folder /= std::string(100, 'd');
    }
    KeptRecords records(folder, openedAt);
    std::vector<std::string> notices;
    records.setNoticeHandler([&notices](const std::string& text) { notices.push_back(text); });
    EXPECT_FALSE(records.saving());
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_THAT(notices[0], HasSubstr("is too long"));
    EXPECT_THAT(notices[0], Not(HasSubstr("may not be written to")));
}

// The longest path the notice allows is one that works.
TEST(RecordsHolders, theLongestPathAllowedKeepsTheRecords) {
    TempFolder home;
    const auto folderOfLength = [&home](std::size_t length) {
        fs::path folder = home.path();
        while (folder.string().size() + 1 < length) {
            folder /= std::string(std::min<std::size_t>(200, length - folder.string().size() - 1), 'd');
        }
        return folder;
    };
    fs::path tooLong = folderOfLength(700);
    std::string notice;
    KeptRecords(tooLong, openedAt).setNoticeHandler([&notice](const std::string& text) { notice = text; });
    const std::size_t at = notice.find("at most ");
    ASSERT_NE(at, std::string::npos) << notice;
    const std::size_t longest = std::stoul(notice.substr(at + 8));
    for (const std::size_t length : {longest, longest + 1}) {
        SCOPED_TRACE(length);
        const fs::path folder = folderOfLength(length);
        ASSERT_EQ(folder.string().size(), length);
        KeptRecords records(folder, openedAt);
        EXPECT_EQ(records.saving(), length == longest);
        records.addOwnCard({"terse", "brief", ""});
    }
}

// The data folder holds the player's history: others on the machine may not read it.
TEST(RecordsHolders, theDataFoldersAreTheOwnersOnlyWhateverTheUmask) {
    TempFolder home;
    const fs::path dataHome = home.path() / "share";
    const fs::path folder = dataHome / "quorvex";
    const mode_t before = umask(0);
    KeptRecords records(folder, openedAt);
    umask(before);
    EXPECT_TRUE(records.saving());
    for (const fs::path& made : {dataHome, folder}) {
        SCOPED_TRACE(made.string());
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
    }
}
