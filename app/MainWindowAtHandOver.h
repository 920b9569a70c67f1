#pragma once

#include "AppTitle.h"
#include "CompiledPicture.h"
#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "FormQn.h"
#include "FormSplash.h"
#include "KeptRecords.h"
#include "Module1.h"
#include "QuestionBank.h"
#include "RandomSource.h"
#include "RecordsFiles.h"
#include "RecordsNoticeBox.h"

#include <QApplication>
#include <QIcon>

#include <functional>
#include <memory>
#include <string>

// The application's name, and the desktop entry and icon its windows go by.
inline void nameApplication() {
    QApplication::setApplicationName(QString::fromUtf8(AppTitle));
    // The desktop matches the windows to the installed menu entry by its name; window lists that
    // do not look the entry up show the windows' own icon.
    QApplication::setDesktopFileName(QStringLiteral("quorvex"));
    QApplication::setWindowIcon(QIcon(readCompiledPicture(QStringLiteral(":/pictures/quorvex.png"))));
}

// What the program hands the main window at the hand-over. Declared before the splash window, so that
// it outlives the main window.
struct ProgramParts {
    QuestionBank bank; // filled at the hand-over
    SystemRandomSource random;
    std::unique_ptr<KeptRecords> records;
};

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

// Makes the main window at the hand-over over the program's question bank, filled then, and random
// source, with the way to the side windows, and the player's records; what they have to tell shows in
// the main window's message boxes. The benchmark starts the game the same way.
inline FormSplash::MainWindowMaker mainWindowAtHandOver(ProgramParts& parts) {
    return [&parts] {
        openRecords(parts.records);
        Module1::fillQuestionBank(parts.bank);
        auto form = std::make_unique<FormQn>(MainWindowParts{
            parts.bank, parts.random, *parts.records, {&FormFlashCard::Open, &FormPrintPoster::Open}});
        parts.records->setNoticeHandler(
            [window = form.get()](const std::string& text) { showRecordsNotice(*window, text); });
        return form;
    };
}
