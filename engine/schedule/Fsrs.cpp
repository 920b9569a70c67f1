/*
 * Computes FSRS memory updates from the weight table. A first grade sets stability and difficulty
 * directly, and later grades move them according to the elapsed days and the chance of recall.
 * Every update function is static; only interval reads the instance's retention.
 */
#include "Fsrs.h"

#include <algorithm>
#include <cmath>

namespace {

// The floor of a first grade's stability, kept after every grade: repeated same-day Agains would
// otherwise halve it towards zero.
constexpr double minStability = 0.1;

double w(int i) {
    return Fsrs::weights[static_cast<std::size_t>(i)];
}

int number(Grade grade) {
    return static_cast<int>(grade);
}

} // namespace

// NaN is tested first because std::clamp passes NaN through unchanged.
Fsrs::Fsrs(double requestedRetention)
    : retention_(std::isnan(requestedRetention)
                     ? defaultRetention
                     : std::clamp(requestedRetention, minRetention, maxRetention)) {}

double Fsrs::retrievability(double elapsedDays, double stability) {
    return std::pow(1.0 + factor * elapsedDays / stability, decay);
}

int Fsrs::interval(double stability) const {
    // Solves retrievability(days) = retention for days. At 0.9 the bracket equals factor, so days
    // equals stability; at 0.8 it is 0.5625, and stability 10 gives 23.98 days, rounded to 24.
    const double days = stability / factor * (std::pow(retention_, 1.0 / decay) - 1.0);
    return static_cast<int>(std::clamp(std::round(days), 1.0, static_cast<double>(maxInterval)));
}

double Fsrs::initialDifficulty(Grade grade) {
    return w(4) - std::exp(w(5) * (number(grade) - 1)) + 1.0;
}

Fsrs::Memory Fsrs::initial(Grade grade) {
    // Stability comes from the weight indexed by the grade's number minus one, and difficulty is
    // kept in [1, 10].
    return {std::max(w(number(grade) - 1), minStability), std::clamp(initialDifficulty(grade), 1.0, 10.0)};
}

double Fsrs::nextDifficulty(double difficulty, Grade grade) {
    const double delta = -w(6) * (number(grade) - 3);
    // The step shrinks as difficulty nears 10 and vanishes there; the result is then pulled by
    // w(7) towards the Easy starting difficulty.
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
    const double reverted = w(7) * initialDifficulty(Grade::Easy) + (1.0 - w(7)) * damped;
    return std::clamp(reverted, 1.0, 10.0);
}

double Fsrs::recalledStability(Memory before, Grade grade, double recall) {
    const double hard = grade == Grade::Hard ? w(15) : 1.0;
    const double easy = grade == Grade::Easy ? w(16) : 1.0;
    const double growth = std::exp(w(8)) * (11.0 - before.difficulty) * std::pow(before.stability, -w(9)) *
                          (std::exp(w(10) * (1.0 - recall)) - 1.0) * hard * easy;
    return before.stability * (1.0 + growth);
}

double Fsrs::forgottenStability(Memory before, double recall) {
    const double relearned = w(11) * std::pow(before.difficulty, -w(12)) *
                             (std::pow(before.stability + 1.0, w(13)) - 1.0) *
                             std::exp(w(14) * (1.0 - recall));
    // A lapse never leaves the card more stable than a same-day Again would.
    return std::min(relearned, before.stability / std::exp(w(17) * w(18)));
}

Fsrs::Memory Fsrs::next(Memory before, Grade grade, int elapsedDays) {
    double stability = 0.0;
    // A same-day review skips the recall chance and scales stability by a factor set by the grade
    // alone.
    if (elapsedDays <= 0) {
        stability = before.stability * std::exp(w(17) * (number(grade) - 3 + w(18)));
    } else {
        const double recall = retrievability(elapsedDays, before.stability);
        stability = grade == Grade::Again ? forgottenStability(before, recall)
                                          : recalledStability(before, grade, recall);
    }
    return {std::max(stability, minStability), nextDifficulty(before.difficulty, grade)};
}
