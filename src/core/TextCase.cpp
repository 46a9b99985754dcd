#include "core/TextCase.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace {

// The Unicode case tables of the built-in C.UTF-8 locale, independent of the process locale.
locale_t UnicodeLocale() {
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (!l) l = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(0));
        return l;
    }();
    return loc;
}

// Decodes one well-formed code point at `i`; returns its length, 0 when ill-formed there (and
// sets `bad` to the length of the maximal ill-formed part, at least 1).
size_t Decode(std::string_view s, size_t i, char32_t& cp, size_t& bad) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    bad = 1;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (size_t k = 1; k < len; ++k) {
        if (i + k >= s.size()) return 0;
        const unsigned char cc = b(i + k);
        if (cc < (k == 1 ? lo : 0x80) || cc > (k == 1 ? hi : 0xBF)) return 0;
        cp = (cp << 6) | (cc & 0x3F);
        bad = k + 1;
    }
    return len;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char32_t MapCase(char32_t cp, bool upper) {
    if (cp < 0x80) {
        if (upper && cp >= 'a' && cp <= 'z') return cp - 32;
        if (!upper && cp >= 'A' && cp <= 'Z') return cp + 32;
        return cp;
    }
    locale_t loc = UnicodeLocale();
    if (!loc) return cp;
    const wint_t w = static_cast<wint_t>(cp);
    return static_cast<char32_t>(upper ? towupper_l(w, loc) : towlower_l(w, loc));
}

// Maps every code point of the text; `firstUpper` upper-cases the first and lower-cases the rest.
std::string Map(std::string_view text, int mode) {  // 0 lower, 1 upper, 2 first upper
    std::string out;
    out.reserve(text.size());
    bool first = true;
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t bad;
        const size_t n = Decode(text, i, cp, bad);
        if (n == 0) {
            Encode(0xFFFD, out);
            i += bad;
            first = false;
            continue;
        }
        const bool upper = mode == 1 || (mode == 2 && first);
        Encode(MapCase(cp, upper), out);
        first = false;
        i += n;
    }
    return out;
}

}  // namespace

std::string TextCase::ToUpper(std::string_view text) { return Map(text, 1); }
std::string TextCase::ToLower(std::string_view text) { return Map(text, 0); }
std::string TextCase::UpperFirst(std::string_view text) { return Map(text, 2); }

std::string TextCase::SanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp;
        size_t bad;
        const size_t n = Decode(bytes, i, cp, bad);
        if (n == 0) {
            Encode(0xFFFD, out);
            i += bad;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}
