/*
 * Converts a shot between its record and its comma-separated texts. Parse and GetInfoStringJson
 * both turn the velocity through SlicePosition, so the record stays in this client's frame while
 * the text holds the wire's; HitText and MakeBulletId build the shorter texts.
 */
#include "fish_b/logic/BulletProperties.h"

#include <vector>

#include "fish_b/logic/SlicePosition.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

// Empty fields are kept, so "1,,3" gives three fields and an empty text gives one. The views point
// into `text` and must not outlive it.
std::vector<std::string_view> SplitShot(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

}  // namespace

std::optional<BulletProperties> BulletProperties::Parse(std::string_view text, int32_t mirrorSeat) {
    const auto fields = SplitShot(text);
    std::optional<int32_t> seat, gun, target;
    std::optional<double> vx, vy;
    // Any other field count leaves the numbers unset, so it fails in the same check as an
    // unreadable number.
    if (fields.size() == 7) {
        seat = WireText::ParseInt<int32_t>(fields[0]);
        vx = WireText::ParseFloat(fields[1]);
        vy = WireText::ParseFloat(fields[2]);
        gun = WireText::ParseInt<int32_t>(fields[3]);
        target = WireText::ParseInt<int32_t>(fields[6]);
    }
    if (!seat || !vx || !vy || !gun || !target) {
        Platform::Log::Warning("fish b: a shot text that does not read: " + std::string(text));
        return std::nullopt;
    }
    const Platform::Vector2 v =
        SlicePosition::GetPositionSliceBySittingId(mirrorSeat, {static_cast<float>(*vx), static_cast<float>(*vy)});
    BulletProperties record;
    record.sittingId = *seat;
    record.velocityX = v.x;
    record.velocityY = v.y;
    record.gunType = *gun;
    record.bulletId = std::string(fields[4]);
    record.createTimeString = std::string(fields[5]);
    record.fishIdTarget = *target;
    // The member defaults to true; left so, this client would report hits for another player's
    // shot.
    record.isMainActor = false;
    return record;
}

std::string BulletProperties::GetInfoStringJson(int32_t mirrorSeat, double serverSeconds) {
    createTimeString = WireText::FormatDate(serverSeconds * 1000.0);
    // Only a local copy is turned; the record's own velocity keeps driving the flight in this
    // client's frame.
    const Platform::Vector2 v = SlicePosition::GetPositionSliceBySittingId(mirrorSeat, {velocityX, velocityY});
    return std::to_string(sittingId) + "," + WireText::FormatSingle(v.x) + "," + WireText::FormatSingle(v.y) + "," +
           std::to_string(gunType) + "," + bulletId + "," + createTimeString + "," + std::to_string(fishIdTarget);
}

std::string BulletProperties::HitText(int32_t fishId) const {
    // Fish 57 hit by gun 3 with bullet "212.5" gives "57,3,212.5".
    return std::to_string(fishId) + "," + std::to_string(gunType) + "," + bulletId;
}

std::string BulletProperties::MakeBulletId(int32_t sittingId, double secondsSinceStart) {
    return std::to_string(sittingId) + WireText::FormatSingle(static_cast<float>(secondsSinceStart));
}

}  // namespace Vantora
