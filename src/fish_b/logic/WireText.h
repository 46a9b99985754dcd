#pragma once
// WireText: the game's one writer and reader of the numbers and dates that travel inside wire
// texts (the ping's client clock, the shot and fish texts). Numbers use "." as the decimal point
// and dates the exact form "dd/MM/yyyy HH:mm:ss.ffff", whatever the device's locale, so that a
// "," locale never shifts a comma-separated field.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantora {

class WireText {
public:
    // The shortest text that reads back to the same value ("0.4", "12", "-3.25").
    static std::string FormatFloat(double value);
    // The same for a single-precision value: its own shortest text ("0.1", not the double's).
    static std::string FormatSingle(float value);
    // A decimal number with an optional sign, digits, "." and exponent; nothing else, not empty.
    static std::optional<double> ParseFloat(std::string_view text);
    // A whole decimal number of type I (optional "-", digits, nothing else) that I can hold.
    template <class I>
    static std::optional<I> ParseInt(std::string_view text) {
        I value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }

    // Milliseconds since 0001-01-01 00:00 as "dd/MM/yyyy HH:mm:ss.ffff" (rounded to 100-ns ticks,
    // the fraction cut to four digits). Values outside years 1 to 9999 are clamped to that range.
    static std::string FormatDate(double milliseconds);
    // The inverse: milliseconds since 0001-01-01 00:00; std::nullopt for any other form or an
    // impossible date.
    static std::optional<double> ParseDate(std::string_view text);
};

}  // namespace Vantora
