/*
 * Keeps one ticker row going round: SetText and GetText work on the Text of the row's own object,
 * and a coroutine started on enabling watches for the end point and asks the manager for new text.
 */
#include "slots/themes_a/dizuzad/VinhdanhObject.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/SlotUi.h"
#include "slots/themes_a/dizuzad/VinhdanhManager.h"

namespace Dizuzad {

void VinhdanhObject::SetText(const std::string& text) {
    auto* t = GetGameObject()->GetComponent<Platform::Text>();
    if (!t) return;
    t->SetText(text);
    SlotUi::FitWidthToText(t);
}

std::string VinhdanhObject::GetText() const {
    const auto* t = GetGameObject()->GetComponent<Platform::Text>();
    return t ? t->GetText() : std::string();
}

void VinhdanhObject::OnEnable() {
    // A text set before the layout sized the line is fitted again.
    SlotUi::FitWidthToText(GetGameObject()->GetComponent<Platform::Text>());
    StartCoroutine(CheckPosition());
}

// The handle is tested after each wait, so the loop ends if the row is destroyed while suspended.
// With no manager the row still jumps back, but keeps its old text.
Platform::Routine VinhdanhObject::CheckPosition() {
    Platform::Handle<VinhdanhObject> self(this);
    while (self) {
        Platform::Transform* t = GetTransform();
        if (t->LocalPosition().x <= EndX) {
            t->SetLocalPosition(VinhdanhManager::SpawnPosition());
            if (VinhdanhManager* ticker = VinhdanhManager::Instance.Get()) ticker->SetNewNotify(this);
        }
        co_await Platform::WaitForSeconds(CheckSeconds);
    }
}

}  // namespace Dizuzad
