#pragma once
// The comma-separated texts the fish table exchanges with its game server: a fish (FishProperty,
// seven fields, the last optional), a shot (BulletInfo, six fields) and a hit report
// (FishCollissionData, three fields). Decimal fields are written and read with "." as the
// decimal mark whatever the process locale, since a "," mark would split the texts wrongly;
// create times are the fixed time texts of FishTime.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vurev {

// A fish waiting for its create time, or made from it.
struct FishProperty {
    int32_t fishId = 0;
    int32_t fishTypeID = 0;
    std::string createTime;
    std::vector<int32_t> pathArray;  // the path ids of the fish's road
    float timeMove = 0;
    float radius = 0;
    double startTimeCreated = 0;  // milliseconds since 0001-01-01
    int32_t isX = 0;
    int32_t roadId = 0;  // field 3 as sent, before it is resolved to its paths

    // Fields 0 to 5 (and 6 when `readDebugMarker` and present); none when a field is missing, a
    // number does not read or the create time is not a time text.
    static std::optional<FishProperty> Parse(std::string_view text, bool readDebugMarker);
    // Reads `createTime` into `startTimeCreated`; false when it is not a time text.
    bool SetCreateTime();
};

// One shot of a seat.
struct BulletInfo {
    int32_t sittingId = 0;
    float velocityX = 0, velocityY = 0;
    int32_t gunId = 0;
    std::string bulletId;
    std::string createTimeString;
    double timeCreated = 0;  // milliseconds since 0001-01-01
    int64_t money = 0;

    static std::optional<BulletInfo> Parse(std::string_view text);
    // The shot text with `createTimeString` as it stands.
    std::string GetInfoStringJson() const;
    bool SetCreateTime(const std::string& text);
    double GetCreateTime() const { return timeCreated; }
    int64_t GetMoney() const { return money; }
    void SetMoney(int64_t value) { money = value; }
};

// A bullet's hit on a fish, reported to the server.
struct FishCollissionData {
    int32_t fishId = 0;
    int32_t gunType = 0;
    std::string bulletId;
    std::string GetInfoStringJson() const;
};

// Decimal text with "." whatever the locale, shortest form that reads back the same value.
std::string FloatText(float value);
// The shot text's numbers: at most seven significant digits, "." whatever the locale, exponents
// below 0.0001 and from 10,000,000 on (as 1.5E-05).
std::string GeneralFloatText(float value);
// Whole-text reads: no spaces, no trailing characters; floats accept "." only.
bool ReadInt(std::string_view text, int32_t& out);
bool ReadFloat(std::string_view text, float& out);

}  // namespace Vurev
