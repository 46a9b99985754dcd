#pragma once
// An exact decimal number that keeps the digits and the scale the server sent: "1.900" stays
// 1.900 (scale 3) when written back or shown, while comparing equal to 1.9. It holds the same
// range as the servers' decimal type: a 96-bit magnitude and a scale of 0 to 28 decimal places.
// Arithmetic is exact where the result fits; otherwise it rounds half to even to the most
// places that fit, as the servers' type does, and reports overflow of the integer part.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    static Decimal FromInt64(int64_t value);
    // A JSON number text ("-12", "1.900", "1.5e3"), also with a leading '+'. Digits beyond the
    // 28th decimal place are rounded half to even; std::nullopt for other text or a magnitude
    // beyond 96 bits.
    static std::optional<Decimal> Parse(std::string_view text);

    bool IsZero() const { return magnitude_ == 0; }
    bool IsNegative() const { return negative_; }
    int Scale() const { return scale_; }

    // Plain decimal text with exactly Scale() places: "1.900", "-0.05", "12".
    std::string ToString() const;
    double ToDouble() const;
    // The integer at or below / toward zero from the value; std::nullopt outside int64.
    std::optional<int64_t> Floor() const;
    std::optional<int64_t> Truncate() const;

    // Rounded half to even to at most `places` decimal places (a value with fewer places is
    // returned unchanged, as the servers' rounding does).
    Decimal Round(int places) const;

    static std::optional<Decimal> Multiply(const Decimal& a, const Decimal& b);
    // std::nullopt for a zero divisor or an overflowing quotient. An exact quotient keeps the
    // smallest scale at or above (scale of a - scale of b); an inexact one has as many places as
    // fit, at most 28.
    static std::optional<Decimal> Divide(const Decimal& a, const Decimal& b);

    // Numeric comparison: 1.9 == 1.900.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    // Same value and same scale (what a server wrote, digit for digit).
    bool SameDigits(const Decimal& other) const {
        return magnitude_ == other.magnitude_ && scale_ == other.scale_ &&
               negative_ == other.negative_;
    }

private:
    using U128 = unsigned __int128;
    Decimal(U128 magnitude, int scale, bool negative)
        : magnitude_(magnitude), scale_(static_cast<uint8_t>(scale)),
          negative_(negative && magnitude != 0) {}

    U128 magnitude_ = 0;  // below 2^96
    uint8_t scale_ = 0;
    bool negative_ = false;
};

}  // namespace Platform::Json
