#pragma once
// Conversion between hub arguments and C++ values. Hub methods carry positional JSON arguments;
// handlers and results name the C++ types they want, and these converters turn one into the other.
//
// Built in: 8- to 64-bit integers (exact: a 64-bit id never passes through a double; a value out
// of range is an error), bool, floating point, text, enums (as their numbers), std::vector<T>,
// std::optional<T> (JSON null becomes "absent") and nlohmann::json itself (the raw token).
// A record plugs in by specialising JsonConverter<T>; without a specialisation nlohmann's own
// adl_serializer (from_json/to_json found by ADL) is used. A JSON null for a text, list or record
// that is not wrapped in std::optional gives the type's default value.
//
// Conversion errors are thrown as ConversionError inside the hub clients, which catch them and
// end only the one delivery or result.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::SignalR {

using Json = nlohmann::ordered_json;

class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of a JSON value's kind, for error texts.
inline const char* JsonKindName(const Json& j) { return j.type_name(); }

template <class T, class Enable = void>
struct JsonConverter {
    static T FromJson(const Json& j) {
        if constexpr (std::is_default_constructible_v<T>)
            if (j.is_null()) return T{};
        try {
            return j.template get<T>();
        } catch (const nlohmann::ordered_json::exception& e) {
            throw ConversionError(e.what());
        }
    }
    static Json ToJson(const T& value) { return Json(value); }
};

template <class T>
T FromJson(const Json& j) {
    return JsonConverter<std::remove_cvref_t<T>>::FromJson(j);
}

template <class T>
Json ToJson(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view> ||
                  std::is_same_v<std::decay_t<U>, const char*> || std::is_same_v<std::decay_t<U>, char*>) {
        return Json(std::string(std::string_view(value)));
    } else {
        return JsonConverter<U>::ToJson(value);
    }
}

template <>
struct JsonConverter<Json> {
    static Json FromJson(const Json& j) { return j; }
    static Json ToJson(const Json& j) { return j; }
};

template <>
struct JsonConverter<bool> {
    static bool FromJson(const Json& j) {
        if (!j.is_boolean()) throw ConversionError(std::string("expected a bool, got ") + JsonKindName(j));
        return j.get<bool>();
    }
    static Json ToJson(bool v) { return Json(v); }
};

template <class T>
struct JsonConverter<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T FromJson(const Json& j) {
        if (j.is_number_unsigned()) {
            const uint64_t v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) throw OutOfRange(j);
            return static_cast<T>(v);
        }
        if (j.is_number_integer()) {
            const int64_t v = j.get<int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    throw OutOfRange(j);
            } else {
                if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    throw OutOfRange(j);
            }
            return static_cast<T>(v);
        }
        if (j.is_number_float()) {
            // Some servers write whole numbers as 5.0; accept those only where a double is exact.
            const double d = j.get<double>();
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0) {
                const auto v = static_cast<int64_t>(d);
                return JsonConverter<T>::FromJson(Json(v));
            }
            throw ConversionError("expected an integer, got " + j.dump());
        }
        throw ConversionError(std::string("expected an integer, got ") + JsonKindName(j));
    }
    static Json ToJson(T v) {
        if constexpr (std::is_signed_v<T>) return Json(static_cast<int64_t>(v));
        else return Json(static_cast<uint64_t>(v));
    }

private:
    static ConversionError OutOfRange(const Json& j) {
        return ConversionError("integer " + j.dump() + " is out of range");
    }
};

template <class T>
struct JsonConverter<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T FromJson(const Json& j) {
        if (!j.is_number()) throw ConversionError(std::string("expected a number, got ") + JsonKindName(j));
        return j.get<T>();
    }
    static Json ToJson(T v) { return Json(v); }
};

template <class T>
struct JsonConverter<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static T FromJson(const Json& j) { return static_cast<T>(JsonConverter<Underlying>::FromJson(j)); }
    static Json ToJson(T v) { return JsonConverter<Underlying>::ToJson(static_cast<Underlying>(v)); }
};

template <>
struct JsonConverter<std::string> {
    static std::string FromJson(const Json& j) {
        if (j.is_null()) return {};
        if (!j.is_string()) throw ConversionError(std::string("expected a text, got ") + JsonKindName(j));
        return j.get<std::string>();
    }
    static Json ToJson(const std::string& v) { return Json(v); }
};

// A converter that can also read a value from its received text (records, whose numbers then
// keep their digits); the argument conversion prefers it when the text is at hand.
template <class T>
concept ReadsText = requires(std::string_view text) { JsonConverter<T>::FromText(text); };

template <class T>
struct JsonConverter<std::optional<T>> {
    static std::optional<T> FromJson(const Json& j) {
        if (j.is_null()) return std::nullopt;
        return JsonConverter<T>::FromJson(j);
    }
    static std::optional<T> FromText(std::string_view text)
        requires ReadsText<T>
    {
        if (text == "null") return std::nullopt;
        return JsonConverter<T>::FromText(text);
    }
    static Json ToJson(const std::optional<T>& v) { return v ? ToJsonValue(*v) : Json(nullptr); }

private:
    static Json ToJsonValue(const T& v) { return ::Platform::SignalR::ToJson(v); }
};

template <class T>
struct JsonConverter<std::vector<T>> {
    static std::vector<T> FromJson(const Json& j) {
        if (j.is_null()) return {};
        if (!j.is_array()) throw ConversionError(std::string("expected a list, got ") + JsonKindName(j));
        std::vector<T> out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                out.push_back(JsonConverter<T>::FromJson(j[i]));
            } catch (const ConversionError& e) {
                throw ConversionError("element " + std::to_string(i) + ": " + e.what());
            }
        }
        return out;
    }
    static Json ToJson(const std::vector<T>& v) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(::Platform::SignalR::ToJson(e));
        return out;
    }
};

// The positional arguments of a hub call: Arguments(accountId, "text", list) -> a JSON array.
template <class... A>
Json Arguments(const A&... args) {
    Json out = Json::array();
    (out.push_back(ToJson(args)), ...);
    return out;
}

// What a typed handler does with a message that carries fewer arguments than it declares.
enum class MissingArguments {
    Refuse,  // a conversion error: the delivery ends
    AsNull,  // each missing position converts from JSON null (zero, empty or absent)
};

namespace detail {
template <class Tuple, size_t... I>
Tuple ConvertArguments(const Json& args, MissingArguments missing, const std::vector<std::string>* texts,
                       std::index_sequence<I...>) {
    static const Json null;
    (void)args;
    (void)missing;
    (void)texts;
    [[maybe_unused]] auto one = [&](size_t i) -> const Json& {
        if (i < args.size()) return args[i];
        if (missing == MissingArguments::AsNull) return null;
        throw ConversionError("argument " + std::to_string(i) + " is missing (" + std::to_string(args.size()) +
                              " given)");
    };
    [[maybe_unused]] auto convert = [&]<class T>(size_t i, std::type_identity<T>) -> T {
        const Json& j = one(i);
        try {
            if constexpr (ReadsText<T>)
                if (texts && texts->size() == args.size() && i < texts->size())
                    return JsonConverter<T>::FromText((*texts)[i]);
            return JsonConverter<T>::FromJson(j);
        } catch (const ConversionError& e) {
            throw ConversionError("argument " + std::to_string(i) + ": " + e.what());
        }
    };
    return Tuple{convert(I, std::type_identity<std::tuple_element_t<I, Tuple>>{})...};
}
}  // namespace detail

// Converts the positional arguments `args` (a JSON array) to the types A...; throws ConversionError.
// `texts`, when given, holds each argument's received text for the converters that read text.
template <class... A>
std::tuple<A...> ConvertArguments(const Json& args, MissingArguments missing,
                                  const std::vector<std::string>* texts = nullptr) {
    if (!args.is_array()) throw ConversionError("the arguments are not a list");
    return detail::ConvertArguments<std::tuple<A...>>(args, missing, texts, std::index_sequence_for<A...>{});
}

// Serialises a JSON value for the wire, appended to `out` without a text of its own. Text that is
// not valid UTF-8 is replaced rather than failing the whole message.
inline void AppendJson(std::string& out, const Json& j) {
    nlohmann::detail::serializer<Json> writer(nlohmann::detail::output_adapter<char>(out), ' ', Json::error_handler_t::replace);
    writer.dump(j, false, false, 0);
}
inline std::string DumpJson(const Json& j) {
    std::string out;
    AppendJson(out, j);
    return out;
}

// Parses untrusted JSON text without throwing; a discarded value on error. Nesting deeper than
// `maxDepth` is refused, so hostile input cannot exhaust the stack of later recursive walks.
Json ParseJson(std::string_view text, int maxDepth = 64);

}  // namespace Platform::SignalR
