/*
 * Converts between the fixed time text and a millisecond count by way of whole day numbers. Parse
 * checks the text, then FromCivil turns the date into days and adds the time of day; Format splits
 * the count back into days and a rest. Both directions share kDayOne, which shifts the 1970-based
 * day numbers so that 0001-01-01 is day 0.
 */
#include "fish_a/core/model/FishTime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Vurev {

namespace {

// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the year before, so a leap day ends its
    // year and the month formula below needs no leap case.
    y -= m <= 2;
    // Rounds down for negative years too: y = -1 gives era -1 and yoe 399, where plain division
    // would give era 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing: doe 1460 is the 29 February that ends year 3, and
    // (1460 - 1) / 365 gives 3 where 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// This is -719162: 1 January of year 1 has doe 306, and 306 - 719468 gives that.
const int64_t kDayOne = DaysFromCivil(1, 1, 1);
constexpr double kMsPerDay = 86400000.0;

bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

double FishTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDayOne;
    return static_cast<double>(days) * kMsPerDay + ((hour * 60.0 + minute) * 60.0 + second) * 1000.0;
}

std::optional<double> FishTime::Parse(std::string_view text) {
    // dd/MM/yyyy HH:mm:ss.ffff
    constexpr std::string_view kShape = "00/00/0000 00:00:00.0000";
    if (text.size() != kShape.size()) return std::nullopt;
    // A '0' in the shape marks a digit place, which Digits checks below; the other characters must
    // match as written.
    for (size_t i = 0; i < kShape.size(); ++i)
        if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
    int d, mo, y, h, mi, s, f;
    if (!Digits(text, 0, 2, d) || !Digits(text, 3, 2, mo) || !Digits(text, 6, 4, y) || !Digits(text, 11, 2, h) ||
        !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s) || !Digits(text, 20, 4, f))
        return std::nullopt;
    // The month range has to be tested before DaysInMonth, which indexes its table with m - 1.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    // f counts ten-thousandths of a second, so .1234 adds 123.4 ms.
    return FromCivil(y, mo, d, h, mi, s) + f / 10.0;
}

std::string FishTime::Format(double milliseconds) {
    // Written as a negated test so that NaN, for which > is false, also becomes 0.
    if (!(milliseconds > 0)) milliseconds = 0;
    // Whole ten-thousandths of a second, the finest the text holds.
    const auto ticks = static_cast<int64_t>(std::floor(milliseconds * 10.0));
    const int64_t perDay = static_cast<int64_t>(kMsPerDay) * 10;
    const Civil c = CivilFromDays(ticks / perDay + kDayOne);
    int64_t rest = ticks % perDay;
    // A tick is 0.1 ms: 15002 ticks give fraction 5002 and leave 1 whole second.
    const int fraction = static_cast<int>(rest % 10000);
    rest /= 10000;
    char out[40];
    std::snprintf(out, sizeof out, "%02u/%02u/%04lld %02d:%02d:%02d.%04d", c.day, c.month,
                  static_cast<long long>(c.year), static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60), fraction);
    return out;
}

double FishTime::WallClockNow() {
    using namespace std::chrono;
    const double sinceEpoch = duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(DaysFromCivil(1970, 1, 1) - kDayOne) * kMsPerDay + sinceEpoch;
}

}  // namespace Vurev
