#pragma once
// How the hub clients carry the portal's wire records. A hub argument or result that is a record
// (declared with PORTAL_JSON_FIELDS and friends) goes through the portal's JSON mapper: received
// values are written back to JSON text and read with Json::Read (keys matched exactly, then
// ignoring letter case; missing keys keep defaults), and records sent are written by the mapper
// (64-bit numbers exact). A raw value (Json::Raw) is kept as the text of the token.
//
// Include this header before registering handlers or making calls that name record types.

#include <string>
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
    static Json ToJson(const T& value) { return ParseJson(Platform::Json::Write(value)); }
};

template <>
struct JsonConverter<Platform::Json::Raw> {
    static Platform::Json::Raw FromJson(const Json& j) {
        auto raw = Platform::Json::Raw::Parse(DumpJson(j));
        return raw ? std::move(*raw) : Platform::Json::Raw::Null();
    }
    static Json ToJson(const Platform::Json::Raw& raw) {
        return raw.IsAbsent() ? Json(nullptr) : ParseJson(raw.Text());
    }
};

}  // namespace Platform::SignalR
