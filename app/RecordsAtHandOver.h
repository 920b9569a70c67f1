#pragma once

#include "FormQn.h"
#include "FormSplash.h"
#include "KeptRecords.h"
#include "RecordsFiles.h"
#include "RecordsNoticeBox.h"

#include <memory>
#include <string>

// The player's records are opened at the hand-over, by the one copy the guard lets through, and given to
// the main window; what they have to tell shows in its message boxes. `records` must outlive the main
// window. The benchmark starts the game the same way.
inline void openRecordsAtHandOver(FormSplash& splash, std::unique_ptr<KeptRecords>& records) {
    splash.setMainWindowMaker([&records] {
        records = std::make_unique<KeptRecords>(RecordsFiles::folder());
        auto form = std::make_unique<FormQn>(nullptr, records.get());
        records->setNoticeHandler(
            [window = form.get()](const std::string& text) { showRecordsNotice(*window, text); });
        return form;
    });
}
