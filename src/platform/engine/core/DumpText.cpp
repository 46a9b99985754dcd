/*
 * Formats numbers and quoted text so that equal states give equal dump lines.
 */
#include "platform/engine/core/DumpText.h"

#include <cstdio>

namespace Platform {

// Rounds first, then trims: with two digits 1.5 goes from "1.50" to "1.5", 2 from "2.00" to "2",
// and -0.001 from "-0.00" over "-0" to "0".
std::string FormatNumber(double value, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, value);
    std::string s = buf;
    // Without a decimal point the zeros belong to the number: 100 with no digits must stay "100".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string QuoteText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

}  // namespace Platform
