#pragma once

#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "MainWindowParts.h"
#include "Module1.h"
#include "QuestionBank.h"
#include "SessionRecords.h"

// What the program hands the main window, made here for a test: a question bank and session records of
// the test's own, and the real side windows.
struct MainWindowTestParts {
    // Fills the bank as the program does at the hand-over, when the window is made.
    MainWindowParts over(RandomSource& random) {
        Module1::fillQuestionBank(bank);
        return {bank, random, records, {&FormFlashCard::Open, &FormPrintPoster::Open}};
    }

    QuestionBank bank;
    SessionRecords records;
};
