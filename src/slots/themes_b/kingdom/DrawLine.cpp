/*
 * Redresses the segments that StyleSegment collected in the picture of the joined room.
 */
#include "slots/themes_b/kingdom/DrawLine.h"

#include "platform/engine/core/Transform.h"

namespace RoruDozadodOvo {

void DrawLine::SetSpriteLine(int32_t roomId) {
    // Rooms count from 1, so room 2 reads SprLine[1]; an unknown room or unset picture changes
    // nothing.
    if (roomId < 1 || roomId > 3 || !SprLine[roomId - 1]) return;
    const Platform::SpritePtr& picture = SprLine[roomId - 1];
    for (const auto& handle : _listLineSprite) {
        Platform::Image* image = handle.Get();
        if (!image) continue;
        image->SetSprite(picture);
        Platform::Transform* t = image->GetGameObject()->GetTransform();
        t->SetSizeDelta({t->SizeDelta().x, picture->size.y});
    }
}

}  // namespace RoruDozadodOvo
