#pragma once
// SlicePosition: the mirroring of the room so that the own seat sits at the bottom left. Wire
// positions and velocities are in one fixed seat frame; each is multiplied, x by x and y by y, by
// the direction of the own seat (the same product converts both ways). The directions go by the
// literal seat ids 2, 3, 5 and 7, which the server and the seat tables use; any other id is not
// mirrored.

#include <cstdint>

#include "platform/engine/core/Math.h"

namespace Vantora {

class SlicePosition {
public:
    static constexpr Platform::Vector2 CONST_SITTINGID_1{1, 1};
    static constexpr Platform::Vector2 CONST_SITTINGID_2{-1, 1};
    static constexpr Platform::Vector2 CONST_SITTINGID_3{-1, -1};
    static constexpr Platform::Vector2 CONST_SITTINGID_4{1, -1};

    static constexpr Platform::Vector2 GetVectorDirectionBySittingID(int32_t sittingId) {
        switch (sittingId) {
            case 2: return CONST_SITTINGID_1;
            case 3: return CONST_SITTINGID_2;
            case 5: return CONST_SITTINGID_3;
            case 7: return CONST_SITTINGID_4;
            default: return CONST_SITTINGID_1;
        }
    }
    static constexpr Platform::Vector2 GetPositionSliceBySittingId(int32_t sittingId, Platform::Vector2 point) {
        const Platform::Vector2 d = GetVectorDirectionBySittingID(sittingId);
        return {point.x * d.x, point.y * d.y};
    }
};

}  // namespace Vantora
