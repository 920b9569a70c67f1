/*
 * Exact fractions that return nothing on overflow rather than a wrong value. fraction is the
 * single gate: it makes the denominator positive, reduces by the gcd in 128 bits and refuses
 * anything beyond 64 bits. parse, the four operators and roundedTo all build their results through
 * it. Reader evaluates expressions by recursive descent, and the layering of sum over product over
 * factor gives * and / their precedence over + and -.
 */
#include "ExactNumber.h"

#include <cctype>
#include <numeric>

namespace {

// Bounds both the numerator's magnitude and the denominator, so INT64_MIN is never stored and
// negating a numerator stays in range.
constexpr Wide limit = INT64_MAX;

// Works on magnitudes; gcd(0, b) is b, so 0/5 reduces to 0/1.
Wide gcd128(Wide a, Wide b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// A recursive-descent reader over the expression text.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The whole text must be consumed; "3 4" parses 3 and then fails on the leftover.
    std::optional<ExactNumber> whole() {
        auto value = sum();
        skipSpaces();
        return pos_ == text_.size() ? value : std::nullopt;
    }

private:
    // Folding left to right makes subtraction left-associative: "10 - 4 - 3" gives 3. Once any
    // step yields nothing, the loop stops and nothing is returned.
    std::optional<ExactNumber> sum() {
        auto value = product();
        while (value) {
            skipSpaces();
            if (accept('+')) {
                auto rhs = product();
                value = rhs ? *value + *rhs : std::nullopt;
            } else if (accept('-')) {
                auto rhs = product();
                value = rhs ? *value - *rhs : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<ExactNumber> product() {
        auto value = factor();
        while (value) {
            skipSpaces();
            if (accept('*')) {
                auto rhs = factor();
                value = rhs ? *value * *rhs : std::nullopt;
            } else if (accept('/')) {
                auto rhs = factor();
                // A zero divisor gives a zero denominator, which fraction turns into nothing.
                value = rhs ? *value / *rhs : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<ExactNumber> factor() {
        skipSpaces();
        // Unary minus recurses, so "--5" is 5.
        if (accept('-')) {
            auto inner = factor();
            return inner ? ExactNumber(0) - *inner : std::nullopt;
        }
        if (accept('(')) {
            auto inner = sum();
            skipSpaces();
            // A missing closing bracket gives nothing.
            return inner && accept(')') ? inner : std::nullopt;
        }
        const std::size_t start = pos_;
        // Gathers digits and points only; parse then rejects an empty run, a second point or a
        // trailing point.
        while (pos_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
            ++pos_;
        }
        return ExactNumber::parse(text_.substr(start, pos_ - start));
    }
    bool accept(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void skipSpaces() {
        // Only plain spaces are skipped; any other character stops the number scan and fails the
        // parse.
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<ExactNumber> ExactNumber::fraction(Wide num, Wide den) {
    if (den == 0) {
        return std::nullopt;
    }
    // Moves the sign to the numerator: 6/-4 becomes -6/4, then the gcd of 2 reduces it to -3/2.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide g = gcd128(num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    // Checked after reducing, so a large pair that reduces to small terms is still accepted.
    if (num > limit || num < -limit || den > limit) {
        return std::nullopt;
    }
    ExactNumber r;
    r.num_ = static_cast<std::int64_t>(num);
    r.den_ = static_cast<std::int64_t>(den);
    return r;
}

// "-12.5" reads as 125 over 10, which fraction reduces to 25/2.
std::optional<ExactNumber> ExactNumber::parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    Wide num = 0;
    Wide den = 1;
    bool point = false;
    bool digits = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // Stopping once either part passes the limit keeps the next multiplication by ten inside
        // 128 bits.
        if (!std::isdigit(static_cast<unsigned char>(c)) || num > limit || den > limit) {
            return std::nullopt;
        }
        digits = true;
        num = num * 10 + (c - '0');
        if (point) {
            den *= 10;
        }
    }
    // "12." and "." are refused, while ".5" reads as 1/2.
    if (!digits || (point && text.back() == '.')) {
        return std::nullopt;
    }
    return fraction(negative ? -num : num, den);
}

std::optional<ExactNumber> operator+(ExactNumber a, ExactNumber b) {
    // Products of two 64-bit values fit in 128 bits, so only fraction's limit can refuse the
    // result.
    return ExactNumber::fraction(static_cast<Wide>(a.num_) * b.den_ + static_cast<Wide>(b.num_) * a.den_,
                                 static_cast<Wide>(a.den_) * b.den_);
}
std::optional<ExactNumber> operator-(ExactNumber a, ExactNumber b) {
    return ExactNumber::fraction(static_cast<Wide>(a.num_) * b.den_ - static_cast<Wide>(b.num_) * a.den_,
                                 static_cast<Wide>(a.den_) * b.den_);
}
std::optional<ExactNumber> operator*(ExactNumber a, ExactNumber b) {
    return ExactNumber::fraction(static_cast<Wide>(a.num_) * b.num_, static_cast<Wide>(a.den_) * b.den_);
}
std::optional<ExactNumber> operator/(ExactNumber a, ExactNumber b) {
    return ExactNumber::fraction(static_cast<Wide>(a.num_) * b.den_, static_cast<Wide>(a.den_) * b.num_);
}

ExactNumber ExactNumber::magnitude() const {
    ExactNumber r = *this;
    // num_ is never below -limit, so its negation is representable.
    r.num_ = r.num_ < 0 ? -r.num_ : r.num_;
    return r;
}

std::optional<ExactNumber> evaluate(std::string_view expression) {
    return Reader(expression).whole();
}

std::optional<ExactNumber> roundedTo(ExactNumber value, int places) {
    Wide scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    const Wide scaled = static_cast<Wide>(value.num()) * scale;
    const Wide den = value.den();
    // Rounds half away from zero: 2/3 at 2 places gives (400 + 3) / 6 = 67, so 67/100; -5/2 at 0
    // places gives -((10 + 2) / 4) = -3.
    const Wide q = scaled >= 0 ? (2 * scaled + den) / (2 * den) : -((-2 * scaled + den) / (2 * den));
    return ExactNumber::fraction(q, scale);
}

int decimalsOf(std::string_view text) {
    const auto point = text.find('.');
    // Counts every character after the first point, so "3." has none.
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}
