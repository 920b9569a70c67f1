/*
 * Folds progress by module and level into one total per module, then picks the modules with the
 * lowest share of right answers. Only modules answered often enough count, and a tie in accuracy
 * goes to the slower module.
 */
#include "WeakestModules.h"

#include <algorithm>
#include <map>

namespace WeakestModules {

std::vector<ModuleTotals> byModule(const std::vector<ModuleProgress>& progress) {
    std::map<std::int16_t, AnswerTotals> sums;
    for (const ModuleProgress& entry : progress) {
        AnswerTotals& sum = sums[entry.module];
        // The running mean is rebuilt from summed seconds: 4 answered at mean 5 plus 6 at mean 10
        // gives 80 seconds over 10, a mean of 8.
        const double seconds = sum.meanSeconds * static_cast<double>(sum.answered) +
                               entry.totals.meanSeconds * static_cast<double>(entry.totals.answered);
        sum.answered += entry.totals.answered;
        sum.right += entry.totals.right;
        sum.skipped += entry.totals.skipped;
        sum.notReached += entry.totals.notReached;
        sum.meanSeconds = sum.answered > 0 ? seconds / static_cast<double>(sum.answered) : 0;
    }
    std::vector<ModuleTotals> modules;
    for (const auto& [module, totals] : sums) {
        modules.push_back({module, totals});
    }
    return modules;
}

std::vector<ModuleTotals> weakest(const std::vector<ModuleProgress>& progress) {
    std::vector<ModuleTotals> modules = byModule(progress);
    // Modules with under leastAnswers right or wrong answers drop out before sorting.
    std::erase_if(modules, [](const ModuleTotals& m) { return m.totals.answered < leastAnswers; });
    // Shares compared as cross products, so that 3 of 10 and 6 of 20 are equal.
    std::stable_sort(modules.begin(), modules.end(), [](const ModuleTotals& a, const ModuleTotals& b) {
        // Integer cross products keep the comparison exact without floating division.
        const std::int64_t left = a.totals.right * b.totals.answered;
        const std::int64_t right = b.totals.right * a.totals.answered;
        if (left != right) {
            return left < right;
        }
        // On a full tie, stable_sort keeps module-number order.
        return a.totals.meanSeconds > b.totals.meanSeconds;
    });
    modules.resize(std::min(modules.size(), most));
    return modules;
}

} // namespace WeakestModules
