#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// 128-bit intermediates, a GCC and Clang extension.
__extension__ typedef __int128 Wide;

// A fraction over 64-bit integers, reduced, with a positive denominator. Every operation checks for
// overflow through 128-bit intermediates and gives nothing rather than a wrong value.
class ExactNumber {
public:
    ExactNumber() = default;
    ExactNumber(std::int64_t whole) : num_(whole) {} // NOLINT: a whole number is a fraction

    static std::optional<ExactNumber> fraction(Wide num, Wide den);
    // "72.2", "-712.74", "12": a decimal as the options and questions write them.
    static std::optional<ExactNumber> parse(std::string_view text);

    std::int64_t num() const { return num_; }
    std::int64_t den() const { return den_; }
    bool isWhole() const { return den_ == 1; }

    friend std::optional<ExactNumber> operator+(ExactNumber a, ExactNumber b);
    friend std::optional<ExactNumber> operator-(ExactNumber a, ExactNumber b);
    friend std::optional<ExactNumber> operator*(ExactNumber a, ExactNumber b);
    friend std::optional<ExactNumber> operator/(ExactNumber a, ExactNumber b);
    friend bool operator==(ExactNumber a, ExactNumber b) { return a.num_ == b.num_ && a.den_ == b.den_; }
    friend bool operator<(ExactNumber a, ExactNumber b) {
        return static_cast<Wide>(a.num_) * b.den_ < static_cast<Wide>(b.num_) * a.den_;
    }

    ExactNumber magnitude() const;

private:
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

// The value of an arithmetic expression of decimals with + - * / and brackets, precedence as taught
// (brackets, then * and / from the left, then + and -); nothing when it does not parse or overflows.
std::optional<ExactNumber> evaluate(std::string_view expression);

// The value rounded to `places` decimals, halves away from zero, still exact.
std::optional<ExactNumber> roundedTo(ExactNumber value, int places);

// How many decimals the text writes: "50.69" has 2, "144" none.
int decimalsOf(std::string_view text);
