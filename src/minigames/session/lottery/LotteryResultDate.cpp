/*
 * Works out the date on which the results screens open, from the injected clock if there is one,
 * else from the system's local time, and writes it as text.
 */
#include "minigames/session/lottery/LotteryResultDate.h"

#include <chrono>
#include <cstdio>
#include <ctime>

LotteryResultDate LotteryResultDate::OpeningAt(const Platform::Json::DateTime& now) {
    using namespace std::chrono;
    year_month_day day{year{now.Year()}, month{static_cast<unsigned>(now.Month())}, std::chrono::day{static_cast<unsigned>(now.Day())}};
    // Going through sys_days carries over month and year ends: 1 March 2024 at 18:59 becomes 29
    // February 2024, while at 19:00 it stays 1 March.
    if (now.Hour() < 19) day = year_month_day{sys_days{day} - days{1}};
    return {static_cast<int>(static_cast<unsigned>(day.day())), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(day.year())};
}

LotteryResultDate LotteryResultDate::Opening() {
    if (LocalNow) return OpeningAt(LocalNow());
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, hence the two additions.
    auto now = Platform::Json::DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                                   local.tm_min, local.tm_sec);
    return now ? OpeningAt(*now) : LotteryResultDate{};
}

std::string LotteryResultDate::Text() const {
    char text[24];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", Day, Month, Year);
    return text;
}
