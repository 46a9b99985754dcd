#pragma once
// PasswordRules: the checks the password forms make before they ask the server, each giving the
// phrase key of its refusal (none: the request goes). Lengths count characters (code points), so
// a Vietnamese password is measured as the player typed it. The reset forms check presence and
// equality only; the server judges the rest.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class PasswordRules {
public:
    static constexpr size_t MinLength = 6, MaxLength = 18;

    // "me-999000" when any of `fields` is empty.
    static std::optional<std::string> Missing(std::initializer_list<std::string_view> fields);
    // Presence of `fields`, then "auth22" when the two passwords differ (letter case counts).
    static std::optional<std::string> Reset(std::initializer_list<std::string_view> fields, std::string_view password,
                                            std::string_view repeated);
    // Presence, the old password's length ("pr33"), the new one's ("pr34"), then equality ("pr35").
    static std::optional<std::string> Change(std::string_view oldPassword, std::string_view newPassword,
                                             std::string_view repeated, std::string_view captcha);
    static bool LengthFits(std::string_view password);
};
