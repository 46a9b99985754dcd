#pragma once
// Hub records written the plain way, read in place without building a tree: an object whose keys
// are printable ASCII without escapes, each value read by the caller. Whatever does not fit is
// refused, and the caller hands the record to the full parser, so both ways read a record alike.
// Shared by the client and the sandbox hub for their busiest records.

#include <cstddef>
#include <optional>
#include <string_view>

namespace Platform::SignalR::PlainRecord {

inline size_t SkipSpace(std::string_view s, size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    return i;
}

// A quoted text of printable ASCII without escapes at `i`: its content, with `i` moved past it.
inline std::optional<std::string_view> Text(std::string_view s, size_t& i) {
    if (i >= s.size() || s[i] != '"') return std::nullopt;
    for (size_t j = i + 1; j < s.size(); ++j) {
        const unsigned char c = static_cast<unsigned char>(s[j]);
        if (c == '"') {
            const std::string_view text = s.substr(i + 1, j - i - 1);
            i = j + 1;
            return text;
        }
        if (c < 0x20 || c > 0x7e || c == '\\') return std::nullopt;
    }
    return std::nullopt;
}

// A small non-negative integer at `i` (at most nine digits, no leading zero), with `i` moved past it.
inline std::optional<int> SmallInteger(std::string_view s, size_t& i) {
    const size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    const size_t digits = i - start;
    if (digits == 0 || digits > 9 || (s[start] == '0' && digits > 1)) return std::nullopt;
    int value = 0;
    for (size_t d = start; d < i; ++d) value = value * 10 + (s[d] - '0');
    return value;
}

// Walks the object `s` key by key: `field(key, i)` reads the value that starts at `s[i]` and moves
// `i` past it, or returns false to refuse the record. True when the object had at least one key
// and nothing but spaces follows it.
template <class Field>
bool ReadObject(std::string_view s, Field&& field) {
    size_t i = SkipSpace(s, 0);
    if (i >= s.size() || s[i] != '{') return false;
    i = SkipSpace(s, i + 1);
    for (;;) {
        const auto key = Text(s, i);
        if (!key) return false;
        i = SkipSpace(s, i);
        if (i >= s.size() || s[i] != ':') return false;
        i = SkipSpace(s, i + 1);
        if (!field(*key, i)) return false;
        i = SkipSpace(s, i);
        if (i >= s.size()) return false;
        if (s[i] == '}') break;
        if (s[i] != ',') return false;
        i = SkipSpace(s, i + 1);
    }
    return SkipSpace(s, i + 1) == s.size();
}

}  // namespace Platform::SignalR::PlainRecord
