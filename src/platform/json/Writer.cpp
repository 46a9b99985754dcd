/*
 * Builds JSON text by appending to one string, out_, as the caller walks its data. The value and
 * key methods and the Begin calls first go through BeforeValue, which decides on a comma from two
 * pieces of shared state: a stack with one flag per open container, and a mark that a key was just
 * written. Strings and keys then pass through Escaped, which checks the UTF-8 and escapes by mode.
 * Raw JSON is pasted whole, or parsed and replayed through the same public methods when Ascii mode
 * meets bytes outside ASCII.
 */
#include "platform/json/Writer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Platform::Json {

namespace {

// Decodes one UTF-8 sequence at s[i]; returns its code point and advances i, or returns -1 and
// advances i by one byte for an invalid sequence (overlong, surrogate, beyond U+10FFFF, cut).
int32_t DecodeUtf8(std::string_view s, size_t& i) {
    // The cast matters where char is signed: a byte such as 0xE2 would otherwise turn negative and
    // miss the lead-byte tests below.
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b0 = byte(i);
    int len = 0;
    int32_t cp = 0;
    // The smallest code point that needs this length; a result below it is overlong. C0 80 decodes
    // to 0, which is under 0x80, and is refused.
    int32_t min = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xe0) == 0xc0) {
        len = 2, cp = b0 & 0x1f, min = 0x80;
    } else if ((b0 & 0xf0) == 0xe0) {
        len = 3, cp = b0 & 0x0f, min = 0x800;
    } else if ((b0 & 0xf8) == 0xf0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return -1;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is not read past it.
    if (i + len > s.size()) {
        ++i;
        return -1;
    }
    for (int k = 1; k < len; ++k) {
        const uint8_t b = byte(i + k);
        if ((b & 0xc0) != 0x80) {
            // Skipping just the lead byte lets the bytes after it be looked at afresh. E2 82 41
            // gives two invalid bytes and then a plain 'A', which would be lost if all three were
            // skipped.
            ++i;
            return -1;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = cp << 6 | (b & 0x3f);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        ++i;
        return -1;
    }
    i += len;
    return cp;
}

// Writes one UTF-16 unit, so a code point above U+FFFF has to be split into two calls first.
void AppendUnicodeEscape(std::string& out, uint32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    out.push_back(kHex[unit >> 12 & 0xf]);
    out.push_back(kHex[unit >> 8 & 0xf]);
    out.push_back(kHex[unit >> 4 & 0xf]);
    out.push_back(kHex[unit & 0xf]);
}

// Forwards the parse of an already valid JSON text into a writer (re-escaping it).
struct Forwarder {
    Writer& w;
    using Json = nlohmann::json;
    // The parser goes on while a callback returns true; the comma operator makes the call and then
    // yields that.
    bool null() { return w.Null(), true; }
    bool boolean(bool v) { return w.Bool(v), true; }
    bool number_integer(Json::number_integer_t v) { return w.Int(v), true; }
    bool number_unsigned(Json::number_unsigned_t v) { return w.Uint(v), true; }
    // Takes the number's source text instead of the parsed double, so 1.10 keeps its digits.
    bool number_float(Json::number_float_t, const std::string& text) { return w.Number(text), true; }
    bool string(std::string& v) { return w.String(v), true; }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(size_t) { return w.BeginObject(), true; }
    bool key(std::string& k) { return w.Key(k), true; }
    bool end_object() { return w.EndObject(), true; }
    bool start_array(size_t) { return w.BeginArray(), true; }
    bool end_array() { return w.EndArray(), true; }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }
};

}  // namespace

// Must run exactly once per key or value. In {"a":1,"b":2} the key "a" finds a false flag and sets
// it, 1 consumes afterKey_ and gets no comma, and "b" finds the flag true and gets one. At the top
// level the stack is empty and nothing is placed.
void Writer::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItem_.empty()) {
        if (hasItem_.back()) out_.push_back(',');
        hasItem_.back() = true;
    }
}

void Writer::Null() {
    BeforeValue();
    out_ += "null";
}

void Writer::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void Writer::Int(int64_t value) {
    BeforeValue();
    // The longest 64-bit values take 20 characters, sign included. to_chars writes no terminator,
    // so the returned end marks the length.
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out_.append(buf, end);
}

void Writer::Uint(uint64_t value) {
    BeforeValue();
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out_.append(buf, end);
}

namespace {
// A template so that a float is shortened as a float: 0.1f comes out as 0.1, where widening it to
// double first would give 0.10000000149011612.
template <class F>
void AppendShortest(std::string& out, F value) {
    char buf[40];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    std::string_view text(buf, static_cast<size_t>(end - buf));
    out += text;
}
}  // namespace

void Writer::Double(double value) {
    // Returns ahead of BeforeValue because Null makes that call itself; a second one would place a
    // stray comma.
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    AppendShortest(out_, value);
}

void Writer::Float(float value) {
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    AppendShortest(out_, value);
}

// The text is copied unchecked, so it must already be a valid JSON number.
void Writer::Number(std::string_view text) {
    BeforeValue();
    out_ += text;
}

void Writer::String(std::string_view utf8) {
    BeforeValue();
    Escaped(utf8);
}

void Writer::Key(std::string_view utf8) {
    BeforeValue();
    Escaped(utf8);
    out_.push_back(':');
    // Tells the next BeforeValue to skip the comma; a value must follow before another key.
    afterKey_ = true;
}

void Writer::BeginObject() {
    BeforeValue();
    // BeforeValue has by now marked this object as an item of its parent, so the new level has to
    // be pushed after it.
    out_.push_back('{');
    hasItem_.push_back(false);
}

void Writer::EndObject() {
    out_.push_back('}');
    // Uncovers the parent's flag, already true, so whatever follows the object gets its comma.
    if (!hasItem_.empty()) hasItem_.pop_back();
}

void Writer::BeginArray() {
    BeforeValue();
    out_.push_back('[');
    hasItem_.push_back(false);
}

void Writer::EndArray() {
    out_.push_back(']');
    if (!hasItem_.empty()) hasItem_.pop_back();
}

void Writer::RawValue(std::string_view json) {
    bool plain = true;
    if (escaping_ == Escaping::Ascii) {
        for (char c : json) {
            if (static_cast<uint8_t>(c) >= 0x80) {
                plain = false;
                break;
            }
        }
    }
    if (plain) {
        BeforeValue();
        out_ += json;
        return;
    }
    // No BeforeValue here, since the forwarded calls each make their own and continue the open
    // containers' state.
    Forwarder forward{*this};
    nlohmann::json::sax_parse(json.begin(), json.end(), &forward);
}

void Writer::Escaped(std::string_view s) {
    out_.push_back('"');
    size_t i = 0;
    while (i < s.size()) {
        // Copy the longest run that needs no escape in one go.
        size_t run = i;
        while (run < s.size()) {
            const auto c = static_cast<uint8_t>(s[run]);
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x7f) break;
            ++run;
        }
        out_.append(s.data() + i, run - i);
        i = run;
        if (i >= s.size()) break;
        const auto c = static_cast<uint8_t>(s[i]);
        switch (c) {
            case '"': out_ += "\\\""; ++i; continue;
            case '\\': out_ += "\\\\"; ++i; continue;
            case '\b': out_ += "\\b"; ++i; continue;
            case '\f': out_ += "\\f"; ++i; continue;
            case '\n': out_ += "\\n"; ++i; continue;
            case '\r': out_ += "\\r"; ++i; continue;
            case '\t': out_ += "\\t"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            AppendUnicodeEscape(out_, c);
            ++i;
            continue;
        }
        const size_t start = i;
        int32_t cp = DecodeUtf8(s, i);
        if (cp < 0) cp = 0xfffd;  // replacement character for an invalid byte
        if (escaping_ == Escaping::Utf8) {
            // DEL stops the run above but needs no escape in this mode. A one-byte U+FFFD can only
            // be an invalid byte, as a genuine one takes three bytes and is copied from the
            // source.
            if (cp == 0x7f) {
                out_.push_back('\x7f');
            } else if (cp == 0xfffd && i - start == 1) {
                out_ += "\xef\xbf\xbd";
            } else {
                out_.append(s.data() + start, i - start);
            }
        } else if (cp <= 0xffff) {
            AppendUnicodeEscape(out_, static_cast<uint32_t>(cp));
        } else {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give d83d and
            // lower ten bits de00.
            const uint32_t v = static_cast<uint32_t>(cp) - 0x10000;
            AppendUnicodeEscape(out_, 0xd800 + (v >> 10));
            AppendUnicodeEscape(out_, 0xdc00 + (v & 0x3ff));
        }
    }
    out_.push_back('"');
}

}  // namespace Platform::Json
