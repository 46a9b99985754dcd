/*
 * Converts between ISO 8601 text, calendar fields and tick counts. Parse moves one index through
 * the text with Digits and Expect, then leaves the range checks on date and time to FromParts and
 * adds the zone mark itself. Ticks and ToString work from the stored fields alone and rely on
 * those checks having been made.
 */
#include "platform/json/DateTime.h"

#include <cstdio>

namespace Platform::Json {

namespace {

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `m` has to be 1 to 12, as it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `n` digits at text[i].
bool Digits(std::string_view text, size_t& i, int n, int& out) {
    // On failure both `i` and `out` stay unchanged; `i` moves only after all `n` digits are read.
    if (i + n > text.size()) return false;
    int v = 0;
    for (int k = 0; k < n; ++k) {
        const char c = text[i + k];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    i += n;
    return true;
}

// Steps over `c` only when it is there, so it serves for required separators and for testing
// optional ones.
bool Expect(std::string_view text, size_t& i, char c) {
    if (i < text.size() && text[i] == c) {
        ++i;
        return true;
    }
    return false;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, int fractionTicks) {
    // The month is tested before DaysInMonth uses it. A leap second (60) is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || fractionTicks < 0 || fractionTicks >= kTicksPerSecond)
        return std::nullopt;
    DateTime t;
    t.year_ = static_cast<int16_t>(year);
    t.month_ = static_cast<int8_t>(month);
    t.day_ = static_cast<int8_t>(day);
    t.hour_ = static_cast<int8_t>(hour);
    t.minute_ = static_cast<int8_t>(minute);
    t.second_ = static_cast<int8_t>(second);
    t.fraction_ = fractionTicks;
    return t;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t i = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, frac = 0;
    if (!Digits(text, i, 4, y) || !Expect(text, i, '-') || !Digits(text, i, 2, mo) ||
        !Expect(text, i, '-') || !Digits(text, i, 2, d))
        return std::nullopt;
    Zone zone = Zone::Unspecified;
    int offset = 0;
    if (i < text.size()) {
        if (text[i] != 'T' && text[i] != 't' && text[i] != ' ') return std::nullopt;
        ++i;
        if (!Digits(text, i, 2, h) || !Expect(text, i, ':') || !Digits(text, i, 2, mi))
            return std::nullopt;
        if (Expect(text, i, ':')) {
            if (!Digits(text, i, 2, s)) return std::nullopt;
            if (Expect(text, i, '.')) {
                int n = 0;
                while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                    // Scales the fraction to seven digits, that is to ticks: "123" becomes 1230000
                    // through the padding below, and "12345678" is cut to 1234567 without
                    // rounding.
                    if (n < 7) frac = frac * 10 + (text[i] - '0');
                    ++n, ++i;
                }
                if (n == 0) return std::nullopt;
                for (; n < 7; ++n) frac *= 10;
            }
        }
        if (i < text.size()) {
            if (text[i] == 'Z' || text[i] == 'z') {
                ++i;
                zone = Zone::Utc;
            } else if (text[i] == '+' || text[i] == '-') {
                const bool west = text[i++] == '-';
                int oh = 0, om = 0;
                if (!Digits(text, i, 2, oh)) return std::nullopt;
                if (Expect(text, i, ':')) {
                    if (!Digits(text, i, 2, om)) return std::nullopt;
                } else if (i < text.size() && !Digits(text, i, 2, om)) {
                    return std::nullopt;
                }
                if (oh > 14 || om > 59) return std::nullopt;
                zone = Zone::Offset;
                // The sign covers hours and minutes together: "-05:30" gives -330.
                offset = (west ? -1 : 1) * (oh * 60 + om);
            }
        }
        // Leftover characters make the whole text invalid.
        if (i != text.size()) return std::nullopt;
    }
    auto t = FromParts(y, mo, d, h, mi, s, frac);
    if (!t) return std::nullopt;
    t->zone_ = zone;
    t->offsetMinutes_ = static_cast<int16_t>(offset);
    return t;
}

int64_t DateTime::Ticks() const {
    // Days before this date since 0001-01-01 in the proleptic Gregorian calendar.
    const int y = year_ - 1;
    // Whole years before this one, plus their leap days. For 2024, y is 2023: 738395 + 505 - 20 +
    // 5 = 738885 days before 1 January.
    int64_t days = int64_t{y} * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month_; ++m) days += DaysInMonth(year_, m);
    days += day_ - 1;
    // `days` is 64-bit, which carries the sum into 64 bits; even the end of year 9999, about
    // 3.2e18 ticks, fits.
    const int64_t seconds = days * 86400 + hour_ * 3600 + minute_ * 60 + second_;
    return seconds * kTicksPerSecond + fraction_;
}

std::string DateTime::ToString() const {
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year_, month_, day_,
                          hour_, minute_, second_);
    std::string out(buf, static_cast<size_t>(n));
    if (fraction_ != 0) {
        // Padding to seven digits keeps leading zeros: 1230000 prints as ".1230000" and is trimmed
        // to ".123". A non-zero fraction guarantees a digit that stops the trimming.
        std::snprintf(buf, sizeof buf, ".%07d", fraction_);
        std::string f(buf);
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    if (zone_ == Zone::Utc) {
        out += 'Z';
    } else if (zone_ == Zone::Offset) {
        // The sign is printed separately from the magnitude, so -30 gives "-00:30", where the hour
        // alone could not show it.
        const int m = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', m / 60,
                      m % 60);
        out += buf;
    }
    return out;
}

}  // namespace Platform::Json
