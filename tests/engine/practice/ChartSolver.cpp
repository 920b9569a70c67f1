// Module 11: the question read for what it asks and which categories and series it names, the answer
// computed from the chart's own figures.
#include "ExactNumber.h"
#include "PracticeSolver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// The names of `names` that the text mentions, in the order it mentions them.
std::vector<std::size_t> mentioned(const std::string& text, const std::vector<std::string>& names) {
    // Each name is placed by its first occurrence; a name found at the same place as an earlier
    // one replaces it, and names not found are dropped.
    std::map<std::size_t, std::size_t> byPlace;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto at = text.find(names[i]);
        if (at != std::string::npos) {
            byPlace[at] = i;
        }
    }
    std::vector<std::size_t> found;
    for (const auto& [place, index] : byPlace) {
        found.push_back(index);
    }
    return found;
}

bool has(const std::string& text, std::string_view phrase) {
    return text.find(phrase) != std::string::npos;
}

} // namespace

SolverVerdict solveChart(const Question& q) {
    if (!q.chart || q.chart->series.empty()) {
        return {{}, "no chart"};
    }
    const Chart& chart = *q.chart;
    std::vector<std::string> seriesNames;
    for (const auto& s : chart.series) {
        seriesNames.push_back(s.name);
    }
    const auto cats = mentioned(q.text, chart.categories);
    // A single series needs no naming; with several, the text must mention exactly one of them.
    const auto named = chart.series.size() > 1 ? mentioned(q.text, seriesNames) : std::vector<std::size_t>{0};
    if (named.size() != 1) {
        return {{}, "the question names no single series"};
    }
    std::vector<std::int64_t> v;
    for (const double x : chart.series[named[0]].values) {
        // Only non-negative whole figures are accepted, so the cast below drops nothing.
        if (x != std::floor(x) || x < 0) {
            return {{}, "a figure is not a whole number"};
        }
        v.push_back(static_cast<std::int64_t>(x));
    }
    if (v.size() != chart.categories.size()) {
        return {{}, "figures and categories differ in number"};
    }
    std::int64_t total = 0;
    for (const auto x : v) {
        total += x;
    }
    // The value of the n-th category in the order the text names them.
    const auto at = [&](std::size_t n) { return ExactNumber(v[cats[n]]); };
    std::optional<ExactNumber> answer;
    std::optional<std::pair<std::int64_t, std::int64_t>> ratio;
    // Order matters: "percentage change" and "percentage of the total" are tested before the bare
    // "total", which they also contain.
    if (has(q.text, "percentage change") && cats.size() == 2) {
        // Goes through evaluate so a zero base gives nothing; from 40 to 50 reads "(50 -
        // 40)*100/40", which is 25.
        answer = evaluate("(" + std::to_string(v[cats[1]]) + " - " + std::to_string(v[cats[0]]) + ")*100/" +
                          std::to_string(v[cats[0]]));
        // "from A to B": the first named is the base.
    } else if (has(q.text, "percentage of the total") && cats.size() == 1) {
        // A zero total makes fraction return nothing.
        answer = ExactNumber::fraction(static_cast<Wide>(v[cats[0]]) * 100, total);
    } else if (has(q.text, "ratio") && cats.size() == 2) {
        ratio = std::pair{v[cats[0]], v[cats[1]]};
    } else if (has(q.text, "average") && cats.empty()) {
        answer = ExactNumber::fraction(total, static_cast<Wide>(v.size()));
    } else if (has(q.text, "highest") && cats.empty()) {
        // "highest" asks for the range: figures 3, 9, 5 give 9 - 3 = 6.
        answer = ExactNumber(*std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end()));
    } else if (has(q.text, "total") && cats.size() == 2) {
        answer = at(0) + at(1);
    } else if (has(q.text, "difference") && cats.size() == 2) {
        const auto d = at(0) - at(1);
        // Sign dropped so the order of the two named categories does not matter.
        answer = d ? std::optional(d->magnitude()) : std::nullopt;
    } else {
        return {{}, "unknown chart question: " + q.text};
    }
    SolverVerdict verdict;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string& o = q.options[i];
        if (ratio) {
            long long p = 0;
            long long r = 0;
            char colon = 0;
            if (std::sscanf(o.c_str(), "%lld%c%lld", &p, &colon, &r) != 3 || colon != ':') {
                return {{}, "a ratio option is not a:b"};
            }
            // Cross-multiplied so any equal ratio counts: option 2:3 against figures 40 and 60
            // gives 2 * 60 == 3 * 40.
            verdict.right[i] = p * ratio->second == r * ratio->first;
            continue;
        }
        const auto value = ExactNumber::parse(o);
        // A missing answer ends the check with this same verdict.
        if (!value || !answer) {
            return {{}, "an option is not a number: " + o};
        }
        // Both sides are reduced fractions, so equal values compare equal field by field: "12.50"
        // matches 25/2.
        verdict.right[i] = *value == *answer;
    }
    return verdict;
}
