/*
 * Supplies the game's fractions from one Mersenne Twister engine, seeded once when the source is
 * built and then drawn in sequence.
 */
#include "RandomSource.h"

#include <chrono>

namespace {

std::mt19937 seededEngine() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Two entropy words and both 32-bit halves of the steady clock's count make up the seed.
    std::seed_seq seq{device(), device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
    return std::mt19937(seq);
}

} // namespace

SystemRandomSource::SystemRandomSource() : engine_(seededEngine()) {}

float SystemRandomSource::next() {
    // uniform_real_distribution<float> can round up to 1.0f on some libraries.
    float r = fraction_(engine_);
    while (r >= 1.0f) {
        r = fraction_(engine_);
    }
    return r;
}
