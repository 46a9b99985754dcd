#pragma once
// RestQuery: the query text of a REST operation, built key by key with each key written exactly as
// its service spells it, separator and "=" included ("?currencyID=", "&BetType=", "/?page=").
// Integers go in as decimal digits. Texts are percent-encoded as UTF-8 (every byte except letters,
// digits and "-._~"), so a value such as a nickname with "&" or "#" stays one value and cannot
// change the request; servers decode it back to the text the player typed.
//
//     RestQuery().Add("?currencyID=", 1).Add("&nickName=", nick).Text()

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

class RestQuery {
public:
    template <std::integral Int>
    requires(!std::same_as<Int, bool>) RestQuery& Add(std::string_view key, Int value) {
        text_ += key;
        text_ += std::to_string(value);
        return *this;
    }
    RestQuery& Add(std::string_view key, std::string_view value);
    // Text that belongs to the request's own shape (a fixed key and value such as "&onlyNew=true"),
    // appended as it stands.
    RestQuery& Fixed(std::string_view text);

    const std::string& Text() const { return text_; }
    operator std::string() const { return text_; }

    static std::string Escape(std::string_view value);

private:
    std::string text_;
};
