/*
 * Writes an amount to a text and adds up frame time until the display is over, ShowValue starting
 * the count that Step advances.
 */
#include "fish_b/views/table/TimedShow.h"

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/PelumoUtils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

void TimedShow::ShowValue(Platform::Component& view, Platform::Text*& text, const char* path, int64_t value) {
    if (!text) text = PelumoUtils::FindChildByName<Platform::Text>(view.GetGameObject(), path);
    duration = 0;
    isShow = true;
    if (text) text->SetText(AppUtils::FormatMoney4(value));
}

bool TimedShow::Step(float dt, float seconds) {
    if (!isShow) return false;
    duration += dt;
    // Reaching exactly `seconds` ends it; later calls return false until ShowValue runs again.
    if (duration < seconds) return false;
    isShow = false;
    return true;
}

}  // namespace Vantora
