#pragma once
// AppUtils: fish game A's helpers for every screen: money, name, counter and time texts, seat
// positions by sitting id, room-tier and VIP names, feature gates, the REST answer check and the
// name and password rules. Static, stateless, main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fish_a/core/model/GameData.h"
#include "fish_a/core/model/MoneyText.h"
#include "fish_a/core/model/ResponseData.h"
#include "fish_a/core/protocol/Codes.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class AppUtils {
public:
    using Vector2 = Platform::Vector2;
    using Vector3 = Platform::Vector3;

    static std::string FormatMoney4(int64_t money) { return MoneyText::FormatMoney4(money); }
    static std::string FormatMoneyInfo(int64_t money, bool longFormat = false, bool negative = false) {
        return MoneyText::FormatMoneyInfo(money, longFormat, negative);
    }
    static std::string FormatMoneyEffect(int64_t money, bool longFormat = false, bool negative = false) {
        return MoneyText::FormatMoneyEffect(money, longFormat, negative);
    }

    // Whole below `displayLen` UTF-16 units, else its first 8 units and "...".
    static std::string FormatUsername(const std::string& username, int32_t displayLen);
    // A player's name as a rich-text label shows it: its markup removed before the cut (a cut
    // would leave half a tag on screen), what is left escaped so it styles nothing.
    static std::string ShownName(const std::string& username, int32_t displayLen);
    // Outside text (a chat line, a rank cell) for a rich-text label: its letters, never its tags.
    static std::string ShownText(const std::string& text);
    static std::string FormatTurn(int32_t currentTurn, int32_t totalTurn);
    static std::string formatExp(int32_t currentExp, int32_t totalExp);

    static std::string formatNumberDate(int32_t number);
    static std::string formatTimeFromSecond(int64_t second);
    static std::string FormatTime(int32_t second);
    static std::string FormatTime_1(int32_t second);
    static std::string GetFormatTime(double milliseconds);

    // `pos` times the direction of the sitting id's seat position; zero for an id without one.
    static Vector2 ReCalculatorPositionBySittingId(int32_t sittingId, Vector2 pos);
    static Vector2 GetPositionBySittingId(int32_t sittingId, Vector2 pos);
    static Vector3 GetPositonFollowScale(float x, float y);

    static std::string GetRoomNameFromMoney(int32_t money);
    static std::string GetRoomImgFromMoney(int32_t money);
    static int32_t ConvertNumberRoomNormal(int64_t money);
    static int32_t ConvertNumberRoomBattle(int64_t money);
    // The translated VIP phrase of a level 0 to 6; "" for any other.
    static std::string GetVipName(int32_t id);
    static int32_t GetCodePlatform() { return Config::PlatformCode; }

    static bool CheckFunction(FUNCTION_NAME function);
    static bool CheckErrorFromServerAPI(const ResponseData& responseData, COMMAND_SERVER commandServer,
                                        bool showError);
    // 3 to 15 word letters of any script, the first an ASCII letter or "_", never "fb_".
    static bool ValidateUsername(std::string_view username);
    // 2 to 20 characters without white space.
    static bool ValidatePassword(std::string_view content);

    // Split at every `splitChar`; empty parts stay.
    static std::vector<std::string> ConvertStringToArray2(std::string_view inputString, char splitChar);
    static void DebugLog(const std::string& log);
};

}  // namespace Vurev
