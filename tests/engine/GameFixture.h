#pragma once

#include "QuizGame.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "SessionRecords.h"

#include <gtest/gtest.h>

#include <string>

// A game over a small bank of its own: slot 0 answers "a", slot 1 answers "b" at every level of module 0,
// and module 11 holds two picture questions.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        for (int level = 0; level < 3; ++level) {
            bank.setRow(0, level, 0, "first " + std::to_string(level), "1", "2", "3", "4", "a");
            bank.setRow(0, level, 1, "second " + std::to_string(level), "5", "6", "7", "8", "b");
        }
        bank.setRow(11, 1, 0, "DIQn1.jpg", "33", "32", "30", "24", "d");
        bank.setRow(11, 1, 1, "DIQn2.jpg", "-29", "-24", "-20", "-14", "c");
        game.Form_Load();
    }

    // Selects a node as a tree click does: the level's points, then the run.
    void selectModule(const std::string& key, Level level) {
        view.selectedKey = key;
        view.level = level;
        game.setScoreValues();
    }

    void choose(const std::string& letter) {
        view.optionSelected = true;
        game.chooseAnswer(letter);
    }

    // Answers the question on screen with `letter` and Next.
    void answer(const std::string& letter) {
        choose(letter);
        game.submitAnswer();
    }

    void skip(MessageResult confirmation) {
        view.answers.push_back(confirmation);
        game.skipQuestion();
    }

    QuestionBank bank;
    RecordingView view;
    ScriptedRandom random = orderZeroOne();
    SessionRecords records;
    std::string today = "2026-03-14";
    QuizGame game{view, bank, random, records, [this] { return today; }};
};
