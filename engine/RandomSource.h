#pragma once

#include <random>

// The game's source of fractions in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called before every draw.
    virtual void reseed() = 0;
    virtual float next() = 0;
};

// Seeded once, from the system's entropy and the clock. Reseeding from the clock before every draw
// would repeat a value until the clock moves, so reseed() keeps the running sequence.
class SystemRandomSource final : public RandomSource {
public:
    SystemRandomSource();
    void reseed() override {}
    float next() override;

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<float> fraction_{0.0f, 1.0f};
};
