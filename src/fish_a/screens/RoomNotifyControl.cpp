/*
 * Plays a short text notice as a small state machine driven by LateUpdate. ShowNotify sets the
 * text, activates the node and restarts progress; each later frame moves or holds the text until
 * progress reaches 2, when Hide stops it.
 */
#include "fish_a/screens/RoomNotifyControl.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void RoomNotifyControl::ShowNotifyJoinRoom(const std::string& name) {
    ShowNotify(AppUtils::ShownText(name) + " " + VerrinLocalization::GetTranslationText("UserJoinRoom"));
}

void RoomNotifyControl::ShowNotify(const std::string& notify) {
    if (auto* label = info.Get()) label->SetText(notify);
    GetGameObject()->SetActive(true);
    // Placed at the start right away, so the text does not appear where the last slide left it.
    if (Platform::Transform* trans = Rect()) trans->SetLocalPosition(from);
    progress = 0;
    isPlay = true;
}

void RoomNotifyControl::Hide() {
    isPlay = false;
    GetGameObject()->SetActive(false);
}

void RoomNotifyControl::LateUpdate() {
    if (!isPlay) return;
    if (progress >= 2) {
        Hide();
        return;
    }
    const auto dt = static_cast<float>(GetEngine().DeltaTime());
    // Progress changes unit at 1: below it is a share of duration, above it seconds. With duration
    // 0.5, a frame of 0.1 s adds 0.2 while sliding but 0.1 while resting.
    if (progress < 1) {
        if (Platform::Transform* trans = Rect()) trans->SetLocalPosition(from + (to - from) * progress);
        // A slide of no length ends at once.
        progress = duration > 0 ? progress + dt / duration : 1;
    } else {
        progress += dt;
    }
}

// Returns null when neither handle resolves; callers then skip the move but the timing still runs.
Platform::Transform* RoomNotifyControl::Rect() const {
    if (auto* node = rect.Get()) return node->GetTransform();
    if (auto* label = info.Get()) return label->GetGameObject()->GetTransform();
    return nullptr;
}

std::string RoomNotifyControl::Describe() const {
    const auto* label = info.Get();
    return std::string("join notice: ") + (isPlay ? "shown " : "hidden ") + (label ? label->GetText() : std::string());
}

}  // namespace Vurev
