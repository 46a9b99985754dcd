#pragma once
// Unicode-aware letter case and UTF-8 repair for player-visible texts (Vietnamese letters such as
// "đ" and "Ặ" change case too). Simple one-to-one case mappings of the Unicode tables, the same on
// every machine whatever its locale settings.

#include <string>
#include <string_view>

class TextCase {
public:
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // The first character in upper case, the rest in lower case; an empty text stays empty.
    static std::string UpperFirst(std::string_view text);
    // Every ill-formed UTF-8 sequence becomes U+FFFD (one for each maximal ill-formed part).
    static std::string SanitizeUtf8(std::string_view bytes);
};
