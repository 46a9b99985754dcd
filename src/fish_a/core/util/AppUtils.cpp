/*
 * Small helpers for the fish screens: names cut and escaped for display, times and counters as
 * text, seat positions, room names by stake, and checks of typed sign-in data. Most work on their
 * arguments alone. The seat and room lookups also read the settings held by Config at each call,
 * so their results follow a change of settings, and until there are settings they give a zero
 * vector, an empty text or index 0. The API checks are passed straight on to FishApi.
 */
#include "fish_a/core/util/AppUtils.h"

#include <algorithm>
#include <optional>

#include "core/RichTextMarkup.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/protocol/FishApi.h"
#include "platform/engine/core/Log.h"
#include "platform/regex/UnicodeRegex.h"

namespace Vurev {

namespace {

// The number of UTF-16 units of a UTF-8 text (a character above U+FFFF takes two).
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes (10xxxxxx) add nothing, so a two-byte letter counts 1, while a
        // four-byte emoji counts 1 here and 1 more on the next line, 2 in all.
        if ((c & 0xC0) != 0x80) ++units;  // a lead byte
        if ((c & 0xF8) == 0xF0) ++units;  // four-byte sequence: a surrogate pair
    }
    return units;
}

// The first `count` UTF-16 units (a surrogate pair that would be cut is left out whole).
std::string Utf16Prefix(const std::string& text, size_t count) {
    size_t units = 0, i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t bytes = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        const size_t width = bytes == 4 ? 2 : 1;
        // Stops before a character that does not fit whole: with count 8, seven ASCII letters and
        // then an emoji would make 9 units, so only the seven letters are kept.
        if (units + width > count) break;
        units += width;
        i += bytes;
    }
    // A text that ends in the middle of a sequence can push i past its end, hence the cap.
    return text.substr(0, std::min(i, text.size()));
}

std::string TwoDigits(int64_t n) { return n > 9 ? std::to_string(n) : "0" + std::to_string(n); }

// Seat position 1 to 4 of a sitting id under the current settings.
std::optional<Platform::Vector2> Direction(int32_t sittingId) {
    // The seat ids come from the settings, so without settings no seat can be matched. The result
    // is used as a factor for each axis, not as a place on the screen.
    const auto config = Config::GetInstance();
    if (!config->configSetting) return std::nullopt;
    const ConfigSetting& s = *config->configSetting;
    if (sittingId == s.sitting_1_id) return config->CONST_SITTINGID_1;
    if (sittingId == s.sitting_2_id) return config->CONST_SITTINGID_2;
    if (sittingId == s.sitting_3_id) return config->CONST_SITTINGID_3;
    if (sittingId == s.sitting_4_id) return config->CONST_SITTINGID_4;
    return std::nullopt;
}

// The index of the first of `count` entries equal to `money`.
template <class T>
std::optional<size_t> Entry(const std::vector<T>& entries, size_t count, int64_t money) {
    // Bounded by both the count and the real size, so a settings list shorter than expected is
    // simply not found in.
    for (size_t i = 0; i < count && i < entries.size(); ++i)
        if (static_cast<int64_t>(entries[i]) == money) return i;
    return std::nullopt;
}

// The limit of 3 matches the three entries of kNames and kImages, which are indexed with this
// result unchecked; raising it means extending both.
std::optional<size_t> BaseMoneyTier(int64_t money) {
    const auto& s = Config::GetInstance()->configSetting;
    return s ? Entry(s->baseMoneyArray, 3, money) : std::nullopt;
}

}  // namespace

std::string AppUtils::FormatUsername(const std::string& username, int32_t displayLen) {
    // Strictly less, so a name exactly displayLen long is already cut, and the cut keeps 8 units
    // whatever displayLen is: with 12, "abcdefghijkl" becomes "abcdefgh...". The signed cast keeps
    // a negative displayLen from comparing as a huge number.
    if (static_cast<int64_t>(Utf16Length(username)) < displayLen) return username;
    return Utf16Prefix(username, 8) + "...";
}

std::string AppUtils::ShownName(const std::string& username, int32_t displayLen) {
    // The order matters: markup is stripped first so that it neither counts towards the length nor
    // gets cut in half, and escaping comes last so that the cut cannot split an escape.
    return Utils::EscapeRichText(FormatUsername(RichTextMarkup::Strip(username), displayLen));
}

std::string AppUtils::ShownText(const std::string& text) { return Utils::EscapeRichText(RichTextMarkup::Strip(text)); }

std::string AppUtils::FormatTurn(int32_t currentTurn, int32_t totalTurn) {
    return std::to_string(currentTurn) + "/" + std::to_string(totalTurn);
}

std::string AppUtils::formatExp(int32_t currentExp, int32_t totalExp) {
    // Progress beyond the goal is shown as full: 120 of 100 gives "100/100".
    return std::to_string(std::min(currentExp, totalExp)) + "/" + std::to_string(totalExp);
}

std::string AppUtils::formatNumberDate(int32_t number) { return TwoDigits(number); }

std::string AppUtils::formatTimeFromSecond(int64_t second) {
    // 3725 seconds gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, so "01:02:05". Hours do not
    // wrap at 24.
    return TwoDigits(second / 3600) + ":" + TwoDigits(second % 3600 / 60) + ":" + TwoDigits(second % 60);
}

std::string AppUtils::FormatTime(int32_t second) {
    // Minutes are not carried into hours: 3700 seconds shows 61 minutes and 40 seconds.
    const int32_t minutes = second / 60, rest = second % 60;
    return std::to_string(minutes) + (rest < 10 ? "  : 0" : "  :  ") + std::to_string(rest);
}

std::string AppUtils::FormatTime_1(int32_t second) {
    // Unlike formatTimeFromSecond, the hours are not padded: 3725 gives "1:02:05".
    const int32_t minutes = second % 3600 / 60, rest = second % 60;
    return std::to_string(second / 3600) + (minutes <= 9 ? ":0" : ":") + std::to_string(minutes) +
           (rest <= 9 ? ":0" : ":") + std::to_string(rest);
}

std::string AppUtils::GetFormatTime(double milliseconds) { return FishTime::Format(milliseconds); }

Platform::Vector2 AppUtils::ReCalculatorPositionBySittingId(int32_t sittingId, Vector2 pos) {
    const auto d = Direction(sittingId);
    // An unknown seat gives the zero vector, not the position passed in.
    return d ? Vector2{pos.x * d->x, pos.y * d->y} : Vector2{};
}

Platform::Vector2 AppUtils::GetPositionBySittingId(int32_t sittingId, Vector2 pos) {
    const auto d = Direction(sittingId);
    if (!d) return {};
    // The seat's factors as above, then the shared screen scale on each axis.
    return {pos.x * d->x * Constant::scaleX, pos.y * d->y * Constant::scaleY};
}

Platform::Vector3 AppUtils::GetPositonFollowScale(float x, float y) {
    return {x * Constant::scaleX, y * Constant::scaleY, 0};
}

std::string AppUtils::GetRoomNameFromMoney(int32_t money) {
    static const char* const kNames[] = {"FISH_SOLDIER", "FISH_TYCOON", "FISH_GOD"};
    const auto tier = BaseMoneyTier(money);
    return tier ? kNames[*tier] : "";
}

std::string AppUtils::GetRoomImgFromMoney(int32_t money) {
    static const char* const kImages[] = {"LV_IMG_NGUSY", "LV_IMG_NGUTUONG", "LV_IMG_NGUTHAN"};
    const auto tier = BaseMoneyTier(money);
    return tier ? kImages[*tier] : "";
}

int32_t AppUtils::ConvertNumberRoomNormal(int64_t money) {
    // An amount that matches no tier gives 0, the same as the first tier, so the caller cannot
    // tell the two apart.
    return static_cast<int32_t>(BaseMoneyTier(money).value_or(0));
}

int32_t AppUtils::ConvertNumberRoomBattle(int64_t money) {
    const auto& s = Config::GetInstance()->configSetting;
    return s ? static_cast<int32_t>(Entry(s->battleBetArray, 5, money).value_or(0)) : 0;
}

std::string AppUtils::GetVipName(int32_t id) {
    if (id < 0 || id > 6) return "";
    // Ids 0 and 1 share a phrase: both give "pr11", and 6 gives "pr16".
    return VerrinLocalization::GetTranslationText("pr1" + std::to_string(std::max(id, 1)));
}

bool AppUtils::CheckFunction(FUNCTION_NAME function) { return FishApi::CheckFunction(function); }

bool AppUtils::CheckErrorFromServerAPI(const ResponseData& responseData, COMMAND_SERVER commandServer,
                                       bool showError) {
    return FishApi::CheckErrorFromServerAPI(responseData, commandServer, showError);
}

bool AppUtils::ValidateUsername(std::string_view username) {
    // Built once, on the first call. All four must match, so the tightest limit decides: the third
    // holds the name to 3 to 15 word characters, though the fourth alone would let a longer one
    // through.
    static const Platform::UnicodeRegex rules[] = {Platform::UnicodeRegex("^[\\S]+$"),
                                                   Platform::UnicodeRegex("^[\\w]+$"),
                                                   Platform::UnicodeRegex("^(\\w{3,15})$"),
                                                   Platform::UnicodeRegex("^([A-z]+\\w{2,14})$")};
    for (const auto& rule : rules)
        if (!rule.IsMatch(username)) return false;
    // Refused anywhere in the name, not just at its start.
    return username.find("fb_") == std::string_view::npos;
}

bool AppUtils::ValidatePassword(std::string_view content) {
    // Both must match; the second sets the length, 2 to 20 characters without white space.
    static const Platform::UnicodeRegex rules[] = {Platform::UnicodeRegex("^[\\S]+$"),
                                                   Platform::UnicodeRegex("^(\\S{2,20})$")};
    for (const auto& rule : rules)
        if (!rule.IsMatch(content)) return false;
    return true;
}

std::vector<std::string> AppUtils::ConvertStringToArray2(std::string_view inputString, char splitChar) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are kept: "a,,b" split at a comma gives "a", "" and "b". After a separator at
    // the very end, start equals the size, which substr still accepts.
    for (size_t at; (at = inputString.find(splitChar, start)) != std::string_view::npos; start = at + 1)
        parts.emplace_back(inputString.substr(start, at - start));
    // The rest after the last separator is always added, so an empty input gives one empty part,
    // never an empty list.
    parts.emplace_back(inputString.substr(start));
    return parts;
}

void AppUtils::DebugLog(const std::string& log) {
    if (Config::isShowDebug || Config::isShowLog) Platform::Log::Info("fish: " + log);
}

}  // namespace Vurev
