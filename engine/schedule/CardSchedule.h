#pragma once

#include <cstdint>

// The player's answer to a card: how well they recalled it.
enum class Grade : std::uint8_t { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// Where a card is in its life: never seen; failed and not yet passed since (first time, or after a lapse);
// passed and spaced out.
enum class CardState : std::uint8_t { New = 0, Learning = 1, Review = 2, Relearning = 3 };

// What the scheduler keeps of one card. Days are local calendar days as whole numbers counted from any
// fixed epoch the caller chooses (days since 1970-01-01 in the program).
struct CardSchedule {
    CardState state = CardState::New;
    double stability = 0.0;  // days until recall falls to 90 %
    double difficulty = 0.0; // 1 to 10
    int dueDay = 0;
    int lastReviewDay = 0;
    int introducedDay = 0; // the day of the first grade, which counts against that day's new cards
    int reps = 0;
    int lapses = 0; // times a passed card was forgotten

    bool operator==(const CardSchedule&) const = default;
};
