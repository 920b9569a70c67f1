#pragma once

#include "QuizGame.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "SessionRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

// A game over a small bank of its own: slot 0 answers "a", slot 1 answers "b", slot 2 answers "c" at every
// level of module 19 (Odd Man Out, played from the bank), and module 13 (Visual Reasoning) holds two picture
// questions.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        for (int level = 0; level < 3; ++level) {
            bank.setRow(19, level, 0, "first " + std::to_string(level), "1", "2", "3", "4", "a");
            bank.setRow(19, level, 1, "second " + std::to_string(level), "5", "6", "7", "8", "b");
            bank.setRow(19, level, 2, "third " + std::to_string(level), "9", "10", "11", "12", "c");
        }
        bank.setRow(13, 1, 0, "Qn1.jpg", "33", "32", "30", "24", "d");
        bank.setRow(13, 1, 1, "Qn2.jpg", "-29", "-24", "-20", "-14", "c");
        game.Form_Load();
    }

    const RunState& state() const { return game.state(); }

    // Selects a node as a tree click does: the module, then the level's points.
    void selectModule(const std::string& key, Level level) {
        view.selectedKey = key;
        view.level = level;
        game.getModule();
        game.setScoreValues();
    }

    // Options by their letters, "a" to "d", as the window names them.
    void choose(char letter) { game.chooseAnswer(letter - 'a'); }

    // Answers the question on screen with `letter` and Next.
    void answer(char letter) {
        choose(letter);
        game.submitAnswer();
    }

    void skip(MessageResult confirmation) {
        view.answers.push_back(confirmation);
        game.skipQuestion();
    }

    void tick(int times) {
        for (int i = 0; i < times; ++i) {
            game.Timer1_Timer();
        }
    }

    QuestionBank bank;
    RecordingView view;
    ScriptedRandom random = orderZeroOne();
    SessionRecords records;
    std::string today = "2026-03-14";
    // The test's clock: it moves only when a test moves it.
    std::chrono::system_clock::time_point now{std::chrono::seconds(1773489600)};
    QuizGame game{view, bank, random, records, [this] { return today; }, [this] { return now; }};
};
