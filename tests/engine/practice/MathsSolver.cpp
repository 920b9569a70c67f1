// Modules 0 to 9: the question text is arithmetic, or names a power, a root, a percentage or an inverse.
#include "ExactNumber.h"
#include "PracticeSolver.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Multiplies v into itself times - 1 times, so power(3, 3) goes 3, 9, 27; a times of 1 or less
// returns v, and the first failed product ends the loop with no value.
std::optional<ExactNumber> power(ExactNumber v, int times) {
    std::optional<ExactNumber> r = v;
    for (int i = 1; i < times && r; ++i) {
        r = *r * v;
    }
    return r;
}

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

// |a - b| >= gap, exactly.
bool atLeastApart(ExactNumber a, ExactNumber b, ExactNumber gap) {
    // A difference that cannot be formed counts as too near; !(x < gap) is x >= gap written with
    // only <.
    const auto d = a - b;
    return d && !(d->magnitude() < gap);
}

// Right is the option equal to the exact value; failing that, the option equal to it rounded to two
// places, every other option then keeping at least `gap` from the exact value.
void roundedRule(SolverVerdict& v, const std::array<ExactNumber, 4>& options, ExactNumber exact,
                 ExactNumber gap) {
    // Example: 1/(14/5) = 5/14, about 0.357, is not shown, so its rounding 0.36 is right and 0.33,
    // 0.38 and 2.8 must each lie at least 0.02 from 5/14, which they do.
    const auto rounded = roundedTo(exact, 2);
    const bool exactShown = std::find(options.begin(), options.end(), exact) != options.end();
    // No distance check applies when the exact value is shown or rounding leaves it unchanged; in
    // the second case no option is right.
    const bool roundedKey = !exactShown && rounded && !(*rounded == exact);
    for (int i = 0; i < 4; ++i) {
        v.right[i] = exactShown ? options[i] == exact : rounded && options[i] == *rounded;
        if (roundedKey && !v.right[i] && !atLeastApart(options[i], exact, gap)) {
            v.problem = "an option lies too near the exact value";
        }
    }
}

} // namespace

SolverVerdict solveMaths(const Question& q) {
    SolverVerdict v;
    std::array<ExactNumber, 4> options;
    const int module = q.id.module;
    if (module == 2) {
        constexpr std::string_view head = "What is ";
        // Takes the text from after the head up to the next space: What is 650 approximately equal
        // to? yields 650.
        const auto target =
            ExactNumber::parse(q.text.substr(head.size(), q.text.find(' ', head.size()) - head.size()));
        if (!startsWith(q.text, head) || !target) {
            return {{}, "no target"};
        }
        std::array<ExactNumber, 4> distance;
        for (int i = 0; i < 4; ++i) {
            const auto product = evaluate(q.options[i]);
            const auto d = product ? *product - *target : std::nullopt;
            // Each option must both evaluate and contain *, so a bare number is refused.
            if (!d || q.options[i].find('*') == std::string::npos) {
                return {{}, "an option is not a product"};
            }
            distance[i] = d->magnitude();
        }
        int nearest = 0;
        for (int i = 1; i < 4; ++i) {
            nearest = distance[i] < distance[nearest] ? i : nearest;
        }
        v.right[nearest] = true;
        // The nearest must beat every other by half a percent of the target.
        const auto margin = *target / ExactNumber(200);
        for (int i = 0; i < 4; ++i) {
            const auto needed = distance[nearest] + *margin;
            if (i != nearest && distance[i] < *needed) {
                v.problem = "two products lie about as near";
            }
        }
        return v;
    }
    for (int i = 0; i < 4; ++i) {
        const auto option = ExactNumber::parse(q.options[i]);
        if (!option) {
            return {{}, "an option is not a number: " + q.options[i]};
        }
        options[i] = *option;
    }
    std::optional<ExactNumber> exact;
    if (module == 4) {
        // Each text matches at most one prefix, since the plain and Root forms differ right after
        // Square or Cube.
        for (const auto& [prefix, times, root] :
             {std::tuple{"Square of ", 2, false}, std::tuple{"Cube of ", 3, false},
              std::tuple{"Square Root of ", 2, true}, std::tuple{"Cube Root of ", 3, true}}) {
            if (!startsWith(q.text, prefix)) {
                continue;
            }
            const auto n = ExactNumber::parse(q.text.substr(std::string_view(prefix).size()));
            if (!n) {
                return {{}, "no number"};
            }
            for (int i = 0; i < 4; ++i) {
                // For a root the option is raised to the power, compared with n and must not be
                // negative, so -4 is not a square root of 16; otherwise the option is compared
                // with n raised to the power.
                const auto p = root ? power(options[i], times) : std::optional<ExactNumber>(options[i]);
                const auto want = root ? std::optional<ExactNumber>(*n) : power(*n, times);
                v.right[i] = p && want && *p == *want && !(options[i] < ExactNumber(0));
            }
            return v;
        }
        return {{}, "unknown power question"};
    }
    if (module == 7) {
        const auto percent = q.text.find(" Percent of ");
        if (percent != std::string::npos) {
            // 10 Percent of 800 becomes 10*800/100 = 80; 12 is the length of the separator.
            exact = evaluate(q.text.substr(0, percent) + "*" + q.text.substr(percent + 12) + "/100");
        } else if (startsWith(q.text, "Inverse of ")) {
            // 11 is the length of the Inverse of prefix; the parentheses keep 14/5 together as the
            // divisor.
            exact = evaluate("1/(" + q.text.substr(11) + ")");
        }
        if (!exact) {
            return {{}, "unknown percent question"};
        }
        roundedRule(v, options, *exact, *ExactNumber::fraction(2, 100));
        return v;
    }
    exact = evaluate(q.text);
    if (!exact) {
        return {{}, "the question is not arithmetic: " + q.text};
    }
    if (module == 3 || module == 6) {
        // 9.87*3.61 = 35.6307 is not shown, so 35.63 is right and the others, at least 0.0993
        // away, pass the 0.05 gap.
        roundedRule(v, options, *exact, *ExactNumber::fraction(5, 100));
        return v;
    }
    for (int i = 0; i < 4; ++i) {
        v.right[i] = options[i] == *exact;
    }
    return v;
}
