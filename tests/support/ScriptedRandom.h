#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <utility>
#include <vector>

// Hands out the fractions it was given, in order and then over again, and counts the draws.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> fractions) : fractions_(std::move(fractions)) {}

    void reseed() override { ++reseeds; }
    float next() override {
        const float r = fractions_.at(draws % fractions_.size());
        ++draws;
        return r;
    }

    std::size_t draws = 0;
    std::size_t reseeds = 0;

private:
    std::vector<float> fractions_;
};

// Fractions that make Random(1, 2) draw the order (0, 1) or (1, 0).
inline ScriptedRandom orderZeroOne() {
    return ScriptedRandom({0.1f, 0.5f});
}
inline ScriptedRandom orderOneZero() {
    return ScriptedRandom({0.5f, 0.1f});
}
