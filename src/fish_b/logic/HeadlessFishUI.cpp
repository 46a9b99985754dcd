/*
 * Shows one fish as a text label with its type, rounded position and status. Setup stores the
 * fish's address and makes the label, SetPose redraws it on visible movement, and after Dispose a
 * Refresh does nothing.
 */
#include "fish_b/logic/HeadlessFishUI.h"

#include <cmath>
#include <cstdio>

#include "fish_b/logic/Fish.h"
#include "lobby/LayoutKit.h"

namespace Vantora {

namespace {

const char* StatusName(FISH_STATUS status) {
    switch (status) {
        case FISH_STATUS::NONE: return "NONE";
        case FISH_STATUS::PRE_CREATE: return "PRE_CREATE";
        case FISH_STATUS::MOVE: return "MOVE";
        case FISH_STATUS::FREEZE: return "FREEZE";
        case FISH_STATUS::SHOCK_WARE: return "SHOCK_WARE";
        case FISH_STATUS::REDUDANCY: return "REDUDANCY";
        case FISH_STATUS::PLAY_ANIMTION_DIE: return "PLAY_ANIMTION_DIE";
        case FISH_STATUS::DEATH: return "DEATH";
    }
    // Reached only by a value outside the named statuses.
    return "?";
}

}  // namespace

void HeadlessFishUI::Setup(Fish& fish) {
    // Only the address is kept, so Dispose has to run before the fish goes away.
    fish_ = &fish;
    if (Platform::GameObject* container = container_.Get())
        label_ = LayoutKit::AddText(container, "Fish" + std::to_string(fish.fishProperties.fishId), "");
    Refresh();
}

void HeadlessFishUI::SetPose(Platform::Vector2 position, float, Platform::Vector3) {
    // Whole units: the label changes only when the fish has moved visibly.
    if (std::lround(position.x) == std::lround(position_.x) && std::lround(position.y) == std::lround(position_.y))
        return;
    // After 10.2, a move to 10.4 is skipped and one to 10.6 is drawn as 11. The other two
    // arguments do not affect the label.
    position_ = position;
    Refresh();
}

void HeadlessFishUI::Refresh() {
    Platform::Text* label = label_.Get();
    if (!label || !fish_) return;
    char text[96];
    std::snprintf(text, sizeof text, "type %d at (%ld, %ld) %s", fish_->fishProperties.fishType,
                  std::lround(position_.x), std::lround(position_.y), StatusName(fish_->fishProperties.currentFishStatus));
    label->SetText(text);
}

void HeadlessFishUI::Dispose() {
    // Destroys the label's whole object, not just its text component.
    if (Platform::Text* text = label_.Get()) Platform::Destroy(text->GetGameObject());
    label_ = nullptr;
    fish_ = nullptr;
}

}  // namespace Vantora
