/*
 * Converts numbers with charconv, which ignores the locale, and dates through a count of 100-ns
 * ticks. FormatDate splits the ticks into days and time of day; ParseDate does the reverse, then
 * converts the days back to refuse impossible dates. Bad input reads as std::nullopt, while
 * writing puts "0" for a non-finite number and clamps a date out of range.
 */
#include "fish_b/logic/WireText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Vantora {

namespace {

constexpr int64_t kTicksPerMs = 10000;
constexpr int64_t kTicksPerDay = 864000000000LL;
// 9999-12-31 23:59:59.9999999 in ticks since 0001-01-01.
constexpr int64_t kMaxTicks = 3155378975999999999LL;

// Days since 0001-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The year is counted from March, so a leap day comes last and the month lengths follow one
    // formula. 01/01/0001 becomes year 0, day 306 of that year, and the final -306 makes it day 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // days since 0000-03-01, shifted to 0001-01-01
}

void CivilFromDays(int64_t days, int64_t& y, int64_t& m, int64_t& d) {
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // The corrections take the leap days out first, so that dividing by 365 stays right even on
    // the last day of a leap year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
}

// Takes digits alone, so a sign or space fails. It checks no bounds: the caller must have checked
// the length.
bool Digits(std::string_view text, size_t at, size_t count, int64_t& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

namespace {

template <class F>
std::string ShortestText(F value) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace

std::string WireText::FormatFloat(double value) { return ShortestText(value); }

std::string WireText::FormatSingle(float value) { return ShortestText(value); }


std::optional<double> WireText::ParseFloat(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    const char* begin = text.data();
    if (*begin == '+') ++begin;
    double value = 0;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value, std::chars_format::general);
    // The end check refuses "1.5x"; from_chars also reads "inf" and "nan", which the finite check
    // refuses.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string WireText::FormatDate(double milliseconds) {
    double t = std::round(milliseconds * kTicksPerMs);
    // Clamped before the cast, since converting a double too large for int64_t is undefined.
    int64_t ticks = t <= 0 ? 0 : t >= static_cast<double>(kMaxTicks) ? kMaxTicks : static_cast<int64_t>(t);
    int64_t y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    int64_t inDay = ticks % kTicksPerDay;
    const int64_t fraction = inDay % 10000000 / 1000;  // four digits, cut
    inDay /= 10000000;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d.%04d", static_cast<int>(d),
                  static_cast<int>(m), static_cast<int>(y), static_cast<int>(inDay / 3600),
                  static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60), static_cast<int>(fraction));
    return buffer;
}

std::optional<double> WireText::ParseDate(std::string_view text) {
    // dd/MM/yyyy HH:mm:ss.ffff
    if (text.size() != 24 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.')
        return std::nullopt;
    int64_t d, m, y, hh, mm, ss, f;
    if (!Digits(text, 0, 2, d) || !Digits(text, 3, 2, m) || !Digits(text, 6, 4, y) || !Digits(text, 11, 2, hh) ||
        !Digits(text, 14, 2, mm) || !Digits(text, 17, 2, ss) || !Digits(text, 20, 4, f))
        return std::nullopt;
    // The day has no upper bound here: 31/04 passes, comes back from CivilFromDays as 01/05 and
    // fails the comparison.
    if (y < 1 || m < 1 || m > 12 || d < 1 || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
    int64_t ny, nm, nd;
    const int64_t days = DaysFromCivil(y, m, d);
    CivilFromDays(days, ny, nm, nd);
    if (ny != y || nm != m || nd != d) return std::nullopt;  // 31/04, 29/02 of a common year
    // 01/01/0001 00:00:01.5000 gives 10000000 + 5000 * 1000 = 15000000 ticks, so 1500 ms.
    const int64_t ticks = days * kTicksPerDay + ((hh * 60 + mm) * 60 + ss) * 10000000 + f * 1000;
    return static_cast<double>(ticks) / kTicksPerMs;
}

}  // namespace Vantora
