/*
 * Shows a text banner in two steps: ShowNotify resets the position and the counter, and LateUpdate
 * then advances them frame by frame until the object is hidden.
 */
#include "fish_b/views/panels/RoomNotify.h"

#include "fish_b/views/panels/PanelParts.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

void RoomNotify::ShowNotify(const std::string& notify) {
    GetGameObject()->SetActive(true);
    if (auto* text = PanelParts::Find<Platform::Text>(GetGameObject(), "RoomNotifyText")) text->SetText(notify);
    GetTransform()->SetLocalPosition(from);
    progress = 0;
    isPlay = true;
}

// At the end of each frame while a notice runs.
void RoomNotify::LateUpdate() {
    if (!isPlay) return;
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    // One counter serves both phases: below 1 it is the share of the slide, from 1 to 2 the
    // seconds of rest.
    if (progress >= 2) {
        isPlay = false;
        GetGameObject()->SetActive(false);
        return;
    }
    if (progress < 1) {
        GetTransform()->SetLocalPosition(from + (to - from) * progress);
        progress += dt / duration;
    } else {
        progress += dt;
    }
}

}  // namespace Vantora
