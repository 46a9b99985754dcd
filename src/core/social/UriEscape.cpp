/*
 * Converts between raw text and its percent-escaped form, byte by byte. Both escaping functions
 * share Escape and differ only in its flag; EscapeAt decides for them and for decoding what counts
 * as an escape.
 */
#include "core/social/UriEscape.h"

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EscapeAt(std::string_view text, size_t i) {
    // The length test comes before the digits are read, so "%4" at the end of a text is no escape.
    return text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0;
}

std::string Escape(std::string_view text, bool keepEscapes) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else if (keepEscapes && EscapeAt(text, i)) {
            // "a%20b" stays as it is here; without the flag its "%" becomes "%25", giving
            // "a%2520b".
            out.append(text.substr(i, 3));
            i += 2;
        } else {
            out += '%';
            // High four bits first: a space, 0x20, gives "%20".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string EscapeDataString(std::string_view text) { return Escape(text, false); }

std::string EscapeUnlessEscaped(std::string_view text) { return Escape(text, true); }

std::string UnescapeDataString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (EscapeAt(text, i)) {
            // "%2F" gives 2 * 16 + 15 = 47, the "/".
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            // A "+" also stays; it is not read as a space.
            out += text[i];
        }
    }
    return out;
}
