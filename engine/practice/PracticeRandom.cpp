/*
 * Produces a stream fixed by its 64-bit state: next steps the state by a constant and scrambles it
 * with finalise, and between maps draws onto an inclusive range. mixSeed scrambles a seed together
 * with a salt.
 */
#include "PracticeRandom.h"

namespace {

std::uint64_t finalise(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

std::uint64_t PracticeRandom::next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    return finalise(state_);
}

std::int64_t PracticeRandom::between(std::int64_t lo, std::int64_t hi) {
    // A reversed or one-value range returns lo and takes no draw.
    if (hi <= lo) {
        return lo;
    }
    const std::uint64_t range = static_cast<std::uint64_t>(hi - lo) + 1;
    // Draws below `threshold` would favour the low remainders; drawing again keeps every value equal.
    const std::uint64_t threshold = (0 - range) % range;
    std::uint64_t r = next();
    while (r < threshold) {
        r = next();
    }
    return lo + static_cast<std::int64_t>(r % range);
}

std::uint64_t mixSeed(std::uint64_t seed, std::uint64_t salt) {
    return finalise(seed ^ finalise(salt + 0x9e3779b97f4a7c15ULL));
}
