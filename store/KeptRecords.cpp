/*
 * Writes each change to the player's records first to the file and then to a copy in memory, so
 * both stay in step while the file works. Reads of answers, progress and reviews go to the file
 * while it is open, and every other read is answered from memory. The first exception from the
 * file stops all writing to it and gives one notice, which is held until a handler is set. Changes
 * that create an id pass the file's id to memory, so later calls name the same row in both.
 */
#include "KeptRecords.h"

#include "OpenRecords.h"
#include "RecordsFiles.h"
#include "RecordsNotice.h"

#include <utility>

// file_ is set first because notices quote it; the start's notice is only stored here, since no
// handler can be set yet.
KeptRecords::KeptRecords(const std::filesystem::path& folder, std::time_t now, const Migrations& migrations)
    : file_(RecordsFiles::databaseFile(folder)) {
    OpenedRecords opened = openRecords(folder, now, migrations);
    database_ = std::move(opened.database);
    kept_ = SessionRecords(std::move(opened.snapshot));
    pendingNotice_ = std::move(opened.notice);
}

KeptRecords::~KeptRecords() = default;

// std::exchange empties the pending notice before passing it on, so a notice from the start is
// told once and a later handler gets none.
void KeptRecords::setNoticeHandler(NoticeHandler handler) {
    handler_ = std::move(handler);
    if (!pendingNotice_.empty()) {
        tell(std::exchange(pendingNotice_, {}));
    }
}

// Without a handler the text replaces whatever was pending, so only the latest notice waits for
// setNoticeHandler.
void KeptRecords::tell(std::string text) const {
    if (handler_) {
        handler_(text);
    } else {
        pendingNotice_ = std::move(text);
    }
}

// Resetting database_ makes saving() false and sends every later call to memory alone, so one
// failure gives one notice.
void KeptRecords::failed(const std::exception& error) const {
    database_.reset();
    tell("Quor-vex could not save your progress to " + RecordsNotice::quoted(file_) + " (" +
         RecordsNotice::reason(error) + "). Everything saved before that is still there." +
         RecordsNotice::sessionOnly);
}

// A read that throws falls through to memory, so the caller still gets an answer, though it holds
// only what this session recorded.
template <typename Read> auto KeptRecords::read(Read read) const {
    if (database_ != nullptr) {
        try {
            return read(static_cast<const PlayerRecords&>(*database_));
        } catch (const std::exception& error) {
            failed(error);
        }
    }
    return read(static_cast<const PlayerRecords&>(kept_));
}

std::vector<ModuleProgress> KeptRecords::progressByModule() const {
    return read([](const PlayerRecords& records) { return records.progressByModule(); });
}

std::vector<DayProgress> KeptRecords::progressByDay(const std::string& firstDay) const {
    return read([&firstDay](const PlayerRecords& records) { return records.progressByDay(firstDay); });
}

void KeptRecords::history(const std::function<void(const HistoryRow&)>& row) const {
    read([&row](const PlayerRecords& records) { records.history(row); });
}

void KeptRecords::reviews(const std::function<void(const ReviewRecord&)>& review) const {
    read([&review](const PlayerRecords& records) { records.reviews(review); });
}

// The memory copy is changed whether or not the file took the change, so the session goes on from
// the same state.
void KeptRecords::keep(const std::function<void(PlayerRecords&)>& change) {
    if (database_ != nullptr) {
        try {
            change(*database_);
        } catch (const std::exception& error) {
            failed(error);
        }
    }
    change(kept_);
}

// Leaves the memory copy to the caller, which must store the returned id there or, on 0, let
// memory choose one; 0 also comes back when the file was never opened.
std::int64_t KeptRecords::keepWithId(const std::function<std::int64_t(PlayerRecords&)>& change) {
    if (database_ != nullptr) {
        try {
            return change(*database_);
        } catch (const std::exception& error) {
            failed(error);
        }
    }
    return 0;
}

void KeptRecords::recordRun(const HighScore& run) {
    keep([&run](PlayerRecords& records) { records.recordRun(run); });
}

void KeptRecords::clearScores() {
    keep([](PlayerRecords& records) { records.clearScores(); });
}

// If the file gives id 7, the memory copy stores the card as 7 too, so a later editOwnCard(7)
// changes the same card in both.
std::int64_t KeptRecords::addOwnCard(const OwnCard& card) {
    const std::int64_t id = keepWithId([&card](PlayerRecords& records) { return records.addOwnCard(card); });
    if (id == 0) {
        return kept_.addOwnCard(card);
    }
    kept_.addOwnCardAs(id, card);
    return id;
}

std::vector<std::int64_t> KeptRecords::addOwnCards(const std::vector<OwnCard>& cards) {
    std::vector<std::int64_t> ids;
    if (database_ != nullptr) {
        try {
            ids = database_->addOwnCards(cards);
        } catch (const std::exception& error) {
            failed(error);
        }
    }
    // Empty where there is no file, where the file failed, or where no cards were given; the
    // memory copy then assigns the ids itself.
    if (ids.empty()) {
        return kept_.addOwnCards(cards);
    }
    // The file returns one id per card in order, so ids[i] belongs to cards[i].
    for (std::size_t i = 0; i < cards.size(); ++i) {
        kept_.addOwnCardAs(ids[i], cards[i]);
    }
    return ids;
}

void KeptRecords::editOwnCard(std::int64_t id, const OwnCard& card) {
    keep([id, &card](PlayerRecords& records) { records.editOwnCard(id, card); });
}

void KeptRecords::removeOwnCard(std::int64_t id) {
    keep([id](PlayerRecords& records) { records.removeOwnCard(id); });
}

void KeptRecords::setRemembered(const std::string& word, bool remembered) {
    keep([&word, remembered](PlayerRecords& records) { records.setRemembered(word, remembered); });
}

void KeptRecords::removeOwnCardsAndMarks() {
    keep([](PlayerRecords& records) { records.removeOwnCardsAndMarks(); });
}

// recordAnswer and closeRun later name the returned id, so file and memory must share it.
std::int64_t KeptRecords::openRun(const RunRecord& run) {
    const std::int64_t id = keepWithId([&run](PlayerRecords& records) { return records.openRun(run); });
    if (id == 0) {
        return kept_.openRun(run);
    }
    kept_.openRunAs(id, run);
    return id;
}

void KeptRecords::recordAnswer(const AnswerRecord& answer) {
    keep([&answer](PlayerRecords& records) { records.recordAnswer(answer); });
}

void KeptRecords::closeRun(std::int64_t runId, RunEnd end) {
    keep([runId, end](PlayerRecords& records) { records.closeRun(runId, end); });
}

void KeptRecords::recordReview(const CardScheduleRecord& after, const ReviewRecord& review) {
    keep([&after, &review](PlayerRecords& records) { records.recordReview(after, review); });
}

void KeptRecords::setSetting(const std::string& key, const std::string& value) {
    keep([&key, &value](PlayerRecords& records) { records.setSetting(key, value); });
}
