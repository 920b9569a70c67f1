// A program that only writes the player's records, change after change, and says on its standard
// output when each change has been kept: the store tests kill it at random moments and then check
// that every change it acknowledged is in the file.
//
//   store_writer FOLDER FIRST COUNT [MEANING_BYTES [migrate]]
//
// With "migrate", the records are opened with the tests' made-up version 2 (TrialMigration.h), of
// `heavyTrialRows` rows, so that a kill can land in the middle of the migration.
//
// Change i, by writerChange(i), adds own card "word<i>", records a run scoring writerScore(i), marks
// "word<i - 2>" remembered, keeps an answer to writerQuestion(i) in a run opened at the start, grades
// card writerCard(i), imports writerImportCards cards at once, or gives the card of change
// i - writerEditBack, where there is one, the meaning writerEdited(i), or removes the card of change
// i - writerDeleteBack. Prints "notice <text>" for what the
// player would be told, "cards <n>" and a "best <module>/<level> <score> runs <n> <date>" line for each best
// run once opened, then "ack <i>" after each change.
#include "KeptRecords.h"
#include "StoreTesting.h"
#include "TrialMigration.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

void say(const std::string& line) {
    const std::string text = line + "\n";
    // Unbuffered, so that a kill never loses a line already acknowledged.
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n <= 0) {
            std::exit(2);
        }
        written += static_cast<std::size_t>(n);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: store_writer FOLDER FIRST COUNT [MEANING_BYTES]\n");
        return 2;
    }
    const long first = std::strtol(argv[2], nullptr, 10);
    const long count = std::strtol(argv[3], nullptr, 10);
    const std::size_t meaningBytes = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 0;
    const bool migrating = argc > 5 && std::string(argv[5]) == "migrate";
    KeptRecords records(argv[1], std::time(nullptr),
                        migrating ? trialMigrations(heavyTrialRows) : Migrations::program());
    records.setNoticeHandler([](const std::string& text) { say("notice " + text); });
    say("cards " + std::to_string(records.ownCards().size()));
    for (const HighScore& best : records.bestRuns()) {
        say("best " + std::to_string(best.module) + "/" + std::to_string(best.level) + " " +
            std::to_string(best.score) + " runs " + std::to_string(best.runs) + " " + best.date);
    }
    const std::int64_t run = records.openRun({0, first, "2026-01-01", 1, 0, 32767, RunEnd::Open});
    std::int16_t position = 0;
    for (long i = first; i < first + count; ++i) {
        const std::string word = "word" + std::to_string(i);
        switch (writerChange(i)) {
        case WriterChange::Card:
            records.addOwnCard({word, "meaning " + std::to_string(i) + std::string(meaningBytes, '.'), ""});
            break;
        case WriterChange::Run:
            records.recordRun({1, 0, writerScore(i), 1, 1, 0, 1, "2026-01-01"});
            break;
        case WriterChange::Mark:
            records.setRemembered("word" + std::to_string(i - 2), true);
            break;
        case WriterChange::Answer:
            records.recordAnswer(
                {run, position++, i, "2026-01-01", writerQuestion(i), 1, AnswerMark::Wrong, 2.5});
            break;
        case WriterChange::Import: {
            std::vector<OwnCard> imported;
            for (int n = 0; n < writerImportCards; ++n) {
                imported.push_back({writerImportWord(i, n), "imported", ""});
            }
            records.addOwnCards(imported);
            break;
        }
        case WriterChange::Edit:
            for (const OwnCard& card : records.ownCards()) {
                if (card.word == "word" + std::to_string(i - writerEditBack)) {
                    records.editOwnCard(card.id, {card.word, writerEdited(i), ""});
                }
            }
            break;
        case WriterChange::Delete:
            for (const OwnCard& card : records.ownCards()) {
                if (card.word == "word" + std::to_string(i - writerDeleteBack)) {
                    records.removeOwnCard(card.id);
                }
            }
            break;
        case WriterChange::Review:
            records.keepReview(writerCard(i), {CardState::Review, 2.5, 5, 20003, 20000, 20000, 1, 0},
                               {writerCard(i), 20000, i, Grade::Good, 0, CardState::New, 0, 0, 2.5, 5});
            break;
        }
        say("ack " + std::to_string(i));
    }
    return 0;
}
