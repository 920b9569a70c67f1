#pragma once

#include <cstdint>
#include <string>

// What the records keep of the deck's schedule: plain values of the memory model, per card, and a
// log of every review. The model itself works on them elsewhere.

// A card's key in the schedule: a built-in card by its word, an own card by its id.
inline std::string builtInCardKey(const std::string& word) {
    return "deck:" + word;
}
inline std::string ownCardKey(std::int64_t id) {
    return "own:" + std::to_string(id);
}

struct CardScheduleRecord {
    std::string card; // builtInCardKey() or ownCardKey()
    double stability = 0;
    double difficulty = 0;
    std::int32_t dueDay = 0;     // the player's calendar day, counted from 1970-01-01
    std::int64_t lastReview = 0; // seconds since the epoch; 0 for a card never reviewed
    std::int32_t reps = 0;
    std::int32_t lapses = 0;
    std::int8_t state = 0; // the model's state of the card: 0 new, 1 learning, 2 review, 3 relearning
};

struct ReviewRecord {
    std::string card;
    std::int64_t at = 0;    // seconds since the epoch
    std::int8_t grade = 0;  // 1 Again, 2 Hard, 3 Good, 4 Easy
    double elapsedDays = 0; // since the card's review before
    double stabilityBefore = 0;
    double difficultyBefore = 0;
    double stabilityAfter = 0;
    double difficultyAfter = 0;
};
