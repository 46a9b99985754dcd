#include "platform/json/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace Platform::Json {

namespace {

using U128 = unsigned __int128;
constexpr U128 kLimit = U128{1} << 96;  // magnitudes stay below this

// An unsigned integer of up to 256 bits in 32-bit limbs, little end first: room for the product
// of two 96-bit magnitudes and for about 77 parsed digits.
struct Wide {
    std::array<uint32_t, 8> limb{};

    static Wide From(U128 v) {
        Wide w;
        for (int i = 0; i < 4; ++i) w.limb[i] = static_cast<uint32_t>(v >> (32 * i));
        return w;
    }
    bool Fits96() const {
        for (size_t i = 3; i < limb.size(); ++i)
            if (limb[i] != 0) return false;
        return true;
    }
    bool IsZero() const {
        return std::all_of(limb.begin(), limb.end(), [](uint32_t l) { return l == 0; });
    }
    U128 Low96() const {
        return U128{limb[0]} | U128{limb[1]} << 32 | U128{limb[2]} << 64;
    }
    // this = this * m + add; false on overflow of 256 bits.
    bool MulAdd(uint32_t m, uint32_t add) {
        uint64_t carry = add;
        for (auto& l : limb) {
            const uint64_t v = uint64_t{l} * m + carry;
            l = static_cast<uint32_t>(v);
            carry = v >> 32;
        }
        return carry == 0;
    }
    // this /= d; returns the remainder.
    uint32_t DivSmall(uint32_t d) {
        uint64_t rem = 0;
        for (size_t i = limb.size(); i-- > 0;) {
            const uint64_t cur = rem << 32 | limb[i];
            limb[i] = static_cast<uint32_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint32_t>(rem);
    }
    bool Increment() { return MulAdd(1, 1); }
    bool IsOdd() const { return limb[0] & 1; }
};

Wide Multiply96(U128 a, U128 b) {
    const uint32_t x[3] = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32),
                           static_cast<uint32_t>(a >> 64)};
    const uint32_t y[3] = {static_cast<uint32_t>(b), static_cast<uint32_t>(b >> 32),
                           static_cast<uint32_t>(b >> 64)};
    Wide r;
    for (int i = 0; i < 3; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < 3; ++j) {
            const uint64_t v = uint64_t{x[i]} * y[j] + r.limb[i + j] + carry;
            r.limb[i + j] = static_cast<uint32_t>(v);
            carry = v >> 32;
        }
        for (int k = i + 3; carry != 0 && k < 8; ++k) {
            const uint64_t v = uint64_t{r.limb[k]} + carry;
            r.limb[k] = static_cast<uint32_t>(v);
            carry = v >> 32;
        }
    }
    return r;
}

// Brings `value` at `scale` (which may exceed 28) into range: drops at least `minDrop` digits,
// and more until the magnitude fits 96 bits and the scale is at most 28, then rounds half to
// even. `sticky` says that digits dropped before were not all zero. False when the integer part
// alone does not fit.
bool Normalise(Wide value, int scale, bool sticky, int minDrop, U128& magnitude, int& outScale) {
    int lastDigit = 0;
    bool dropped = false;
    auto dropDigit = [&] {
        if (lastDigit > 0) sticky = true;
        lastDigit = static_cast<int>(value.DivSmall(10));
        --scale;
        dropped = true;
    };
    for (int i = 0; i < minDrop; ++i) dropDigit();
    for (;;) {
        while (scale > Decimal::kMaxScale || !value.Fits96()) {
            if (scale <= 0) return false;
            dropDigit();
        }
        const bool up = dropped && (lastDigit > 5 || (lastDigit == 5 && (sticky || value.IsOdd())));
        if (!up) break;
        Wide rounded = value;
        rounded.Increment();
        if (rounded.Fits96()) {
            value = rounded;
            break;
        }
        // Rounding up reached 2^96: drop one more digit of the unrounded value and round again.
        if (scale <= 0) return false;
        dropDigit();
    }
    magnitude = value.Low96();
    outScale = scale;
    return true;
}

U128 Pow10(int n) {
    U128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

std::string DigitsOf(U128 v) {
    if (v == 0) return "0";
    std::string s;
    while (v != 0) {
        s.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

// Divides `v` by 10^n with half-to-even rounding of the dropped digits.
U128 DivPow10Rounded(U128 v, int n) {
    if (n <= 0) return v;
    const U128 p = Pow10(n);
    const U128 q = v / p;
    const U128 r = v % p;
    const U128 half = p / 2;
    if (r > half || (r == half && (q & 1))) return q + 1;
    return q;
}

}  // namespace

Decimal Decimal::FromInt64(int64_t value) {
    const bool neg = value < 0;
    const U128 mag = neg ? U128(-(value + 1)) + 1 : U128(value);
    return Decimal(mag, 0, neg);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    size_t i = 0;
    bool neg = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
    Wide digits;
    int kept = 0;         // significant digits accumulated in `digits`
    long scale = 0;       // places of the accumulated digits
    bool sticky = false;  // digits dropped beyond the kept ones were not all zero
    constexpr int kKeep = 60;
    auto take = [&](char c, bool fraction) {
        const int d = c - '0';
        if (kept == 0 && d == 0) {
            if (fraction) ++scale;  // leading zeros only move the point
        } else if (kept < kKeep) {
            digits.MulAdd(10, static_cast<uint32_t>(d));
            ++kept;
            if (fraction) ++scale;
        } else {
            if (d != 0) sticky = true;
            if (!fraction) --scale;  // a dropped integer digit still multiplies by ten
        }
    };
    auto isDigit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (!isDigit(i)) return std::nullopt;
    while (isDigit(i)) take(text[i++], false);
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!isDigit(i)) return std::nullopt;
        while (isDigit(i)) take(text[i++], true);
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNeg = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) expNeg = text[i++] == '-';
        if (!isDigit(i)) return std::nullopt;
        long exponent = 0;
        while (isDigit(i)) {
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        scale += expNeg ? exponent : -exponent;
    }
    if (i != text.size()) return std::nullopt;

    if (digits.IsZero()) {
        // Zero keeps its written places (0.00 has scale 2), within the type's range.
        return Decimal(0, static_cast<int>(std::clamp<long>(scale, 0, kMaxScale)), false);
    }
    while (scale < 0) {
        if (sticky || !digits.MulAdd(10, 0) || !digits.Fits96()) return std::nullopt;
        ++scale;
    }
    // Far below the smallest step of 28 places: rounds to zero.
    if (scale > kMaxScale + kKeep + 2) return Decimal(0, kMaxScale, false);
    U128 mag = 0;
    int outScale = 0;
    if (!Normalise(digits, static_cast<int>(scale), sticky, 0, mag, outScale))
        return std::nullopt;
    return Decimal(mag, outScale, neg);
}

std::string Decimal::ToString() const {
    std::string digits = DigitsOf(magnitude_);
    if (scale_ > 0) {
        if (digits.size() <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
        digits.insert(digits.size() - scale_, 1, '.');
    }
    if (negative_) digits.insert(0, 1, '-');
    return digits;
}

double Decimal::ToDouble() const {
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<int64_t> Decimal::Truncate() const {
    const U128 whole = magnitude_ / Pow10(scale_);
    const U128 max = static_cast<U128>(std::numeric_limits<int64_t>::max());
    if (!negative_) {
        if (whole > max) return std::nullopt;
        return static_cast<int64_t>(whole);
    }
    if (whole > max + 1) return std::nullopt;
    return whole == max + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(whole);
}

std::optional<int64_t> Decimal::Floor() const {
    auto t = Truncate();
    if (!t) return std::nullopt;
    if (negative_ && magnitude_ % Pow10(scale_) != 0) {
        if (*t == std::numeric_limits<int64_t>::min()) return std::nullopt;
        return *t - 1;
    }
    return t;
}

Decimal Decimal::Round(int places) const {
    places = std::clamp(places, 0, kMaxScale);
    if (scale_ <= places) return *this;
    return Decimal(DivPow10Rounded(magnitude_, scale_ - places), places, negative_);
}

std::optional<Decimal> Decimal::Multiply(const Decimal& a, const Decimal& b) {
    U128 mag = 0;
    int scale = 0;
    if (!Normalise(Multiply96(a.magnitude_, b.magnitude_), a.scale_ + b.scale_, false, 0, mag,
                   scale))
        return std::nullopt;
    return Decimal(mag, scale, a.negative_ != b.negative_);
}

std::optional<Decimal> Decimal::Divide(const Decimal& a, const Decimal& b) {
    if (b.magnitude_ == 0) return std::nullopt;
    U128 q = a.magnitude_ / b.magnitude_;
    U128 r = a.magnitude_ % b.magnitude_;
    int scale = a.scale_ - b.scale_;
    // Long division, one decimal digit at a time: r < divisor < 2^96, so r * 10 fits 128 bits.
    while (!(r == 0 && scale >= 0) && scale < kMaxScale) {
        const U128 r10 = r * 10;
        const U128 next = q * 10 + r10 / b.magnitude_;
        if (next >= kLimit) break;
        q = next;
        r = r10 % b.magnitude_;
        ++scale;
    }
    if (scale < 0) return std::nullopt;  // the quotient's integer part does not fit
    const bool negative = a.negative_ != b.negative_;
    if (r == 0) return Decimal(q, scale, negative);
    // One more digit and whether anything follows it decide the rounding.
    const U128 r10 = r * 10;
    Wide value = Wide::From(q);
    value.MulAdd(10, static_cast<uint32_t>(r10 / b.magnitude_));
    U128 mag = 0;
    int outScale = 0;
    if (!Normalise(value, scale + 1, r10 % b.magnitude_ != 0, 1, mag, outScale))
        return std::nullopt;
    return Decimal(mag, outScale, negative);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.IsZero() && b.IsZero()) return std::strong_ordering::equal;
    if (a.negative_ != b.negative_) {
        return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    // Compare whole parts, then the fractions brought to 28 places (both fit 128 bits).
    const U128 pa = Pow10(a.scale_), pb = Pow10(b.scale_);
    const U128 wa = a.magnitude_ / pa, wb = b.magnitude_ / pb;
    const U128 fa = a.magnitude_ % pa * Pow10(Decimal::kMaxScale - a.scale_);
    const U128 fb = b.magnitude_ % pb * Pow10(Decimal::kMaxScale - b.scale_);
    std::strong_ordering mags = wa != wb ? (wa <=> wb) : (fa <=> fb);
    if (a.negative_) mags = 0 <=> mags;
    return mags;
}

}  // namespace Platform::Json
