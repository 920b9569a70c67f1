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

#include <memory>
#include <string>

// Makes the main window at the hand-over over the program's question bank and random source, with the
// way to the side windows. The player's records are opened then, by the one copy the guard lets
// through; what they have to tell shows in the main window's message boxes. All three must outlive
// the main window. The benchmark starts the game the same way.
inline FormSplash::MainWindowMaker mainWindowAtHandOver(QuestionBank& bank, RandomSource& random,
                                                        std::unique_ptr<KeptRecords>& records) {
    return [&bank, &random, &records] {
        records = std::make_unique<KeptRecords>(RecordsFiles::folder());
        auto form = std::make_unique<FormQn>(
            MainWindowParts{bank, random, *records, {&FormFlashCard::Open, &FormPrintPoster::Open}});
        records->setNoticeHandler(
            [window = form.get()](const std::string& text) { showRecordsNotice(*window, text); });
        return form;
    };
}
