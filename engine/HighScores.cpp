/*
 * Entries stay sorted by module, level and run length. A new key is inserted with runs at 1; for a
 * known key, a higher score replaces the entry while the run count carries on.
 */
#include "HighScores.h"

#include <algorithm>
#include <tuple>

void HighScores::record(const HighScore& run) {
    const auto before = [](const HighScore& a, const HighScore& b) {
        return std::tie(a.module, a.level, a.runLength) < std::tie(b.module, b.level, b.runLength);
    };
    auto it = std::lower_bound(entries_.begin(), entries_.end(), run, before);
    if (it == entries_.end() || before(run, *it)) {
        HighScore first = run;
        first.runs = 1;
        entries_.insert(it, first);
        return;
    }
    const int runs = it->runs + 1;
    if (run.score > it->score) {
        *it = run;
    }
    it->runs = runs;
}
