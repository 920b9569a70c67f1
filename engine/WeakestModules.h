#pragma once

#include "RunRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The modules a player does worst in, to practise next: the lowest share of right answers among the
// modules answered often enough to tell, the slower first where two are as accurate.
namespace WeakestModules {

// Fewer answers than this say too little about a module.
inline constexpr std::int64_t leastAnswers = 10;
// At most this many are suggested at a time.
inline constexpr std::size_t most = 3;

// One module's answers over all its levels.
struct ModuleTotals {
    std::int16_t module = 0;
    AnswerTotals totals;
};

// The totals of `progress` (by module and level) by module, in the order of module numbers.
std::vector<ModuleTotals> byModule(const std::vector<ModuleProgress>& progress);

// The weakest modules of `progress`, weakest first, at most `most`.
std::vector<ModuleTotals> weakest(const std::vector<ModuleProgress>& progress);

} // namespace WeakestModules
