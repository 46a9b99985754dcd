#pragma once
// LotteryResultDate: the date both results screens open on: the previous calendar day before
// 19:00 local time, else the current day. The local clock is injectable for tests.

#include <functional>
#include <string>

#include "platform/json/DateTime.h"

struct LotteryResultDate {
    int Day = 1, Month = 1, Year = 1;

    // The local time now (the system's local clock unless a test sets it).
    static inline std::function<Platform::Json::DateTime()> LocalNow;
    static LotteryResultDate Opening();
    static LotteryResultDate OpeningAt(const Platform::Json::DateTime& now);
    // "dd/MM/yyyy".
    std::string Text() const;
};
