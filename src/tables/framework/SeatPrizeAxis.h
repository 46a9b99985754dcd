#pragma once
// SeatPrizeAxis: where a card seat's prize text ("+1.000") starts its rise. A seat finds its
// parts when it is built, before its layout sets the text's place, so the place is read the first
// time a prize flies (the text has not moved by then); the rise goes up from there.

#include <optional>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"

class SeatPrizeAxis {
public:
    // The text's place as its layout set it, read the first time.
    Platform::Vector3 Of(const Platform::Transform* text) {
        if (!axis_ && text) axis_ = text->LocalPosition();
        return axis_.value_or(Platform::Vector3{});
    }
    // Where a prize that starts at the text's place ends its rise of `rise`.
    Platform::Vector3 Top(const Platform::Transform* text, float rise) {
        const Platform::Vector3 at = Of(text);
        return {at.x, at.y + rise, at.z};
    }
    // The place once a prize has read it; none before.
    const std::optional<Platform::Vector3>& Known() const { return axis_; }

private:
    std::optional<Platform::Vector3> axis_;
};
