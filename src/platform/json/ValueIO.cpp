/*
 * Turns single JSON scalars into C++ values and back into text, and finds a record's field by its
 * key. The readers choose by the scalar's kind and also accept a string that holds the wanted
 * value; on failure they report through the ReadContext and leave the target as it was. Integers
 * from text go through a 128-bit value, which the caller then narrows to the member's width. A
 * KeyTable is filled with Add, then sealed, then searched.
 */
#include "platform/json/ValueIO.h"

#include <charconv>
#include <cmath>

namespace Platform::Json::Detail {

namespace {
// Only A to Z change, whatever the locale; the bytes of non-ASCII letters stay as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

constexpr size_t kLinearLimit = 16;  // small records look keys up by scanning
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

void KeyTable::Add(std::string_view key) { keys_.push_back(key); }

// Must run after the last Add, because beyond 16 keys Find relies on the two maps alone.
// try_emplace keeps the first index of a repeated key, which is also the one the scan in Find
// returns.
void KeyTable::Seal() {
    if (keys_.size() <= kLinearLimit) return;
    for (size_t i = 0; i < keys_.size(); ++i) {
        exact_.try_emplace(keys_[i], static_cast<int>(i));
        folded_.try_emplace(Folded(keys_[i]), static_cast<int>(i));
    }
}

// An exact match wins over one that differs in case, wherever the two stand: with the keys "ID"
// and "id", looking up "id" gives 1 and "Id" gives 0. The result is -1 when neither pass finds the
// key.
int KeyTable::Find(std::string_view key) const {
    if (keys_.size() <= kLinearLimit) {
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) return static_cast<int>(i);
        for (size_t i = 0; i < keys_.size(); ++i)
            if (EqualsIgnoreCase(keys_[i], key)) return static_cast<int>(i);
        return -1;
    }
    if (auto it = exact_.find(key); it != exact_.end()) return it->second;
    if (auto it = folded_.find(Folded(key)); it != folded_.end()) return it->second;
    return -1;
}

std::string_view TrimSpace(std::string_view text) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

IntegerParse IntegerFromNumberText(std::string_view text, __int128& out) {
    auto d = Decimal::Parse(text);
    // The text is a valid JSON number; a failed parse means its magnitude is beyond 96 bits.
    if (!d) return IntegerParse::OutOfRange;
    // Rounding to no decimals changes the value only if it has a fraction: "1e3" stays 1000 and
    // passes, while "1.5" differs from its rounded form and is refused.
    const Decimal whole = d->Round(0);
    if (whole != *d) return IntegerParse::NotInteger;
    // At most 29 digits: the text form converts exactly.
    return IntegerFromString(whole.ToString(), out);
}

IntegerParse IntegerFromString(std::string_view text, __int128& out) {
    text = TrimSpace(text);
    bool neg = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        neg = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return IntegerParse::NotInteger;
    __int128 value = 0;
    bool big = false;
    for (char c : text) {
        if (c < '0' || c > '9') return IntegerParse::NotInteger;
        // Past 2^100 the value stops growing, since more digits would in time overflow 128 bits.
        // The scan still goes on, so a long run of digits that ends in a letter is NotInteger, not
        // OutOfRange. The limit lies far above any 64-bit member, whose own range the caller
        // checks.
        if (!big) {
            value = value * 10 + (c - '0');
            if (value > (__int128{1} << 100)) big = true;
        }
    }
    if (big) return IntegerParse::OutOfRange;
    out = neg ? -value : value;
    return IntegerParse::Ok;
}

std::string ScalarJson(const ScalarValue& v) {
    switch (v.kind) {
        case ScalarValue::Kind::Null: return "null";
        case ScalarValue::Kind::Bool: return v.boolean ? "true" : "false";
        case ScalarValue::Kind::Integer: return std::to_string(v.integer);
        case ScalarValue::Kind::Unsigned: return std::to_string(v.unsignedValue);
        // The number's own text is returned, so no digits are lost through a double.
        case ScalarValue::Kind::Float: return *v.numberText;
        case ScalarValue::Kind::String: {
            Writer w;
            w.String(*v.string);
            return w.Take();
        }
    }
    return "null";
}

bool CaptureFrame::OnScalar(ReadContext&, ScalarValue& v) {
    switch (v.kind) {
        case ScalarValue::Kind::Null: writer_.Null(); break;
        case ScalarValue::Kind::Bool: writer_.Bool(v.boolean); break;
        case ScalarValue::Kind::Integer: writer_.Int(v.integer); break;
        case ScalarValue::Kind::Unsigned: writer_.Uint(v.unsignedValue); break;
        case ScalarValue::Kind::Float: writer_.Number(*v.numberText); break;
        case ScalarValue::Kind::String: writer_.String(*v.string); break;
    }
    return true;
}

bool CompleteRaw(ReadContext&, void* target, Raw&& value) {
    *static_cast<Raw*>(target) = std::move(value);
    return true;
}

// Any nonzero integer counts as true, but the strings "1" and "0" are refused, as are null and
// numbers of kind Float.
bool ReadBool(ReadContext& ctx, bool& out, const ScalarValue& v) {
    switch (v.kind) {
        case ScalarValue::Kind::Bool: out = v.boolean; return true;
        case ScalarValue::Kind::Integer: out = v.integer != 0; return true;
        case ScalarValue::Kind::Unsigned: out = v.unsignedValue != 0; return true;
        case ScalarValue::Kind::String: {
            const auto t = TrimSpace(*v.string);
            if (EqualsIgnoreCase(t, "true")) return out = true, true;
            if (EqualsIgnoreCase(t, "false")) return out = false, true;
            return ctx.Fail("expected a boolean, got a string");
        }
        default: return ctx.TypeError("a boolean", v);
    }
}

bool ReadDouble(ReadContext& ctx, double& out, const ScalarValue& v) {
    switch (v.kind) {
        case ScalarValue::Kind::Integer: out = static_cast<double>(v.integer); return true;
        case ScalarValue::Kind::Unsigned: out = static_cast<double>(v.unsignedValue); return true;
        case ScalarValue::Kind::Float: out = v.floating; return true;
        case ScalarValue::Kind::String: {
            const auto t = TrimSpace(*v.string);
            double d = 0;
            const char* begin = t.data();
            // from_chars takes no leading plus, so it is stepped over here.
            if (!t.empty() && *begin == '+') ++begin;
            auto [end, ec] = std::from_chars(begin, t.data() + t.size(), d);
            // The whole text must be used up, which refuses "12px"; isfinite refuses "inf" and
            // "nan", which from_chars accepts.
            if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(d))
                return ctx.Fail("expected a number, got a string");
            out = d;
            return true;
        }
        default: return ctx.TypeError("a number", v);
    }
}

bool ReadString(ReadContext& ctx, std::string& out, ScalarValue& v) {
    switch (v.kind) {
        // Moves the text out of the scalar, which is why this reader takes it non-const; the
        // scalar's string must not be relied on afterwards.
        case ScalarValue::Kind::String: out = std::move(*v.string); return true;
        // Null becomes empty text for a member; when the target itself is a string, RootFrame
        // refuses null before it gets here.
        case ScalarValue::Kind::Null: out.clear(); return true;
        // The servers' mapper reads a number or boolean into a text member as its JSON text.
        case ScalarValue::Kind::Integer:
        case ScalarValue::Kind::Unsigned:
        case ScalarValue::Kind::Float:
        case ScalarValue::Kind::Bool: out = ScalarJson(v); return true;
    }
    return ctx.TypeError("a string", v);
}

bool ReadDecimal(ReadContext& ctx, Decimal& out, const ScalarValue& v) {
    std::optional<Decimal> d;
    switch (v.kind) {
        case ScalarValue::Kind::Integer: out = Decimal::FromInt64(v.integer); return true;
        // An unsigned 64-bit value has at most 20 digits and fits a Decimal, so this parse needs
        // no check of its own.
        case ScalarValue::Kind::Unsigned: d = Decimal::Parse(std::to_string(v.unsignedValue)); break;
        case ScalarValue::Kind::Float:
            d = Decimal::Parse(*v.numberText);
            if (!d) return ctx.Fail("number out of range for a decimal");
            break;
        case ScalarValue::Kind::String:
            d = Decimal::Parse(TrimSpace(*v.string));
            if (!d) return ctx.Fail("expected a decimal number, got a string");
            break;
        default: return ctx.TypeError("a decimal number", v);
    }
    out = *d;
    return true;
}

bool ReadDateTime(ReadContext& ctx, DateTime& out, const ScalarValue& v) {
    if (v.kind != ScalarValue::Kind::String) return ctx.TypeError("a date-time text", v);
    auto t = DateTime::Parse(TrimSpace(*v.string));
    if (!t) return ctx.Fail("expected a date-time text, got a string that is not one");
    out = *t;
    return true;
}

}  // namespace Platform::Json::Detail
