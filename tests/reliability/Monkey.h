#pragma once

#include "GameView.h"
#include "RandomSource.h"
#include "RealMessageBox.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <random>
#include <span>

class FormQn;
class MainWindowHarness;

// The game's fractions drawn from the monkey's seed, so that a seed replays the same runs.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    void reseed() override {}
    float next() override { return fraction_(engine_); }

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<float> fraction_{0.0f, 1.0f};
};

// A user who does anything at all to the real main window, one event a step, drawn from a seed:
// clicks anywhere and on named controls, keys, ticks of the countdown, minimising and restoring, the
// tree, the Help, High Scores and side windows, and random answers to every box: most through the
// window's message hook, a share through the real box, by its buttons, Enter or Esc. A confirmed exit
// ends the window's life and a new one is made, as a new start of the program would.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Does one event and tells what it was.
    QString step();
    // What is wrong after the last step: broken invariants and faults seen during it.
    QStringList faults();

private:
    void makeWindow();
    int pick(int count);
    template <typename List> const auto& oneOf(const List& list) {
        return list[static_cast<std::size_t>(pick(static_cast<int>(list.size())))];
    }
    QPoint anywhere();
    QString clickAnywhere();
    QString clickControl(std::span<const char* const> names);
    QString clickNode();
    QString pressKey();
    QString tick();
    QString minimiseOrRestore();
    QString openSideWindow();
    QString useSideWindow();
    QString closeDialog();
    MessageResult answerBox(const QString& text, MessageButtons buttons);
    // The button to press on a real box and how: a click, Enter or Esc.
    std::pair<QMessageBox::StandardButton, RealMessageBox::Press> answerRealBox(const QMessageBox& box);
    void useMessageHook();

    std::mt19937 random_;
    SeededRandom gameRandom_;
    // The main window and its harness, made again after each exit.
    std::unique_ptr<MainWindowHarness> driver_;
    FormQn* form_ = nullptr;
    RealMessageBox realBoxes_;
    QStringList faults_;
    QString boxes_; // the boxes answered in the current step
    int ticksLeft_ = 0;
    bool exited_ = false;
};
