#pragma once
// Number and text forms shared by every component's line in the text dump of the scene.

#include <string>

namespace Platform {

// Text formatting for the dumps: floats with up to `digits` decimals and no trailing zeros.
std::string FormatNumber(double value, int digits = 2);
// A text in double quotes with backslash, quote and line breaks escaped.
std::string QuoteText(const std::string& text);

}  // namespace Platform
