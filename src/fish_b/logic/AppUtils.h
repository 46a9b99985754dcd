#pragma once
// AppUtils: the game's static helpers: the check of every REST answer and the texts of the
// server's error codes, the feature gate, money, name and time formats, the VIP name and the
// platform code, and the fixed per-seat and per-fish-type tables. No state; main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fish_b/logic/Codes.h"
#include "fish_b/logic/ResponseData.h"
#include "platform/engine/core/Math.h"

namespace Vantora {

// The server's error codes (declared values).
enum class EErrorCode : int32_t {
    SUCCESS = 0,
    TRANSACTION_EXCHANGE_FAIL = 1,
    EXCHANGE_MONEY_FAIL = 2,
    EXCHANGE_NEED_MINIMUM_GOLD = 3,
    FEATURE_HAS_LOCK = 4,
    LOG_SHOOTING = 5,
    LOG_DEAD_FISH = 6,
    REPAY = 7,
    REWARD_JACKPOT = 8,
    LOSE_GOD_OF_WEALTH = 9,
    WIN_GOD_OF_WEALTH = 10,
    YOU_CAN_NOT_JOIN_ROOM = 11,
    YOU_NOT_ENOUGH_PLAY_MINIGAME = 12,
    YOU_NOT_ENOUGH_BET_FOR_MINIGAME = 13,
    ACCOUNT_HAD_LOGIN_IN_ANOTHER_DEVICE = 14,
    CHECK_INFO_LOGIN = 15,
    HAD_PROBLEM_ABOUT_INFO_LOGIN = 16,
    EXCHANGE_TRANSACTION_VERY_FAST = 17,
    HAD_OTHER_PLAYER_PLAYING_YOUR_ACCOUNT = 18,
    YOU_CAN_NOT_EXCHANGE_WHEN_PLAYING = 19,
    YOU_NEED_EXCHANGE_MINIMUM_OUT_MONEY = 20,
    YOU_ENOUGHT_MONEY_TO_EXCHANGE = 21,
    YOU_ENOUGHT_TIME_BETWEEN_TRANSACTION = 22,
    NOT_ENOUGHT_INGAME_MONEY = 23,
    HAVE_PROBLEM_IN_SYSTEM_TRY_TO_LOGIN = 24,
    NOT_ENOUGHT_OUTGAME_MONEY = 25,
    BLOCK_USER = 26,
    REWARD_ELECTRIC_FISH = 27,
    USERBLOCK = -48,
    QEB_ACCOUNT_NOT_EXIST = -50,
    NOT_ENOUGH_QEB = -51,
    SYSTEMERROR = -99,
    GOLD_ACCOUNT_NOT_EXIST = -215,
    NOT_ENOUGH_GOLD = -232,
    ERRORCAPTCHA = -603,
    FEATURELOCK = -999,
    AUTHENICAL = -10001,
    INVALIDDATA = -10008,
    INCORRECT_CAPTCHA_CODE = -19925,
    NOT_ALLOW_EDIT = -19926,
    USER_ONLINE = -19927,
    NO_DATA = -99999,
};

class AppUtils {
public:
    // True when the answer's body can be used; otherwise false, after at most one command popup
    // (only when `showError`).
    static bool CheckErrorFromServerApi(const ResponseData& answer, COMMAND_SERVER command, bool showError);
    // The localised text of a code; a code without a text gives its member name or its number.
    static std::string GetErrorMessage(int64_t code);
    // The member name of a code, or its decimal number.
    static std::string ErrorName(int64_t code);
    // True only for OPEN; the other values show their popup (none for unknown numbers).
    static bool CheckFunction(EGameFeatureClient value);
    static std::string GetVipName(int32_t level);
    static constexpr int32_t GetPlatformId() { return 3; }
    // The engine's debug log, only while CONFIG::isShowDebug is set.
    static void DebugLog(std::string_view text);

    // A name of `length` characters (code points) or more becomes its first 7 and "...".
    static std::string FormatUsername(std::string_view name, int length);

    static std::string FormatMoney(int64_t amount, bool longFormat, bool negative);
    static std::string FormatMoneyInfo(int64_t amount, bool longFormat, bool negative);
    static std::string FormatMoney2(int64_t amount, bool longFormat, bool negative);
    static std::string FormatMoney3(int64_t amount, bool longFormat, bool negative);
    static std::string FormatMoneyEffect(int64_t amount, bool longFormat, bool negative);
    // Digits grouped by "." in threes, "-" in front of a negative amount; locale-independent.
    static std::string FormatMoney4(int64_t amount);
    static std::string FormatExp(int32_t current, int32_t total);
    static std::string FormatTurn(int32_t current, int32_t total);
    static std::string FormatTime(int32_t seconds);
    static std::string FormatTime_1(int32_t seconds);
    // 0001-01-01 00:00 plus `milliseconds` in the wire form "dd/MM/yyyy HH:mm:ss.ffff".
    static std::string GetFormatTime(double milliseconds);

    static Platform::Vector3 GetActorInfoLocalPositionBySittingId(int32_t sittingId);
    static Platform::Vector3 GetGunLocalPositionBySittingId(int32_t sittingId);
    static Platform::Vector3 GetActorInfoLocalScaleBySittingId(int32_t sittingId);
    // A seat table's design place turned for the own seat `mirrorSeat` (SlicePosition), where
    // the seat's panel or gun stands in this client's frame.
    static Platform::Vector2 PlaceForSeat(Platform::Vector3 design, int32_t mirrorSeat);
    // `text` without the rich-text tags the engine would read (b, i, color, size, material,
    // quad, opening or closing), everything else kept as it stands: outside text shown in a
    // rich text styles nothing of its own.
    static std::string StripRichTags(std::string text);
    // The number n of the fish template "FishPrefab<n>" of a fish type; the jackpot fish's own
    // view is GetFishJackpot.
    static int GetFishPrefabByFishType(int32_t fishType);
    static constexpr int GetFishJackpot() { return 19; }
    static std::vector<float> BaseSpeedAnimationFish(int32_t fishType);
    static std::vector<float> BaseSpeedAnimationFishDie(int32_t fishType);
    static Platform::Vector3 GetPositionLockIconByFishType(int32_t fishType);
};

}  // namespace Vantora
