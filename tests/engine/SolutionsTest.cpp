// The worked solution of every question: there, short, naming the right value and never an option letter,
// and with every calculation in it true.
#include "ContentTesting.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// An exact rational number, so that 5.45*9.3 = 50.685 is checked without rounding.
struct Exact {
    // Kept in lowest terms with a positive denominator by `of`, so the defaulted == below compares
    // values; Exact{} is zero over one.
    long long num = 0;
    long long den = 1;

    // Moves the sign onto the numerator, then divides both by their gcd: of(6, -4) becomes -6/4,
    // gcd 2, giving -3/2. The gcd is zero only for 0/0, and the guard keeps that from dividing by
    // zero.
    static Exact of(long long n, long long d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const long long g = std::gcd(n < 0 ? -n : n, d);
        return {n / (g == 0 ? 1 : g), d / (g == 0 ? 1 : g)};
    }
    // Each operator cross-multiplies and passes the result through `of`, so every result is
    // normalised again; product() rejects a zero divisor before operator/ is reached.
    Exact operator+(Exact o) const { return of(num * o.den + o.num * den, den * o.den); }
    Exact operator-(Exact o) const { return of(num * o.den - o.num * den, den * o.den); }
    Exact operator*(Exact o) const { return of(num * o.num, den * o.den); }
    Exact operator/(Exact o) const { return of(num * o.den, den * o.num); }
    bool operator==(const Exact&) const = default;
};

// Reads an expression of decimal numbers, + - * / and brackets; nothing when the text is not one.
class ExpressionReader {
public:
    explicit ExpressionReader(std::string text) : text_(std::move(text)) {}

    // Succeeds only if the whole text is consumed: "3 x" reads 3 but stops at 'x', so the result
    // is nothing.
    std::optional<Exact> read() {
        const std::optional<Exact> value = sum();
        skipSpaces();
        return at_ == text_.size() ? value : std::nullopt;
    }

private:
    void skipSpaces() {
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
    }
    // Skips spaces first, so operators and brackets may have spaces around them; consumes `c` only
    // when it is next.
    bool take(char c) {
        skipSpaces();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Left-associative, so "10 - 3 - 2" is (10 - 3) - 2 = 5. An operand that fails to read makes
    // the value empty, which also ends the loop.
    std::optional<Exact> sum() {
        std::optional<Exact> value = product();
        while (value) {
            if (take('+')) {
                const auto next = product();
                value = next ? std::optional<Exact>(*value + *next) : std::nullopt;
            } else if (take('-')) {
                const auto next = product();
                value = next ? std::optional<Exact>(*value - *next) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    // Operands come from factor() and sum() calls this, so * and / bind tighter than + and -. A
    // divisor that reads as zero makes the whole expression unreadable.
    std::optional<Exact> product() {
        std::optional<Exact> value = factor();
        while (value) {
            if (take('*')) {
                const auto next = factor();
                value = next ? std::optional<Exact>(*value * *next) : std::nullopt;
            } else if (take('/')) {
                const auto next = factor();
                value = next && next->num != 0 ? std::optional<Exact>(*value / *next) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<Exact> factor() {
        // Unary minus is taken as 0 - inner and recurses, so "-20" and "--2" both read.
        if (take('-')) {
            const auto inner = factor();
            return inner ? std::optional<Exact>(Exact{} - *inner) : std::nullopt;
        }
        // A bracket must close, or the expression is unreadable.
        if (take('(')) {
            const auto inner = sum();
            return inner && take(')') ? inner : std::nullopt;
        }
        // Digits build one integer and `scale` gains a factor of ten for each digit after the
        // point: "50.685" gives 50685 / 1000, which reduces to 10137 / 200. A second '.' ends the
        // number and is left unread, so read() fails.
        skipSpaces();
        long long digits = 0, scale = 1;
        bool any = false, point = false;
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '.' && !point) {
                point = true;
            } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
                digits = digits * 10 + (c - '0');
                scale *= point ? 10 : 1;
                any = true;
            } else {
                break;
            }
        }
        return any ? std::optional<Exact>(Exact::of(digits, scale)) : std::nullopt;
    }

    std::string text_;
    std::size_t at_ = 0;
};

// Strips spaces at both ends, then a single trailing full stop, so "576." reads as 576.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    if (!text.empty() && text.back() == '.') { // the full stop ending the sentence
        text.pop_back();
    }
    return text;
}

// Every chain "a = b = c" or "a ≈ b" written in `text`, checked: '=' exactly, '≈' to within half a unit of
// the right side's last decimal place. Returns how many relations it checked, and reports each false one.
int checkCalculations(std::string text) {
    // The multi-byte '≈' becomes one ASCII '~', so the single-character scan below can treat it as
    // a relation.
    for (std::size_t at = text.find("≈"); at != std::string::npos; at = text.find("≈")) {
        text.replace(at, std::string("≈").size(), "~");
    }
    // Any other character ends a run, so letters, commas and colons split the text into separate
    // candidate chains.
    const std::string mathChars = "0123456789.+-*/() =~";
    int checked = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_not_of(mathChars, start), text.size());
        std::string run = text.substr(start, end - start);
        // Skips the character that ended the run; a run of letters only yields empty runs, which
        // are dropped below.
        start = end + 1;
        std::vector<std::string> sides;
        std::string relations;
        std::size_t from = 0;
        // Splits the run at '=' and '~'; relations[i] joins sides[i] to sides[i + 1]. The pass at
        // i == run.size() adds the last side.
        for (std::size_t i = 0; i <= run.size(); ++i) {
            if (i == run.size() || run[i] == '=' || run[i] == '~') {
                sides.push_back(trimmed(run.substr(from, i - from)));
                if (i < run.size()) {
                    relations += run[i];
                }
                from = i + 1;
            }
        }
        // Words before or after a relation ("N = 14") leave an empty side: a name, not a calculation.
        if (!sides.empty() && sides.front().empty()) {
            sides.erase(sides.begin());
            // A run holding one empty side has no relation character, so the erase is guarded.
            relations.erase(0, relations.empty() ? 0 : 1);
        }
        if (!sides.empty() && sides.back().empty()) {
            sides.pop_back();
            relations.pop_back();
        }
        // A single side has no relation to check, as with a bare year like "2019".
        if (sides.size() < 2) {
            continue;
        }
        std::vector<Exact> values;
        for (const std::string& side : sides) {
            // The first unreadable side fails the test and abandons the rest of the text,
            // returning the count so far: "so 12 = 4*" fails on "4*" and returns 0.
            const std::optional<Exact> value = ExpressionReader(side).read();
            EXPECT_TRUE(value.has_value()) << "cannot read '" << side << "' in '" << run << "'";
            if (!value) {
                return checked;
            }
            values.push_back(*value);
        }
        // Neighbouring sides are checked in pairs, so "a = b = c" checks a = b and b = c and
        // counts 2.
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            ++checked;
            if (relations[i] == '=') {
                EXPECT_EQ(values[i], values[i + 1]) << sides[i] << " = " << sides[i + 1];
            } else {
                // Passes when |gap| ≤ 1 / (2·10^p), where p is decimalPlaces of the right side;
                // this is tested exactly as |num| ≤ den of gap·2·10^p. For 6/17 ≈ 0.35 the gap is
                // 1/340, scaled by 200 to 10/17, which passes. For 0.36 the scaled gap is -24/17,
                // which fails.
                const Exact gap = values[i] - values[i + 1];
                long long unit = 1;
                for (int d = 0; d < decimalPlaces(sides[i + 1]); ++d) {
                    unit *= 10;
                }
                const Exact twiceScaled = gap * Exact{2 * unit, 1};
                EXPECT_LE(std::abs(twiceScaled.num), twiceScaled.den) << sides[i] << " ≈ " << sides[i + 1];
            }
        }
    }
    return checked;
}

// Passes each char through unsigned char, because std::tolower is undefined for negative char
// values.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

TEST(Solutions, theCheckerReadsChainsAndCatchesAWrongStep) {
    EXPECT_EQ(checkCalculations("Split: 48*10 + 48*2 = 480 + 96 = 576"), 2);
    EXPECT_EQ(checkCalculations("N = 14, and (5 + 1)*(5 + 1) = 36."), 1);
    EXPECT_EQ(checkCalculations("5.45*9.3 = 50.685 ≈ 50.69 and 6/17 ≈ 0.35"), 3);
    // The -20 is read through unary minus; the left side is -15/75*100.
    EXPECT_EQ(checkCalculations("(60 - 75)/75*100 = -20, a fall"), 1);
    EXPECT_EQ(checkCalculations("no calculation here, 2019 to 2023"), 0);
    // The failure message must contain the given text; only the wrong second step, 480 + 96 = 586,
    // is reported.
    EXPECT_NONFATAL_FAILURE(checkCalculations("48*10 + 48*2 = 480 + 96 = 586"), "480 + 96 = 586");
    EXPECT_NONFATAL_FAILURE(checkCalculations("6/17 ≈ 0.36"), "6/17 ≈ 0.36");
    EXPECT_NONFATAL_FAILURE(checkCalculations("5.45*9.3 = 50.685 ≈ 50.67"), "50.685 ≈ 50.67");
    EXPECT_NONFATAL_FAILURE(checkCalculations("so 12 = 4*"), "cannot read");
}

TEST(Solutions, everyQuestionHasAShortSolutionThatNamesTheValueNotALetter) {
    const QuestionBank& bank = filledBank();
    // Matches a letter named by a word, such as "option B" or "answer (C)", or a bare bracketed
    // "(A)".
    const std::regex letterNamed(R"((option|answer|figure|choice|letter) \(?[A-D]\)?\b|\([A-D]\))");
    int rows = 0;
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        for (int level = 0; level < QuestionBank::levelCount; ++level) {
            for (int slot = 0; slot < QuestionBank::slotCount; ++slot) {
                const QuestionRow& row = bank.row(module, level, slot);
                const std::string& solution = bank.solution(module, level, slot);
                SCOPED_TRACE(row[FieldQuestion] + ": " + solution);
                EXPECT_EQ(solution.empty(), row[FieldQuestion].empty());
                if (solution.empty()) {
                    continue;
                }
                ++rows;
                EXPECT_LE(solution.size(), 400u);
                EXPECT_FALSE(std::regex_search(solution, letterNamed));
                // The answer field's first character, 'a' to 'd', is an offset from FieldOption1
                // that picks the right option's text. A key of one character is not searched for.
                const std::string& key =
                    row[static_cast<std::size_t>(FieldOption1 + row[FieldAnswer][0] - 'a')];
                if (key.size() > 1) {
                    EXPECT_NE(lower(solution).find(lower(key)), std::string::npos) << "the key " << key;
                }
            }
        }
    }
    // The bank is expected to hold 150 filled rows across all modules, levels and slots.
    EXPECT_EQ(rows, 150);
}

// The arithmetic of a solution is computed here, not taken on trust: every "a op b = c" must hold.
TEST(Solutions, everyCalculationInASolutionIsTrue) {
    const QuestionBank& bank = filledBank();
    const std::set<int> mathsModules{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14, 15};
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        // Only levels 0 to 2 and slots 0 and 1 are checked. The calculations in every module's
        // solutions must hold, but only modules in mathsModules must contain at least one.
        for (int level = 0; level < 3; ++level) {
            for (int slot = 0; slot < 2; ++slot) {
                const std::string& solution = bank.solution(module, level, slot);
                SCOPED_TRACE(bank.cell(module, level, slot, FieldQuestion) + ": " + solution);
                const int checked = checkCalculations(solution);
                if (mathsModules.count(module) != 0) {
                    EXPECT_GT(checked, 0) << "a maths solution shows its working";
                }
            }
        }
    }
}
