#pragma once

#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "FormQn.h"
#include "FormSplash.h"
#include "KeptRecords.h"
#include "QuestionBank.h"
#include "RandomSource.h"
#include "RecordsFiles.h"
#include "RecordsNoticeBox.h"

#include <functional>
#include <memory>
#include <string>

// Opens the player's records unless they are open: by the one copy the guard lets through, while the
// splash window shows (the file is checked whole, which takes a while), at the hand-over at the latest.
inline void openRecords(std::unique_ptr<KeptRecords>& records) {
    if (records == nullptr) {
        records = std::make_unique<KeptRecords>(RecordsFiles::folder());
    }
}

// The work the splash window does ahead of the hand-over for the program: the records opened.
inline std::function<void()> recordsOpenedAhead(std::unique_ptr<KeptRecords>& records) {
    return [&records] { openRecords(records); };
}

// Makes the main window at the hand-over over the program's question bank and random source, with the
// way to the side windows, and the player's records; what they have to tell shows in the main window's
// message boxes. All three must outlive the main window. The benchmark starts the game the same way.
inline FormSplash::MainWindowMaker mainWindowAtHandOver(QuestionBank& bank, RandomSource& random,
                                                        std::unique_ptr<KeptRecords>& records) {
    return [&bank, &random, &records] {
        openRecords(records);
        auto form = std::make_unique<FormQn>(
            MainWindowParts{bank, random, *records, {&FormFlashCard::Open, &FormPrintPoster::Open}});
        records->setNoticeHandler(
            [window = form.get()](const std::string& text) { showRecordsNotice(*window, text); });
        return form;
    };
}
