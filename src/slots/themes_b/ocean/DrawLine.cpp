/*
 * Colours each pay-line segment from its head marker; without a marker graphic the segment keeps
 * the colour it had.
 */
#include "slots/themes_b/ocean/DrawLine.h"

namespace Ocean::Utils {

void DrawLine::StyleSegment(Platform::Image& segment, const Platform::GameObject* head) {
    const Platform::Graphic* marker = head ? head->GetComponent<Platform::Graphic>() : nullptr;
    if (!marker) return;
    Platform::Color colour = marker->GetColor();
    colour.a = 1;
    segment.SetColor(colour);
}

}  // namespace Ocean::Utils
