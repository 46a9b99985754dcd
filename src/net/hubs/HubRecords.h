#pragma once
// How the hub clients carry the portal's wire records. A hub argument or result that is a record
// (declared with PORTAL_JSON_FIELDS and friends) goes through the portal's JSON mapper: a received
// argument is read with Json::Read from the text it arrived in, so numbers keep their digits (a
// value without its text, such as a result, is written back to JSON text first); keys match
// exactly, then ignoring letter case; missing keys keep defaults. Records sent are written by the
// mapper (64-bit numbers exact). A raw value (Json::Raw) is kept as the text of the token.
//
// Include this header before registering handlers or making calls that name record types.

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/Json.h"
#include "platform/json/Raw.h"
#include "platform/signalr/JsonConvert.h"

namespace Platform::SignalR {

template <class T>
struct JsonConverter<T, std::enable_if_t<Platform::Json::Record<T>>> {
    static T FromJson(const Json& j) {
        if (j.is_null()) return T{};
        if (!j.is_object()) throw ConversionError(std::string("expected a record, got ") + JsonKindName(j));
        std::string error;
        auto value = Platform::Json::Read<T>(DumpJson(j), &error);
        if (!value) throw ConversionError(error);
        return std::move(*value);
    }
    // The same from the received text, which keeps every number's digits.
    static T FromText(std::string_view text) {
        if (text == "null") return T{};
        if (text.empty() || text.front() != '{') throw ConversionError("expected a record");
        std::string error;
        auto value = Platform::Json::Read<T>(text, &error);
        if (!value) throw ConversionError(error);
        return std::move(*value);
    }
    static Json ToJson(const T& value) { return ParseJson(Platform::Json::Write(value)); }
};

template <>
struct JsonConverter<Platform::Json::Raw> {
    static Platform::Json::Raw FromJson(const Json& j) {
        auto raw = Platform::Json::Raw::Parse(DumpJson(j));
        return raw ? std::move(*raw) : Platform::Json::Raw::Null();
    }
    static Platform::Json::Raw FromText(std::string_view text) {
        auto raw = Platform::Json::Raw::Parse(text);
        return raw ? std::move(*raw) : Platform::Json::Raw::Null();
    }
    static Json ToJson(const Platform::Json::Raw& raw) {
        return raw.IsAbsent() ? Json(nullptr) : ParseJson(raw.Text());
    }
};

}  // namespace Platform::SignalR
