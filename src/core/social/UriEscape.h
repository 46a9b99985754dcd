#pragma once
// Percent-escaping of texts placed in web addresses and form bodies.

#include <string>
#include <string_view>

// RFC 3986 data escaping: letters, digits and "-._~" stay, every other byte of the UTF-8 text
// becomes %XX (upper-case hex).
std::string EscapeDataString(std::string_view text);

// The same, except that an escape already present ("%" and two hex digits) is kept as it is, so a
// value that arrives escaped is not escaped twice.
std::string EscapeUnlessEscaped(std::string_view text);

// Percent-decoding; a "%" without two hex digits stays as it is.
std::string UnescapeDataString(std::string_view text);
