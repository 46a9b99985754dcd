#pragma once
// AccountModel: the signed-in player's account (ids, names, avatar, contact data, security status,
// VIP level and points, the two balances and the default currency). The app core keeps the last
// fetch whole; game screens write the balances an answer returns into GoldBalance and
// CoinBalance until the next fetch. Serialised with every field under its own name (absent texts
// as null), as fish game A's login expects it.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

// Which contact means are confirmed: a list of combinations, not a set of bits.
enum class ESecurityType : int32_t {
    NONE = 0,
    CONFIRM_MOBILE = 1,
    CONFIRM_EMAIL = 2,
    CONFIRM_TAVLO = 3,
    CONFIRM_EMAIL_AND_MOBILE = 4,
    CONFIRM_TAVLO_AND_MOBILE = 5,
    CONFIRM_TAVLO_AND_EMAIL = 6,
    CONFIRM_ALL = 7,
};
PORTAL_JSON_ENUM_NAMES(ESecurityType, NONE, CONFIRM_MOBILE, CONFIRM_EMAIL, CONFIRM_TAVLO, CONFIRM_EMAIL_AND_MOBILE,
                       CONFIRM_TAVLO_AND_MOBILE, CONFIRM_TAVLO_AND_EMAIL, CONFIRM_ALL)

// E-mail is confirmed for 2, 4, 6 and 7; the mobile for 1, 4, 5 and 7; the authenticator app for
// 3, 5, 6 and 7.
inline bool IsEmailConfirmed(ESecurityType s) {
    return s == ESecurityType::CONFIRM_EMAIL || s == ESecurityType::CONFIRM_EMAIL_AND_MOBILE ||
           s == ESecurityType::CONFIRM_TAVLO_AND_EMAIL || s == ESecurityType::CONFIRM_ALL;
}
inline bool IsMobileConfirmed(ESecurityType s) {
    return s == ESecurityType::CONFIRM_MOBILE || s == ESecurityType::CONFIRM_EMAIL_AND_MOBILE ||
           s == ESecurityType::CONFIRM_TAVLO_AND_MOBILE || s == ESecurityType::CONFIRM_ALL;
}
inline bool IsTavloConfirmed(ESecurityType s) {
    return s == ESecurityType::CONFIRM_TAVLO || s == ESecurityType::CONFIRM_TAVLO_AND_MOBILE ||
           s == ESecurityType::CONFIRM_TAVLO_AND_EMAIL || s == ESecurityType::CONFIRM_ALL;
}

struct AccountModel {
    int32_t AccountID = 0;
    std::optional<std::string> Username;
    std::optional<std::string> Nickname;
    std::optional<std::string> Avatar;  // the avatar number in decimal
    std::optional<std::string> Email;
    std::optional<std::string> Passport;
    std::optional<std::string> Mobile;
    std::optional<std::string> Tavlo;
    int32_t ConfirmStatus = 0;
    ESecurityType SecurityStatus = ESecurityType::NONE;
    Platform::Json::DateTime LastChange;
    int32_t SourceID = 0;
    std::optional<std::string> ClientIP;
    int32_t PortalID = 0;
    int32_t VIPLevel = 0;
    int64_t VIPPoint = 0;
    int64_t VPMin = 0;
    int64_t VPMax = 0;
    int64_t GoldBalance = 0;
    int64_t CoinBalance = 0;
    int32_t CurrencyID = 0;

    PORTAL_JSON_FIELDS(AccountID, Username, Nickname, Avatar, Email, Passport, Mobile, Tavlo, ConfirmStatus,
                       SecurityStatus, LastChange, SourceID, ClientIP, PortalID, VIPLevel, VIPPoint, VPMin, VPMax,
                       GoldBalance, CoinBalance, CurrencyID)

    // The player key of the tables and fish game A: AccountID, ":", PortalID.
    std::string PlayerKey() const { return std::to_string(AccountID) + ":" + std::to_string(PortalID); }
    // The avatar picture's index: Avatar read as a decimal number, 0 when absent or not a number.
    int AvatarIndex() const;
};
