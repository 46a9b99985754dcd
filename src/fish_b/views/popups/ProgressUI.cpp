/*
 * Rewrites the label from the three public counters on every update, so their setters only store
 * numbers, until LoadAllSuccess destroys the component.
 */
#include "fish_b/views/popups/ProgressUI.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

std::string ProgressUI::ProgressText(float finished, float current, int32_t total) {
    // Without a total there is nothing to divide by (the quotient would be NaN or infinite).
    if (total <= 0) return "0%";
    // 3 finished, 0.5 current and a total of 8 give 43.75, shown as "43%"; nothing caps the result
    // at 100.
    const float percent = (finished + current) / static_cast<float>(total) * 100.f;
    // Casting a NaN or infinity to an integer is undefined.
    if (!std::isfinite(percent)) return "0%";
    return std::to_string(static_cast<int64_t>(std::trunc(percent))) + "%";
}

void ProgressUI::Awake() {
    BSingleton<ProgressUI>::Awake();
    info = GetGameObject()->GetComponent<Platform::Text>();
}

void ProgressUI::Update() {
    if (info) info->SetText(ProgressText(totalProgress, currentprogress, totalDownload));
}

void ProgressUI::LoadAllSuccess() { Platform::Destroy(this); }

void ProgressUI::LoadAllSuccessOfScene() {
    Platform::Handle<ProgressUI> view = Instance();
    if (ProgressUI* p = view.Get()) p->LoadAllSuccess();
}

}  // namespace Vantora
