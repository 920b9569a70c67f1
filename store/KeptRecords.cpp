#include "KeptRecords.h"

#include "OpenRecords.h"
#include "RecordsFiles.h"
#include "RecordsNotice.h"

#include <utility>

KeptRecords::KeptRecords(const std::filesystem::path& folder, std::time_t now, const Migrations& migrations)
    : file_(RecordsFiles::databaseFile(folder)) {
    OpenedRecords opened = openRecords(folder, now, migrations);
    database_ = std::move(opened.database);
    kept_ =
        SessionRecords(std::move(opened.bestRuns), std::move(opened.ownCards), std::move(opened.remembered));
    pendingNotice_ = std::move(opened.notice);
}

KeptRecords::~KeptRecords() = default;

void KeptRecords::setNoticeHandler(NoticeHandler handler) {
    handler_ = std::move(handler);
    if (!pendingNotice_.empty()) {
        tell(std::exchange(pendingNotice_, {}));
    }
}

void KeptRecords::tell(std::string text) {
    if (handler_) {
        handler_(text);
    } else {
        pendingNotice_ = std::move(text);
    }
}

void KeptRecords::keep(const std::function<void(PlayerRecords&)>& change) {
    if (database_ != nullptr) {
        try {
            change(*database_);
        } catch (const std::exception& error) {
            database_.reset();
            tell("Quor-vex could not save your progress to " + RecordsNotice::quoted(file_) + " (" +
                 RecordsNotice::reason(error) + "). Everything saved before that is still there." +
                 RecordsNotice::sessionOnly);
        }
    }
    change(kept_);
}

void KeptRecords::recordRun(const HighScore& run) {
    keep([&run](PlayerRecords& records) { records.recordRun(run); });
}

void KeptRecords::clearScores() {
    keep([](PlayerRecords& records) { records.clearScores(); });
}

void KeptRecords::addOwnCard(const OwnCard& card) {
    keep([&card](PlayerRecords& records) { records.addOwnCard(card); });
}

void KeptRecords::setRemembered(const std::string& word, bool remembered) {
    keep([&word, remembered](PlayerRecords& records) { records.setRemembered(word, remembered); });
}

void KeptRecords::removeOwnCardsAndMarks() {
    keep([](PlayerRecords& records) { records.removeOwnCardsAndMarks(); });
}
