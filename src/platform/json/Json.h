#pragma once
// Wire records that read and write themselves as JSON.
//
// Declaring a record: list its members once, inside the struct.
//
//     struct AccountModel {
//         int32_t AccountID = 0;
//         std::optional<std::string> Nickname;   // absent text: JSON null both ways
//         int64_t GoldBalance = 0;
//         Json::DateTime LastChange;              // ISO 8601 text
//         ESecurityType SecurityStatus = ESecurityType::NONE;
//         PORTAL_JSON_FIELDS(AccountID, Nickname, GoldBalance, LastChange, SecurityStatus)
//     };
//
//     template <class T>
//     struct ClientMessage {                       // members with keys of their own
//         ClientMessageCode Code{};
//         T Data{};
//         std::string Message;
//         std::vector<Json::Raw> Prms;
//         PORTAL_JSON_KEYED(("c", Code), ("d", Data), ("m", Message), ("p", Prms))
//     };
//
//     struct SedieRoom : Room { int32_t Gates = 0; PORTAL_JSON_DERIVED(Room, Gates) };
//
// A member named like its own type needs the type qualified, `Net::DomainConfig DomainConfig;`
// (C++ forbids the unqualified form). PORTAL_JSON_FIELDS takes up to 340 members.
//
// Reading rules: a key fills the member of exactly that name, else the first member whose name
// matches ignoring letter case; unknown keys are skipped; a missing key leaves the member as it
// was (its default). Nested records are filled in place; a map is filled key by key over what it
// holds (a key in the text replaces that entry whole); a list is replaced.
//
// Member types: bool; integers of every width, read exactly (never through a double; a number
// outside the member's range is an error, not a wrap; a string holding an integer is accepted,
// as the servers' mapper does); float and double; std::string (null reads as empty; a number is
// read as its text); Json::Decimal (digits and scale as sent); Json::DateTime; enumerations as
// their declared integers, and by name when the enumeration has PORTAL_JSON_ENUM_NAMES;
// std::optional (null or a value); std::vector; std::map, std::unordered_map and Json::OrderedMap
// (the order sent) with text, integer or enumeration keys; Json::Raw for a value that may be
// anything (kept unread); nested records. A member or top-level null clears lists and maps and
// resets records; null where a number, boolean, decimal or date is expected is an error.
//
// A record may define `void PortalJsonBeforeRead(const Json::Raw& object)` to look at the whole
// object before its members are read (for defaults that depend on a member's presence).
//
// Reading never throws: wrong kinds of values, numbers out of range, nesting deeper than
// ReadOptions::maxDepth, invalid UTF-8 and truncated or trailing text give an error text naming
// the place ("at $.d.Players[2].Balance: number out of range for a 64-bit integer"); values of
// the input are never echoed in it (member names and map keys may be, as part of the place).
// Callers log it and keep their state: ReadInto changes nothing on failure.
//
// Reading and writing keep no shared state beyond each record type's key table, built once on
// first use, so they may run on any thread.
//
// Writing: members in declaration order under their keys, absent optionals and raw values as
// null, enumerations as numbers, dates as ISO 8601 text, decimals with their scale. With
// WriteOptions::asciiOnly the text is pure ASCII (\u escapes with lower-case hex digits). The
// REST POST body encoder is Json::WriteRestBody (RestBody.h).

#include "platform/json/ValueIO.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

struct WriteOptions {
    bool asciiOnly = false;
};

namespace Detail {
template <class T>
ReadResult ReadValue(std::string_view text, T& target, const ReadOptions& options) {
    try {
        ReadContext ctx(options);
        ctx.Push<RootFrame<T>>(&target);
        return ctx.Run(text);
    } catch (const std::exception& e) {
        return ReadResult(std::string("JSON reading failed: ") + e.what());
    }
}
}  // namespace Detail

// Reads `text` over `out` (members the text lacks keep their values). On failure `out` is left
// as it was and the result carries the error text.
template <class T>
ReadResult ReadInto(std::string_view text, T& out, const ReadOptions& options = {}) {
    try {
        T copy = out;
        ReadResult r = Detail::ReadValue(text, copy, options);
        if (r) out = std::move(copy);
        return r;
    } catch (const std::exception& e) {
        return ReadResult(std::string("JSON reading failed: ") + e.what());
    }
}

// Reads a fresh T from `text`; std::nullopt on failure, with the reason in `error`.
template <class T>
std::optional<T> Read(std::string_view text, std::string* error = nullptr,
                      const ReadOptions& options = {}) {
    ReadResult r;
    try {
        std::optional<T> value(std::in_place);
        r = Detail::ReadValue(text, *value, options);
        if (r) return value;
    } catch (const std::exception& e) {
        r = ReadResult(std::string("JSON reading failed: ") + e.what());
    }
    if (error) *error = r.Error();
    return std::nullopt;
}

// The same from a raw value kept by an earlier read; an absent value is an error.
template <class T>
ReadResult ReadInto(const Raw& raw, T& out, const ReadOptions& options = {}) {
    if (raw.IsAbsent()) return ReadResult("no value to read");
    return ReadInto(std::string_view(raw.Text()), out, options);
}

template <class T>
std::optional<T> Read(const Raw& raw, std::string* error = nullptr,
                      const ReadOptions& options = {}) {
    if (raw.IsAbsent()) {
        if (error) *error = "no value to read";
        return std::nullopt;
    }
    return Read<T>(std::string_view(raw.Text()), error, options);
}

// Appends `value` to a writer that is composing a larger text.
template <class T>
void WriteTo(Writer& writer, const T& value) {
    Detail::ValueIO<T>::Write(writer, value);
}

template <class T>
std::string Write(const T& value, const WriteOptions& options = {}) {
    Writer writer(options.asciiOnly ? Writer::Escaping::Ascii : Writer::Escaping::Utf8);
    WriteTo(writer, value);
    return writer.Take();
}

// The value as a raw token (for building argument lists in code).
template <class T>
Raw ToRaw(const T& value) {
    return Raw::FromValidText(Write(value));
}

}  // namespace Platform::Json
