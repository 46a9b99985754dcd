#pragma once
// A JSON value kept unread: a member whose value may be a string, a number, an object or null
// (the servers' "any JSON value"), or a list of such tokens (the arguments of a message text).
// It holds the compact JSON text of the value exactly as sent (numbers keep their digits, objects
// their member order), reads into a typed value later with Json::Read, and offers a tree view
// for walking it (include <nlohmann/json.hpp> where the tree is used).

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

class Raw {
public:
    enum class Kind { Absent, Null, Bool, Number, String, Array, Object };

    // Absent: no value at all (the key was missing); written as null.
    Raw() = default;
    // A value built in code.
    explicit Raw(const nlohmann::ordered_json& value);
    static Raw Null();
    // A value from JSON text (made compact); std::nullopt, with the reason in `error`, when the
    // text is not one JSON value.
    static std::optional<Raw> Parse(std::string_view json, std::string* error = nullptr);

    Kind GetKind() const;
    bool IsAbsent() const { return text_.empty(); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // Compact JSON text of the value; empty when absent.
    const std::string& Text() const { return text_; }
    // The value as a tree whose objects keep the order sent (null when absent). Numbers beyond
    // 64 bits become doubles here; read them through Json::Read for their exact digits.
    nlohmann::ordered_json Tree() const;
    // The value as plain text: a string without quotes or escapes, a number as sent, true or
    // false; empty for null or absent; the JSON text for an object or array.
    std::string ScalarText() const;

    friend bool operator==(const Raw&, const Raw&) = default;

    // For the reader and writer: wraps text that is already one valid JSON value (unchecked;
    // use Parse for text from outside).
    static Raw FromValidText(std::string text) {
        Raw r;
        r.text_ = std::move(text);
        return r;
    }

private:
    std::string text_;
};

}  // namespace Platform::Json
