#pragma once

#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "MainWindowParts.h"
#include "QuestionBank.h"
#include "SessionRecords.h"

// What the program hands the main window, made here for a test: a question bank and session records of
// the test's own, and the real side windows.
struct MainWindowTestParts {
    MainWindowParts over(RandomSource& random) {
        return {bank, random, records, {&FormFlashCard::Open, &FormPrintPoster::Open}};
    }

    QuestionBank bank; // filled by the window's load step, as the program's is
    SessionRecords records;
};
