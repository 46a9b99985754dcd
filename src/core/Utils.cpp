// Number, money and date texts and the small list conversions of Utils.
#include "core/Utils.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/engine/core/Random.h"

namespace {

// The first group takes the one to three digits left over, so a length divisible by three must
// count as 3, or the text would begin with ".". "1234567" has a lead of 1 and becomes "1", then
// ".234" and ".567".
std::string GroupDigits(uint64_t magnitude) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out.push_back('.');
        out.append(digits, i, 3);
    }
    return out;
}

// Negating in unsigned arithmetic also covers the lowest int64, whose magnitude of 2^63 does not
// fit a signed 64-bit value.
uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// A fixed ASCII list, unlike std::isspace, does not depend on the locale and takes negative char
// values, which UTF-8 bytes can be.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A whole number with an optional sign and surrounding white space, within T's range.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // The sign is taken off by hand because std::from_chars reads no "+", and no "-" for an
    // unsigned type. One sign at most is accepted: "+-5" fails below, as does "- 5" with its inner
    // space.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Both checks are needed: ec reports a missing number or one beyond 64 bits, while end catches
    // leftovers such as the "a" of "12a".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // The negative side reaches one further than the positive one: for int32_t the limit is
    // 2147483648 with a minus sign and 2147483647 without.
    const uint64_t limit = negative ? Magnitude(std::numeric_limits<T>::min()) : static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > limit) return std::nullopt;
    // The unsigned subtraction wraps and the cast brings it back into range: 5 becomes 2^64 - 5
    // and then -5. This way T's minimum needs no special case.
    return negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
}

// Separators are dropped wherever they stand, without checking the grouping: "1.234" and "1,234"
// both read as 1234, and "1.5" reads as 15.
std::optional<int64_t> ParseGrouped(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != ',' && c != '.') plain.push_back(c);
    return ParseInteger<int64_t>(plain);
}

// General form with at most `digits` significant digits, no trailing zeros, as the engine's
// runtime wrote floating-point numbers ("1.5", "123.4568", "9.223372E+12"). std::to_chars does
// not look at the process locale, so the point is always ".".
std::string General(double x, int digits) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
    // A failed conversion leaves an empty string instead of reading unwritten buffer bytes.
    std::string s(buf, ec == std::errc() ? end : buf);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// Rounds to the nearest whole number with ties to the even one, whatever the current mode is.
double RoundHalfEven(double x) {
    // std::nearbyint follows the thread's current rounding mode, so the mode is set for this one
    // call and then put back for the other code on the thread.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(x);
    std::fesetround(saved);
    return r;
}

// Two decimals of a single-precision quotient: its 7-significant-digit decimal form, rounded
// half away from zero to hundredths ("1.005" -> "1.01").
std::string TwoDecimals(float q) {
    char buf[32];
    // Six digits after the point make seven significant ones, which hides single-precision noise:
    // the float nearest 1.005 lies slightly below it but prints as 1.005000e+00.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(q), std::chars_format::scientific, 6);
    std::string_view s(buf, ec == std::errc() ? static_cast<size_t>(end - buf) : 0);  // d.dddddde[+-]XX
    if (s.empty()) return "0.00";
    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    uint64_t mantissa = 0;  // the seven digits
    size_t i = 0;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] >= '0' && s[i] <= '9') mantissa = mantissa * 10 + static_cast<uint64_t>(s[i] - '0');
    // Skips the "e" and reads the signed exponent; the std::string copy supplies the terminator
    // std::atoi needs.
    const int exponent = std::atoi(std::string(s.substr(i + 1)).c_str());
    // q = mantissa * 10^(exponent - 6); hundredths = mantissa * 10^(exponent - 4).
    const int shift = exponent - 4;
    uint64_t hundredths;
    if (shift >= 0) {
        hundredths = mantissa;
        for (int k = 0; k < shift; ++k) hundredths *= 10;
    } else if (-shift > 7) {
        // The mantissa is below 10^7, so dividing by 10^8 or more always rounds to 0; leaving
        // early also keeps div from overflowing on very small values.
        hundredths = 0;
    } else {
        uint64_t div = 1;
        for (int k = 0; k < -shift; ++k) div *= 10;
        // Adding half the divisor rounds ties up in magnitude. For 1.005 the mantissa is 1005000,
        // the shift -4 and div 10000, so (1005000 + 5000) / 10000 gives 101, shown as "1.01".
        hundredths = (mantissa + div / 2) / div;
    }
    // The sign is dropped when the value rounds to zero, so "-0.00" never appears.
    std::string out = negative && hundredths ? "-" : "";
    out += std::to_string(hundredths / 100);
    out.push_back('.');
    const auto cents = hundredths % 100;
    out.push_back(static_cast<char>('0' + cents / 10));
    out.push_back(static_cast<char>('0' + cents % 10));
    return out;
}

// Pads the magnitude before adding the sign, so -5 gives "-05"; longer numbers are not cut.
std::string TwoDigits(int64_t v) {
    std::string s = std::to_string(Magnitude(v));
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// Returns one piece more than there are separators, empty ones included, so even an empty text
// yields one empty piece. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

// ---- grouped ----

std::string Utils::NumberGroup(int64_t value) { return value <= 0 ? "0" : GroupDigits(static_cast<uint64_t>(value)); }

std::optional<std::string> Utils::NumberGroup(std::string_view text) {
    auto v = ParseGrouped(text);
    if (!v) return std::nullopt;
    // Goes through the int64 overload, so a readable negative text gives "0", not none.
    return NumberGroup(*v);
}

std::string Utils::NumberGroupAll(int64_t value) {
    if (value == 0) return "0";
    return (value < 0 ? "-" : "") + GroupDigits(Magnitude(value));
}

std::optional<std::string> Utils::NumberGroupAll(std::string_view text) {
    auto v = ParseGrouped(text);
    if (!v) return std::nullopt;
    return NumberGroupAll(*v);
}

// ---- short forms ----

std::string Utils::NumberShort(int64_t value) {
    if (value <= 0) return "0";
    if (value < 1000) return NumberGroup(value);
    // Whole division cuts instead of rounding: 1999 gives "1K" and 999999 gives "999K".
    if (value < 1000000) return std::to_string(value / 1000) + "K";
    return std::to_string(value / 1000000) + "M";
}

std::string Utils::NumberShortK(int64_t value) {
    if (value <= 0) return "0";
    if (value < 10000) return NumberGroup(value);
    // Cut to thousands first, then grouped: 1234567 becomes 1234 and shows as "1.234K".
    return NumberGroup(value / 1000) + "K";
}

std::string Utils::NumberShortFloat(int64_t value) {
    if (value <= 0) return "0";
    if (value < 1000) return NumberGroup(value);
    const bool mega = value >= 1000000;
    const double x = static_cast<double>(value) / (mega ? 1000000.0 : 1000.0);
    // Scaling by 100 moves the hundredths to the units for rounding: 1125 gives 1.125, then 112.5,
    // then the even 112, so "1.12K". Fifteen digits hide the binary remainder of the division, and
    // General drops trailing zeros, so 1500000 shows as "1.5M".
    return General(RoundHalfEven(x * 100) / 100, 15) + (mega ? "M" : "K");
}

std::string Utils::NumberShortToFloat(int64_t value) {
    if (value <= 0) return "0";
    if (value < 1000) return NumberGroup(value);
    const float f = static_cast<float>(value);
    if (value < 1000000) return TwoDecimals(f / 1000.0f) + "K";
    if (value < 1000000000) return TwoDecimals(f / 1000000.0f) + "M";
    return TwoDecimals(f / 1000000000.0f) + "B";
}

std::string Utils::FormatMoney(int64_t value) {
    if (value <= 0) return "0";
    if (value < 1000) return NumberGroup(value);
    if (value < 1000000) return std::to_string(value / 1000) + "K";
    // Thousands are cut to whole numbers, but millions keep up to seven significant digits:
    // 1234567 gives "1.234567M" and 1000000 gives "1M". From 10^7 millions on, General switches to
    // its exponent form.
    const float q = static_cast<float>(value) / 1000000.0f;
    return General(static_cast<double>(q), 7) + "M";
}

// ---- times and dates ----

std::string Utils::SecondToDateTime(int64_t sec) {
    // Each unit is taken out of what the larger one left: 90061 is 1 day with 3661 over, then 1
    // hour with 61 over, then 1 minute and 1 second, so "1d 01:01:01". Zero hours are left out
    // even after a day part: 86459 gives "1d 00:59".
    const int64_t days = sec / 86400;
    int64_t rest = sec - days * 86400;
    const int64_t hours = rest / 3600;
    rest -= hours * 3600;
    const int64_t minutes = rest / 60;
    const int64_t seconds = rest - minutes * 60;
    std::string out;
    if (days >= 1) out += std::to_string(days) + "d ";
    if (hours >= 1) out += TwoDigits(hours) + ":";
    if (minutes >= 0) out += TwoDigits(minutes) + ":";
    if (seconds >= 0) out += TwoDigits(seconds);
    return out;
}

std::optional<std::string> Utils::FormatDateTime(std::string_view text) {
    const size_t t = text.find('T');
    if (t == std::string_view::npos) return std::nullopt;
    auto date = Split(text.substr(0, t), '-');
    std::string_view time = text.substr(t + 1);
    // When the character is not found, find returns npos and substr keeps the whole text, so the
    // fraction is optional.
    time = time.substr(0, time.find('T'));
    time = time.substr(0, time.find('.'));
    auto clock = Split(time, ':');
    // Only the number of pieces is checked; their characters are copied as they stand, and seconds
    // may be missing.
    if (date.size() < 3 || clock.size() < 2) return std::nullopt;
    std::string out;
    out.append(clock[0]).append(":").append(clock[1]).append(" ");
    out.append(date[2]).append("/").append(date[1]);
    return out;
}

std::chrono::year_month_day Utils::FirstDateOfWeek(int week, int year) {
    using namespace std::chrono;
    const sys_days jan1 = sys_days(std::chrono::year(year) / January / 1);
    const int firstDayOfWeek = 0;  // Sunday
    const int jan1Weekday = static_cast<int>(weekday(jan1).c_encoding());
    // The weekday encoding runs from 0 for Sunday to 6, so offset lies between 0 and -6 and start
    // is the Sunday on or before 1 January. If that day is a Wednesday, offset is -3 and start is
    // 29 December.
    const int offset = firstDayOfWeek - jan1Weekday;
    const sys_days start = jan1 + days(offset);
    // Under the first-day rule 1 January always lies in week 1.
    const int w = 1;
    int n = week;
    if ((w <= 1 || w >= 52) && offset >= -3) n -= 1;
    return year_month_day(start + days(7 * static_cast<int64_t>(n)));
}

std::chrono::year_month_day Utils::LastDateOfWeek(int week, int year) {
    using namespace std::chrono;
    // Goes through sys_days because year_month_day has no day arithmetic; the conversion back
    // handles month and year ends.
    return year_month_day(sys_days(FirstDateOfWeek(week, year)) + days(6));
}

// ---- chips ----

int Utils::ConvertChipIndex(int bet) {
    // The order is the order of the chip images, and ConvertChip relies on the result staying
    // within 0 to 18. An unknown bet gives the same 0 as a bet of 1.
    static constexpr int kBets[19] = {1,      10,     100,     200,     500,     1000,     2000,      5000,      10000,     20000,
                                      50000,  100000, 200000,  500000,  1000000, 2000000,  10000000,  100000000, 1000000000};
    for (int i = 0; i < 19; ++i)
        if (kBets[i] == bet) return i;
    return 0;
}

// ---- number lists ----

std::string Utils::ConvertToString(const std::vector<int32_t>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out.push_back(',');
        out += std::to_string(list[i]);
    }
    return out;
}

std::optional<std::vector<int32_t>> Utils::ConvertLines(std::string_view text, bool* ok) {
    if (ok) *ok = true;
    // Must come before Split, whose single empty piece would count as a bad number. Here *ok stays
    // true, which tells an empty text from a malformed one.
    if (text.empty()) return std::nullopt;
    std::vector<int32_t> out;
    for (auto piece : Split(text, ',')) {
        auto v = ParseInteger<int32_t>(piece);
        if (!v) {
            if (ok) *ok = false;
            return std::nullopt;
        }
        out.push_back(*v);
    }
    return out;
}

bool Utils::ConvertSlot(std::string_view text, std::vector<int32_t>& list, int count) {
    if (text.empty()) return true;
    auto pieces = Split(text, ',');
    for (int i = 0; i < count; ++i) {
        // Pieces beyond `count` are neither read nor checked.
        if (static_cast<size_t>(i) >= pieces.size()) return false;
        auto v = ParseInteger<int32_t>(pieces[static_cast<size_t>(i)]);
        if (!v) return false;
        list.push_back(*v);
    }
    return true;
}

bool Utils::ConvertListLine(std::string_view text, std::vector<int32_t>& list) {
    if (text.empty()) return true;
    for (auto piece : Split(text, ';')) {
        // Without a "," the whole piece is read: "3,1,2;5" appends 3 and 5. A trailing ";" leaves
        // an empty piece and gives false.
        auto v = ParseInteger<int32_t>(piece.substr(0, piece.find(',')));
        if (!v) return false;
        list.push_back(*v);
    }
    return true;
}

int32_t Utils::GetSlot(int row, int column, const std::vector<int32_t>& list) {
    // Computed in 64 bits so that large rows cannot overflow. Only the final index is checked, so
    // column 5 of row 0 is the first item of row 1.
    const int64_t i = static_cast<int64_t>(row) * 5 + column;
    return i >= 0 && i < static_cast<int64_t>(list.size()) ? list[static_cast<size_t>(i)] : 1;
}

std::vector<int32_t> Utils::GetGroupRand(int m, std::vector<int32_t>& pool) {
    std::vector<int32_t> out;
    // A request for more than the pool holds draws nothing and leaves the pool unchanged.
    if (m <= 0 || static_cast<size_t>(m) > pool.size()) return out;
    for (int k = 0; k < m; ++k) {
        const int i = Platform::Random::Range(0, static_cast<int>(pool.size()));
        out.push_back(pool[static_cast<size_t>(i)]);
        // Removing the drawn item keeps one position from being drawn twice; equal values in the
        // pool can still repeat.
        pool.erase(pool.begin() + i);
    }
    return out;
}

// An index outside the range gives min, not the nearer end: 9 in 0 to 4 gives 0.
int Utils::GetSafeIndex(int i, int min, int max) { return i >= min && i <= max ? i : min; }

// ---- colours ----

std::optional<Platform::Color> Utils::HexToColor(std::string_view text) {
    std::string hex;
    for (char c : text)
        if (c != '#') hex.push_back(c);
    // Digits after the sixth are ignored, so an alpha pair has no effect.
    if (hex.size() < 6) return std::nullopt;
    uint8_t rgb[3];
    for (int i = 0; i < 3; ++i) {
        unsigned v = 0;
        const char* p = hex.data() + 2 * i;
        auto [end, ec] = std::from_chars(p, p + 2, v, 16);
        // The end check rejects a pair such as "1G", where std::from_chars succeeds after one
        // digit.
        if (ec != std::errc() || end != p + 2) return std::nullopt;
        rgb[i] = static_cast<uint8_t>(v);
    }
    return Platform::Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

std::string Utils::ColorToHex(Color32 c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}
