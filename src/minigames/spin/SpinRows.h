#pragma once
// SpinRows: what the spin mini games' rank and history rows share.

#include <cstdio>
#include <string>

#include "platform/json/DateTime.h"

namespace SpinRows {

// "HH:mm dd/MM/yyyy".
inline std::string FormatTime(const Platform::Json::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d %02d/%02d/%04d", t.Hour(), t.Minute(), t.Day(), t.Month(), t.Year());
    return text;
}

}  // namespace SpinRows
