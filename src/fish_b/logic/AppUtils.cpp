/*
 * Turns server answers, amounts, seat ids and fish types into what the screens need: popups, short
 * texts, positions and animation speeds. An answer goes through CheckErrorFromServerApi, which
 * finds the refusal code in kErrors and its text in VerrinLocalization, then raises a popup
 * through UIManager. The money formats share a few digit helpers and differ in sign, suffix and
 * the point where they shorten. Seats and fish types are looked up in fixed tables with a fallback
 * row, so an unknown id still gets a usable value.
 */
#include "fish_b/logic/AppUtils.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/RichTextMarkup.h"
#include "core/VerrinLocalization.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/SlicePosition.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

// `name` is both the fallback text and the tail of the localization key, so renaming a row changes
// which translation is looked up.
struct ErrorRow {
    int64_t code;
    const char* name;
    const char* key;  // null: "VTR_" + name; "" : no text
};

// Searched from the top, with the first matching code winning. Codes 1 and 21 borrow the text of
// another key instead of using their own name.
constexpr ErrorRow kErrors[] = {
    {0, "SUCCESS", nullptr},
    {1, "TRANSACTION_EXCHANGE_FAIL", "VTR_TIMEOUT_DISCONNECT"},
    {2, "EXCHANGE_MONEY_FAIL", nullptr},
    {3, "EXCHANGE_NEED_MINIMUM_GOLD", nullptr},
    {4, "FEATURE_HAS_LOCK", nullptr},
    {5, "LOG_SHOOTING", nullptr},
    {6, "LOG_DEAD_FISH", nullptr},
    {7, "REPAY", nullptr},
    {8, "REWARD_JACKPOT", nullptr},
    {9, "LOSE_GOD_OF_WEALTH", nullptr},
    {10, "WIN_GOD_OF_WEALTH", nullptr},
    {11, "YOU_CAN_NOT_JOIN_ROOM", nullptr},
    {12, "YOU_NOT_ENOUGH_PLAY_MINIGAME", nullptr},
    {13, "YOU_NOT_ENOUGH_BET_FOR_MINIGAME", nullptr},
    {14, "ACCOUNT_HAD_LOGIN_IN_ANOTHER_DEVICE", nullptr},
    {15, "CHECK_INFO_LOGIN", nullptr},
    {16, "HAD_PROBLEM_ABOUT_INFO_LOGIN", nullptr},
    {17, "EXCHANGE_TRANSACTION_VERY_FAST", nullptr},
    {18, "HAD_OTHER_PLAYER_PLAYING_YOUR_ACCOUNT", nullptr},
    {19, "YOU_CAN_NOT_EXCHANGE_WHEN_PLAYING", nullptr},
    {20, "YOU_NEED_EXCHANGE_MINIMUM_OUT_MONEY", nullptr},
    {21, "YOU_ENOUGHT_MONEY_TO_EXCHANGE", "VTR_YOU_NEED_EXCHANGE_MINIMUM_OUT_MONEY"},
    {22, "YOU_ENOUGHT_TIME_BETWEEN_TRANSACTION", nullptr},
    {23, "NOT_ENOUGHT_INGAME_MONEY", nullptr},
    {24, "HAVE_PROBLEM_IN_SYSTEM_TRY_TO_LOGIN", nullptr},
    {25, "NOT_ENOUGHT_OUTGAME_MONEY", nullptr},
    {26, "BLOCK_USER", nullptr},
    {27, "REWARD_ELECTRIC_FISH", nullptr},
    {-48, "USERBLOCK", nullptr},
    {-50, "QEB_ACCOUNT_NOT_EXIST", nullptr},
    {-51, "NOT_ENOUGH_QEB", nullptr},
    {-99, "SYSTEMERROR", nullptr},
    {-215, "GOLD_ACCOUNT_NOT_EXIST", nullptr},
    {-232, "NOT_ENOUGH_GOLD", nullptr},
    {-603, "ERRORCAPTCHA", nullptr},
    {-999, "FEATURELOCK", nullptr},
    {-10001, "AUTHENICAL", nullptr},
    {-10008, "INVALIDDATA", nullptr},
    {-19925, "INCORRECT_CAPTCHA_CODE", nullptr},
    {-19926, "NOT_ALLOW_EDIT", nullptr},
    {-19927, "USER_ONLINE", nullptr},
    {-99999, "NO_DATA", ""},
};

const ErrorRow* FindError(int64_t code) {
    for (const auto& row : kErrors)
        if (row.code == code) return &row;
    return nullptr;
}

std::string Text(const char* key) { return VerrinLocalization::GetTranslationText(key); }

// Takes the show flag itself so that callers can pass showError straight through. Without a popup
// panel the message is dropped.
void Popup(bool show, const std::string& text, COMMAND_SERVER command) {
    if (!show) return;
    if (IPopupPanel* popups = UIManager::PopupPanel()) popups->ShowCommandPopup(text, command, POPUP_LEVEL_PRIORITY::NONE);
}

// Digits of |amount| with `separator` between groups of three, "-" in front when negative.
std::string Grouped(int64_t amount, char separator) {
    const bool minus = amount < 0;
    // Negated as unsigned, because the lowest int64_t has no positive counterpart and negating it
    // as signed would overflow.
    uint64_t value = minus ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    std::string digits = std::to_string(value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in when the digits left are a multiple of three. For 1234567 that
        // happens with 6 and with 3 left, giving 1,234,567; the test on i keeps one from leading
        // the text.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return minus ? "-" + out : out;
}

// The "#,###" pattern: groups separated by ",", and an empty text for 0.
std::string Pattern(int64_t amount) { return amount == 0 ? std::string() : Grouped(amount, ','); }

// Millions with one cut decimal digit: 1,250,000 -> "1,2"; 1,050,000 -> "1".
std::string Millions(int64_t amount) {
    std::string out = std::to_string(amount / 1000000);
    // A smaller rest would print as ",0", so it is left out.
    if (int64_t rest = amount % 1000000; rest >= 100000) out += "," + std::to_string(rest / 100000);
    return out;
}

// The same cut for thousands, without rounding: 12,345 gives "12,3" and 12,050 gives "12".
std::string Thousands(int64_t amount) {
    std::string out = std::to_string(amount / 1000);
    if (int64_t rest = amount % 1000; rest >= 100) out += "," + std::to_string(rest / 100);
    return out;
}

// The shared shape of four money formats: `zero` for 0 (also for a clamped negative amount),
// the grouped form below a million (and for every negative amount), the millions form from a
// million when short.
std::string Money(int64_t amount, bool longFormat, bool negative, const std::string& zero, const std::string& suffix) {
    // `negative` asks for negative amounts to be shown as zero; it does not allow them.
    if (negative && amount < 0) amount = 0;
    if (amount == 0) return zero;
    // With the suffix " $", 2,500,000 becomes "2,5M $" in the short form and "2,500,000 $" in the
    // long one.
    if (amount < 1000000 || longFormat) return Pattern(amount) + suffix;
    return Millions(amount) + "M" + suffix;
}

// Seat geometry: the row of a seat id among the four of the login answer (1 to 4), 5 for others.
int SeatRow(int32_t sittingId) {
    for (int n = 1; n <= 4; ++n)
        if (CONFIG::SITTING_ID(n) == sittingId) return n;
    // Callers index their tables with this value minus one, so each of those tables needs five
    // rows.
    return 5;
}

// `swim` and `die` hold one speed per entry, and their length differs between types, so readers
// should go by size().
struct FishRow {
    int32_t type;
    int prefab;
    std::vector<float> swim, die;
    Platform::Vector3 lockIcon;
};

const std::vector<FishRow>& FishRows() {
    // Built once on first use. Types 1 to 17 have prefab type - 1, but 101, 102 and 1000 break
    // that pattern, so the prefab cannot be computed from the type.
    static const std::vector<FishRow> rows = {
        {1, 0, {150, 150}, {30, 30}, {0, 16}},       {2, 1, {200, 200}, {30, 30}, {-1, 10}},
        {3, 2, {250, 250}, {30, 30}, {7, 16}},       {4, 3, {200, 200}, {30, 30}, {7, 16}},
        {5, 4, {200, 200}, {30, 30}, {7, -4}},       {6, 5, {600, 600}, {30, 30}, {0, 0}},
        {7, 6, {200, 200}, {30, 30}, {0, 0}},        {8, 7, {150, 150}, {15, 30}, {-9, -8}},
        {9, 8, {100, 100}, {30, 30}, {11, 5}},       {10, 9, {175, 175}, {30, 30}, {10, 7}},
        {11, 10, {150, 150}, {30, 30}, {6, 17}},     {12, 11, {120, 120}, {30, 30}, {21, 12}},
        {13, 12, {150, 150}, {30, 30}, {0, 0}},      {14, 13, {150, 150}, {30, 30}, {-8, 18}},
        {15, 14, {120, 120}, {30, 30}, {0, 55}},     {16, 15, {60, 60}, {30, 30}, {-9, 55}},
        {17, 16, {50, 50}, {30, 30}, {80, -13}},     {101, 17, {60, 60}, {30, 30}, {-30, 51}},
        {102, 18, {90, 90, 90}, {30, 30, 30}, {0, 28}}, {1000, 0, {40, 40, 40}, {30, 30, 30}, {0, 95}},
    };
    return rows;
}

const FishRow& FishRowOf(int32_t type) {
    // An unknown type shares prefab 0 with types 1 and 1000. Being static, the row can be returned
    // by reference.
    static const FishRow other{0, 0, {100, 100, 100}, {30, 30, 30}, {0, 0}};
    for (const auto& row : FishRows())
        if (row.type == type) return row;
    return other;
}

}  // namespace

// True means the caller may go on to use the answer. The checks run from the outside in: timeout,
// transport error, status, and last the refusal body, which is read only for status 303.
bool AppUtils::CheckErrorFromServerApi(const ResponseData& answer, COMMAND_SERVER command, bool showError) {
    if (answer.isTimeOut) {
        Popup(showError, Text("VTR_SERVER_ERROR"), COMMAND_SERVER::KICK_PLAYER);
        return false;
    }
    if (answer.errorCode != 0) {
        // An answer without data counts as success, so a caller that gets true must still cope
        // with an empty body.
        if (answer.errorCode == ResponseData::kNoData) return true;
        Popup(showError, Text("VTR_SERVER_ERROR"), COMMAND_SERVER::KICK_PLAYER);
        return false;
    }
    if (answer.statusCodeSardane == 0 || answer.statusCodeSardane == 200) return true;
    if (answer.statusCodeSardane != 303) {
        Popup(showError, Text("VTR_SERVER_ERROR"), COMMAND_SERVER::KICK_PLAYER);
        return false;
    }
    std::string error;
    auto refusal = Platform::Json::Read<ResponseSardane>(answer.data, &error);
    if (!refusal) {
        Platform::Log::Info("fish b: a refusal body that does not read: " + error);
        Popup(showError, Text("VTR_NOT_CONNECT_TO_SERVER"), COMMAND_SERVER::KICK_PLAYER);
        return false;
    }
    const int64_t code = refusal->ErrorCode;
    const auto* holder = Darorud2ApiConfig::Current();
    const bool configured = holder && holder->GameData && holder->GameData->GameFeature;
    const bool special = code == static_cast<int64_t>(EErrorCode::BLOCK_USER) ||
                         code == static_cast<int64_t>(EErrorCode::AUTHENICAL);
    // With the game features configured, only negative codes raise a popup, and it carries no
    // command: -232 shows its text, while 23 just returns false. Before the configuration is
    // there, 23 shows its text with the caller's command.
    if (special || configured) {
        if (code < 0) Popup(showError, GetErrorMessage(code), COMMAND_SERVER::NONE);
    } else {
        Popup(showError, GetErrorMessage(code), command);
    }
    return false;
}

std::string AppUtils::ErrorName(int64_t code) {
    const ErrorRow* row = FindError(code);
    return row ? row->name : std::to_string(code);
}

std::string AppUtils::GetErrorMessage(int64_t code) {
    const ErrorRow* row = FindError(code);
    // A code missing from the table comes back as its number, and a row with an empty key as its
    // name, so -99999 gives "NO_DATA".
    if (!row || (row->key && !*row->key)) return ErrorName(code);
    // A null key builds the localization key from the name: 23 looks up
    // "VTR_NOT_ENOUGHT_INGAME_MONEY".
    return row->key ? Text(row->key) : VerrinLocalization::GetTranslationText(std::string("VTR_") + row->name);
}

bool AppUtils::CheckFunction(EGameFeatureClient value) {
    // Without a default case, a value outside the four falls through to false with no popup.
    switch (value) {
        case EGameFeatureClient::OPEN: return true;
        case EGameFeatureClient::NONE: Popup(true, Text("VTR_NOT_GET_INFO"), COMMAND_SERVER::KICK_PLAYER); break;
        case EGameFeatureClient::CLOSE: Popup(true, Text("VTR_LOCK_FUNTION"), COMMAND_SERVER::NONE); break;
        case EGameFeatureClient::COMING_SOON: Popup(true, Text("VTR_COMMING_SOON"), COMMAND_SERVER::NONE); break;
    }
    return false;
}

std::string AppUtils::GetVipName(int32_t level) {
    const char* key = "pr11";
    if (level >= 2 && level <= 5) {
        static const char* const keys[] = {"pr12", "pr13", "pr14", "pr15"};
        // Level 2 is the first entry, so level 4 reads index 2, "pr14".
        key = keys[level - 2];
    } else if (level >= 6 && level <= 9) {
        key = "pr16";
    }
    return Text(key);
}

void AppUtils::DebugLog(std::string_view text) {
    if (CONFIG::isShowDebug) Platform::Log::Debug(text);
}

std::string AppUtils::FormatUsername(std::string_view name, int length) {
    // Code points: a byte that is not a UTF-8 continuation byte starts one.
    size_t count = 0, cut = name.size();
    for (size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        // Marks the byte where the eighth code point starts, so the cut keeps seven whole
        // characters and never splits a multi-byte one.
        if (count == 7) cut = i;
        ++count;
    }
    // `length` only decides whether to shorten, not how much is kept. With length 10, a name of
    // nine characters stays whole, while one of ten becomes its first seven and "...".
    if (static_cast<int64_t>(count) < length) return std::string(name);
    return std::string(name.substr(0, cut)) + "...";
}

std::string AppUtils::FormatMoney(int64_t amount, bool longFormat, bool negative) {
    return Money(amount, longFormat, negative, "0 $", " $");
}

std::string AppUtils::FormatMoneyInfo(int64_t amount, bool longFormat, bool negative) {
    return Money(amount, longFormat, negative, "0 ", " ");
}

std::string AppUtils::FormatMoney2(int64_t amount, bool longFormat, bool negative) {
    return Money(amount, longFormat, negative, "", "");
}

std::string AppUtils::FormatMoney3(int64_t amount, bool longFormat, bool negative) {
    if (negative && amount < 0) amount = 0;
    if (amount == 0) return "0 $";
    // Pattern gives "-5,000" for -5000; substr(1) drops that minus so the sign can stand apart, as
    // "- 5,000 $". Zero has already returned, so the text is not empty here.
    if (amount < 0) return "- " + Pattern(amount).substr(1) + " $";
    if (amount < 1000000 || longFormat) return "+ " + Pattern(amount) + " $";
    return "+ " + Millions(amount) + "M $";
}

std::string AppUtils::FormatMoneyEffect(int64_t amount, bool longFormat, bool negative) {
    if (negative && amount < 0) amount = 0;
    if (amount == 0) return "0";
    // Shortening starts at ten thousand: 9,999 stays "9,999", 12,345 becomes "12,3K" and 2,500,000
    // becomes "2,5M". Negative amounts that were not clamped also leave here, in grouped form.
    if (amount < 10000 || longFormat) return Pattern(amount);
    if (amount < 1000000) return Thousands(amount) + "K";
    return Millions(amount) + "M";
}

// Calls Grouped directly, so zero prints as "0" and not as the empty text Pattern gives.
std::string AppUtils::FormatMoney4(int64_t amount) { return Grouped(amount, '.'); }

std::string AppUtils::FormatExp(int32_t current, int32_t total) {
    // Progress past the goal is capped: 120 of 100 shows as "100/100". FormatTurn does not cap.
    return std::to_string(std::min(current, total)) + "/" + std::to_string(total);
}

std::string AppUtils::FormatTurn(int32_t current, int32_t total) {
    return std::to_string(current) + "/" + std::to_string(total);
}

std::string AppUtils::FormatTime(int32_t seconds) {
    const int32_t rest = seconds % 60;
    // Minutes are not wrapped into hours: 65 gives "1  : 05" and 3600 gives "60  : 00".
    return std::to_string(seconds / 60) + (rest >= 10 ? "  :  " : "  : 0") + std::to_string(rest);
}

std::string AppUtils::FormatTime_1(int32_t seconds) {
    // For 3725 seconds, 125 remain after the hour, which is 2 minutes, and the rest is 5:
    // "1:02:05".
    const int32_t minutes = seconds % 3600 / 60, rest = seconds % 60;
    return std::to_string(seconds / 3600) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes) +
           (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string AppUtils::GetFormatTime(double milliseconds) { return WireText::FormatDate(milliseconds); }

Platform::Vector3 AppUtils::GetActorInfoLocalPositionBySittingId(int32_t sittingId) {
    // Rows follow SeatRow, two seats below and two above; the fifth, for an unknown seat, repeats
    // the third.
    static const Platform::Vector3 rows[] = {{-300, -375}, {300, -375}, {300, 375}, {-300, 375}, {300, 375}};
    return rows[SeatRow(sittingId) - 1];
}

Platform::Vector3 AppUtils::GetGunLocalPositionBySittingId(int32_t sittingId) {
    static const Platform::Vector3 rows[] = {{-235, -300}, {235, -300}, {235, 300}, {-235, 300}, {235, 300}};
    return rows[SeatRow(sittingId) - 1];
}

Platform::Vector3 AppUtils::GetActorInfoLocalScaleBySittingId(int32_t sittingId) {
    // A negative factor flips the panel on that axis. Here the fallback row is unflipped, unlike
    // the position tables, where it matches the third seat.
    static const Platform::Vector3 rows[] = {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}};
    return rows[SeatRow(sittingId) - 1];
}

Platform::Vector2 AppUtils::PlaceForSeat(Platform::Vector3 design, int32_t mirrorSeat) {
    return SlicePosition::GetPositionSliceBySittingId(mirrorSeat, {design.x, design.y});
}

std::string AppUtils::StripRichTags(std::string text) { return RichTextMarkup::Strip(std::move(text)); }

int AppUtils::GetFishPrefabByFishType(int32_t fishType) { return FishRowOf(fishType).prefab; }

// Returned by value, so a caller can change its list without touching the shared table.
std::vector<float> AppUtils::BaseSpeedAnimationFish(int32_t fishType) { return FishRowOf(fishType).swim; }

std::vector<float> AppUtils::BaseSpeedAnimationFishDie(int32_t fishType) { return FishRowOf(fishType).die; }

Platform::Vector3 AppUtils::GetPositionLockIconByFishType(int32_t fishType) { return FishRowOf(fishType).lockIcon; }

}  // namespace Vantora
