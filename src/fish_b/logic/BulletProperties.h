#pragma once
// BulletProperties: the record of one shot, with its wire texts. The shot text is seven fields
// "seat,vx,vy,gun,bulletId,dd/MM/yyyy HH:mm:ss.ffff,target" in the fixed seat frame: a velocity
// is turned between this client's mirrored frame and the wire by the mirroring seat's direction.
// The hit text is "fishId,gunId,bulletId". Numbers always use "." whatever the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantora {

class BulletProperties {
public:
    std::string bulletId;
    int32_t sittingId = 0;
    float velocityX = 0, velocityY = 0;  // canvas units per second, this client's frame
    int32_t gunType = 0;
    std::string createTimeString;
    int32_t fishIdTarget = -1;
    bool isMainActor = true;  // this client made the shot and reports its hits

    // A shot text read with `mirrorSeat`'s direction; nothing (one log line) when it does not
    // parse. Such a record is another client's: it reports no hits.
    static std::optional<BulletProperties> Parse(std::string_view text, int32_t mirrorSeat);
    // The shot text; the creation time becomes `serverSeconds` (the estimated server clock,
    // seconds since 0001-01-01) first.
    std::string GetInfoStringJson(int32_t mirrorSeat, double serverSeconds);
    bool IsMainActor() const { return isMainActor; }
    // "fishId,gunId,bulletId".
    std::string HitText(int32_t fishId) const;
    // The seat id directly followed by the seconds since start: seat 2 at 12.5 s is "212.5".
    static std::string MakeBulletId(int32_t sittingId, double secondsSinceStart);
};

}  // namespace Vantora
