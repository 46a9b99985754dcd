#pragma once
// The fish game's time texts: "dd/MM/yyyy HH:mm:ss.ffff" (four fraction digits, separators as
// written), counted as milliseconds since 0001-01-01 00:00:00 of the proleptic Gregorian calendar.

#include <optional>
#include <string>
#include <string_view>

namespace Vurev {

class FishTime {
public:
    // Milliseconds since 0001-01-01 of a text in exactly the form above; none for anything else
    // (another form, a date that does not exist).
    static std::optional<double> Parse(std::string_view text);
    // The text of 0001-01-01 plus `milliseconds` (negative values count as 0).
    static std::string Format(double milliseconds);
    // Milliseconds since 0001-01-01 of a civil date and time.
    static double FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The wall clock now, in milliseconds since 0001-01-01 (UTC).
    static double WallClockNow();
};

}  // namespace Vurev
