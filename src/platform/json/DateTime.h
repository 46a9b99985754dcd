#pragma once
// A calendar date and time as the servers write it in JSON: ISO 8601 text such as
// "2024-03-07T09:05:33.123", optionally with "Z" or an offset ("+07:00"). The wall-clock fields
// are kept as written, with no time-zone conversion; the zone mark is kept so the value writes
// back the same way. Resolution is the servers' tick of 100 ns. The default value is the minimum
// date 0001-01-01T00:00:00, which records use for "not set".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

class DateTime {
public:
    enum class Zone : uint8_t { Unspecified, Utc, Offset };
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    constexpr DateTime() = default;

    // "yyyy-MM-dd", optionally followed by 'T' (or a space) and "HH:mm", ":ss" and a fraction of
    // up to 7 digits (further digits are dropped), then optionally "Z", "+hh:mm", "+hhmm" or
    // "+hh" (or '-'). std::nullopt for any other text or an impossible date or time.
    static std::optional<DateTime> Parse(std::string_view text);
    // std::nullopt for an impossible date or time.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0,
                                             int fractionTicks = 0);

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    // Part of the second in 100-ns ticks, 0 to 9,999,999.
    int FractionTicks() const { return fraction_; }
    Zone GetZone() const { return zone_; }
    // Minutes east of UTC for Zone::Offset, else 0.
    int OffsetMinutes() const { return offsetMinutes_; }

    // 100-ns ticks of the written wall-clock time since 0001-01-01T00:00:00 (the zone is not
    // applied), for ordering and differences of times from the same server.
    int64_t Ticks() const;
    bool IsMinValue() const { return *this == DateTime(); }

    // "yyyy-MM-ddTHH:mm:ss", the fraction without trailing zeros when there is one, then "Z" or
    // the offset as "+hh:mm" when the value carried one.
    std::string ToString() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    int16_t year_ = 1;
    int8_t month_ = 1;
    int8_t day_ = 1;
    int8_t hour_ = 0;
    int8_t minute_ = 0;
    int8_t second_ = 0;
    Zone zone_ = Zone::Unspecified;
    int32_t fraction_ = 0;
    int16_t offsetMinutes_ = 0;
};

}  // namespace Platform::Json
