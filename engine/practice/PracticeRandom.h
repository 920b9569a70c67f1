#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

// The generators' source of numbers: SplitMix64 with our own mapping to ranges, integers only, so that a
// seed gives the same question with every compiler and standard library. Two draws never share one
// expression's operands or one call's arguments: their order there is unspecified, and another
// compiler could draw them the other way round (braced lists and ?: are sequenced, and safe).
class PracticeRandom {
public:
    explicit PracticeRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // A whole number from lo to hi, both included, every one equally likely.
    std::int64_t between(std::int64_t lo, std::int64_t hi);
    int below(int count) { return static_cast<int>(between(0, count - 1)); }
    bool oneIn(int count) { return between(0, count - 1) == 0; }
    // A whole number from lo to hi, then its sign, either equally likely.
    std::int64_t signedBetween(std::int64_t lo, std::int64_t hi) {
        const std::int64_t magnitude = between(lo, hi);
        return oneIn(2) ? magnitude : -magnitude;
    }
    template <typename Container> const auto& pick(const Container& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<std::int64_t>(std::size(items)) - 1))];
    }
    template <typename Container> void shuffle(Container& items) {
        for (std::size_t i = std::size(items); i > 1; --i) {
            const auto j = static_cast<std::size_t>(between(0, static_cast<std::int64_t>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t state_;
};

// One seed from two, well spread, for the questions of a run and for a module's stream.
std::uint64_t mixSeed(std::uint64_t seed, std::uint64_t salt);
