/*
 * Runs the checks of the password forms in a fixed order and returns the phrase key of the first
 * one that fails, or nothing when all pass. It keeps no state.
 */
#include "account/PasswordRules.h"

#include "platform/engine/ui/Text.h"

std::optional<std::string> PasswordRules::Missing(std::initializer_list<std::string_view> fields) {
    // Only a zero-length field counts as missing; one holding a single space passes.
    for (std::string_view f : fields)
        if (f.empty()) return "me-999000";
    return std::nullopt;
}

std::optional<std::string> PasswordRules::Reset(std::initializer_list<std::string_view> fields,
                                                std::string_view password, std::string_view repeated) {
    if (auto missing = Missing(fields)) return missing;
    if (password != repeated) return "auth22";
    return std::nullopt;
}

std::optional<std::string> PasswordRules::Change(std::string_view oldPassword, std::string_view newPassword,
                                                 std::string_view repeated, std::string_view captcha) {
    // Presence goes first, so an empty old password gives "me-999000" and not the length refusal
    // "pr33".
    if (auto missing = Missing({oldPassword, newPassword, repeated, captcha})) return missing;
    if (!LengthFits(oldPassword)) return "pr33";
    if (!LengthFits(newPassword)) return "pr34";
    if (newPassword != repeated) return "pr35";
    return std::nullopt;
}

bool PasswordRules::LengthFits(std::string_view password) {
    const size_t n = Platform::Utf8Length(std::string(password));
    // Both ends count: 6 and 18 characters pass, 5 and 19 do not. Six letters of three bytes each
    // are 18 bytes but measure as 6.
    return n >= MinLength && n <= MaxLength;
}
