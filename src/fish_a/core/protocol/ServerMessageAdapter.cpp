/*
 * Finds the phrase key of a numeric code in one of two fixed tables and translates it at the time
 * of the call. The two number ranges are separate, so the message type decides which table is
 * searched. Only the logic path can come back empty, when the amount that code 7 needs is missing.
 */
#include "fish_a/core/protocol/ServerMessageAdapter.h"

#include <utility>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"

namespace Vurev {

namespace {

// Codes of the game server's own messages. Code 7 is the one whose text takes an argument, handled
// in GetMessageServerLogic.
constexpr std::pair<int64_t, const char*> kLogic[] = {
    {1, "EXCHANGE_ZUL_TO_GEM_SUCCESSED"}, {2, "EXCHANGE_GEM_TO_ZUL_SUCCESSED"}, {3, "EXCHANGE_NOT_ENOUGHT_GEM_FAIL"},
    {4, "EXCHANGE_NOT_ENOUGHT_ZUL_FAIL"}, {5, "LOCK_FEATURE"}, {6, "BLOCK_NORMAL_GAME"},
    {7, "NOT_ENOUGHT_MONEY_JOIN_GAME"}, {8, "CHECK_LOGIN_INFO"}, {9, "LOGIN_INFO_FAIL"},
    {10, "EXIST_OTHER_PLAYER_LOGIN"}, {11, "TOO_FAST_TRANSACTION_FAIL"}, {12, "NOT_ENOUGHT_MONEY_FAIL"},
    {13, "BLOCK_USER_FAIL"}, {14, "LESS_MIN_CHANGE_MONEY_ZUL_FAIL"}, {15, "DONT_EXCHANGE_WHEN_PLAYING"},
    {16, "ROOM_HAD_CLOSE"}, {17, "DONT_CREATE_BOT"}, {18, "BLOCK_BATTLE_GAME"}, {19, "CAN_NOT_JOIN_ROOM"},
    {20, "EXCHANGE_TRANSACTION_SUCCESSED"}, {21, "NOT_ENOUGHT_ENEGY_FOR_FREE_TURN"},
    {22, "EXIST_OTHER_PLAYER_IN_ACCOUNT"}, {23, "DB_EXCHANGE_TIME_OUT"}, {24, "SYSTEM_BUSY"},
};

// Result codes of the REST API. Zero has a phrase too, so a success also yields a text.
constexpr std::pair<int64_t, const char*> kApi[] = {
    {0, "SUCCESS"}, {-12130, "HAVE_PEOPLE_PLAY_CANT_PAY"}, {-10008, "INVALIDDATA"}, {-10001, "AUTHENICAL"},
    {-999, "FEATURELOCK"}, {-603, "ERRORCAPTCHA"}, {-233, "GAME_ROOM_NOT_EXIST"}, {-232, "NOT_ENOUGH_GOLD"},
    {-215, "GOLD_ACCOUNT_NOT_EXIST"}, {-99, "SYSTEMERROR"}, {-51, "NOT_ENOUGH_MOX"}, {-50, "MOX_ACCOUNT_NOT_EXIST"},
    {-48, "USERBLOCK"}, {-19925, "INCORRECT_AUTHEN_CODE"}, {-19924, "PURCHASE_MOVE_TO_INGAME"},
    {-19923, "PURCHASE_MOX_MINIMUM"}, {-19922, "PURCHASE_GOLD_MINIMUM"}, {-19921, "TRANSACTION_TOO_QUICKLY"},
};

template <size_t N>
const char* Find(const std::pair<int64_t, const char*> (&table)[N], int64_t code) {
    // The tables are in no sorted order, so each entry is compared in turn; null tells the caller
    // to fall back to the digits.
    for (const auto& [c, key] : table)
        if (c == code) return key;
    return nullptr;
}

}  // namespace

std::optional<std::string> ServerMessageAdapter::GetMessageFromServer(
    int64_t messageCode, MESSAGE_TYPE type, const Platform::Realtime::ParameterValue* argument) {
    // Every type other than the logic one is read as an API code, and the argument is then
    // ignored.
    if (type == MESSAGE_TYPE::MESSAGE_SERVER_LOGIC) return GetMessageServerLogic(messageCode, argument);
    return GetMessageServerApi(messageCode);
}

std::optional<std::string> ServerMessageAdapter::GetMessageServerLogic(
    int64_t messageCode, const Platform::Realtime::ParameterValue* argument) {
    const char* key = Find(kLogic, messageCode);
    // An unlisted code such as 25 comes back as "25", so the player still has a number to report.
    if (!key) return std::to_string(messageCode);
    std::string text = VerrinLocalization::GetTranslationText(key);
    if (messageCode == 7) {
        // A format whose placeholder takes the amount in money form.
        const int64_t* amount = argument ? argument->As<int64_t>() : nullptr;
        // Gives no text at all rather than one that still shows its raw placeholder.
        if (!amount) return std::nullopt;
        const std::string money = Utils::NumberGroupAll(*amount);
        // Replaces the three characters of the first "{0}" only; a translation without the
        // placeholder is returned unchanged.
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, money);
    }
    return text;
}

std::string ServerMessageAdapter::GetMessageServerApi(int64_t messageCode) {
    const char* key = Find(kApi, messageCode);
    return key ? VerrinLocalization::GetTranslationText(key) : std::to_string(messageCode);
}

}  // namespace Vurev
