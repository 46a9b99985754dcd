#pragma once
// ItemEvenScript: a letter of the letter event flying from a killed fish to the shooter's seat.
// It pops for one second (scale 1 to 2), then spins along a quadratic arc to its end point; the
// flight lasts the start-to-end distance divided by the end point's distance from the layer's
// origin, in seconds. It then goes back to the object pool.

#include <cstdint>
#include <string>

#include "fish_a/screens/EventWordKit.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class EffectManager;

class ItemEvenScript : public Platform::Component {
public:
    static constexpr float FACTOR_SPEED = 1, TIME_ROTATION = 18;

    // Puts the letter on a pooled item of the effect manager and starts it; null without one.
    static ItemEvenScript* Launch(EffectManager& effects, Platform::Vector2 startPos, Platform::Vector2 endPos,
                                  int32_t characterId);
    // The table's letter of message 55: from the fish (the origin when it is gone) to the
    // shooter's seat; nothing when the shooter is not seated or the table has no effects.
    static ItemEvenScript* LaunchAtTable(const std::string& peerId, int32_t characterId, int32_t fishId);
    // The point of the arc at flight progress t (0 to 1).
    static Platform::Vector2 FlightPoint(Platform::Vector2 start, Platform::Vector2 end, float betweenPos, float t);

    void Show(Platform::Vector2 startPos, Platform::Vector2 endPos, int32_t characterId);
    // The flight time: `distance` over the end point's distance from the origin (0 when that is 0).
    void SetSpeed(float distance);

    Platform::Vector2 startPos{}, endPos{};
    float betweenPos = 0;
    float speed = FACTOR_SPEED;
    float duration = 0, durationRotation = 0, speedRotation = TIME_ROTATION;
    float timeMark = 0;
    bool isTimeMove = false;  // the pop
    bool isFlying = false;
    EventWordKit::LetterSprites letterSprites = EventWordKit::MakeLetterSprites();
    Platform::Handle<Platform::Image> imgTextValue;

protected:
    void Update() override;

private:
    void Finish();
};

}  // namespace Vurev
