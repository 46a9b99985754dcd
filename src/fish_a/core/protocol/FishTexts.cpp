/*
 * Turns the table's comma-separated messages into structs and back. A parse splits the text into
 * views, reads each number strictly and converts the create time last, so a caller gets either a
 * complete struct or none. The writers join the fields in the order the server's format fixes,
 * without escaping, so an id that held a comma would shift the fields after it.
 */
#include "fish_a/core/protocol/FishTexts.h"

#include <charconv>
#include <cmath>

#include "fish_a/core/model/FishTime.h"

namespace Vurev {

namespace {

// Empty fields are kept, so "a,,b" gives three parts and an empty text gives one empty part. The
// views point into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(',', start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

// A false result does not mean `out` is untouched: "12x" stores 12 before the trailing character
// fails the read.
bool ReadInt(std::string_view text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ReadFloat(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(out);
}

std::string FloatText(float value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : "0";
}

std::string GeneralFloatText(float value) {
    char buffer[32];
    // With seven digits 12345678 becomes "1.234568e+07", and the loop below makes the exponent
    // mark a capital E.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    std::string text(buffer, ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// The road id is only stored here; pathArray stays empty for the caller to fill.
std::optional<FishProperty> FishProperty::Parse(std::string_view text, bool readDebugMarker) {
    const auto f = Split(text);
    if (f.size() < 6) return std::nullopt;
    FishProperty fish;
    if (!ReadInt(f[0], fish.fishId) || !ReadInt(f[1], fish.fishTypeID) || !ReadInt(f[3], fish.roadId) ||
        !ReadFloat(f[4], fish.timeMove) || !ReadFloat(f[5], fish.radius))
        return std::nullopt;
    fish.createTime = std::string(f[2]);
    // A seventh field that is present but empty or not a number rejects the whole fish; without
    // `readDebugMarker` it is ignored.
    if (readDebugMarker && f.size() > 6 && !ReadInt(f[6], fish.isX)) return std::nullopt;
    if (!fish.SetCreateTime()) return std::nullopt;
    return fish;
}

bool FishProperty::SetCreateTime() {
    auto ms = FishTime::Parse(createTime);
    if (!ms) return false;
    startTimeCreated = *ms;
    return true;
}

std::optional<BulletInfo> BulletInfo::Parse(std::string_view text) {
    const auto f = Split(text);
    if (f.size() < 6) return std::nullopt;
    BulletInfo shot;
    if (!ReadInt(f[0], shot.sittingId) || !ReadFloat(f[1], shot.velocityX) || !ReadFloat(f[2], shot.velocityY) ||
        !ReadInt(f[3], shot.gunId))
        return std::nullopt;
    shot.bulletId = std::string(f[4]);
    if (!shot.SetCreateTime(std::string(f[5]))) return std::nullopt;
    return shot;
}

// The text and its milliseconds change together, and only after the text was read, so a failure
// leaves the old pair standing.
bool BulletInfo::SetCreateTime(const std::string& text) {
    auto ms = FishTime::Parse(text);
    if (!ms) return false;
    createTimeString = text;
    timeCreated = *ms;
    return true;
}

// Mirrors the field order of Parse: seat 2, velocity 0.5 and -1.25, gun 3 and bullet "b7" give
// "2,0.5,-1.25,3,b7," and then the time text. The money is not part of it.
std::string BulletInfo::GetInfoStringJson() const {
    return std::to_string(sittingId) + "," + GeneralFloatText(velocityX) + "," + GeneralFloatText(velocityY) + "," +
           std::to_string(gunId) + "," + bulletId + "," + createTimeString;
}

std::string FishCollissionData::GetInfoStringJson() const {
    return std::to_string(fishId) + "," + std::to_string(gunType) + "," + bulletId;
}

}  // namespace Vurev

namespace Vurev {
}  // namespace Vurev
