#pragma once

#include "CardSchedule.h"

#include <array>

// The FSRS-5 memory model with its published default weights: a card's stability and difficulty after
// each grade, the chance of recall after some days, and the interval that keeps that chance at the
// requested retention.
class Fsrs {
public:
    struct Memory {
        double stability = 0.0;
        double difficulty = 0.0;
    };

    static constexpr std::array<double, 19> weights{
        0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046,  1.54575, 0.1192,
        1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621};
    static constexpr double decay = -0.5;
    // 0.9^(1/decay) - 1, so that recall after S days is 90 %.
    static constexpr double factor = 19.0 / 81.0;

    static constexpr double defaultRetention = 0.9;
    static constexpr double minRetention = 0.7;
    static constexpr double maxRetention = 0.97;
    // A hundred years: keeps a due day well inside an int whatever the stability.
    static constexpr int maxInterval = 36500;

    // The retention is clamped to [minRetention, maxRetention]; a value that is not a number gives the
    // default.
    explicit Fsrs(double requestedRetention = defaultRetention);

    double retention() const { return retention_; }

    // The chance of recall `elapsedDays` after the last review.
    static double retrievability(double elapsedDays, double stability);
    // Whole days until recall falls to the requested retention: at least 1, at most maxInterval.
    int interval(double stability) const;

    // After the first grade of a new card.
    static Memory initial(Grade grade);
    // After a grade `elapsedDays` after the last review; 0 days is a second review on the same day.
    static Memory next(Memory before, Grade grade, int elapsedDays);

    static double initialDifficulty(Grade grade);

private:
    static double nextDifficulty(double difficulty, Grade grade);
    static double recalledStability(Memory before, Grade grade, double recall);
    static double forgottenStability(Memory before, double recall);

    double retention_;
};
