#include "fish_a/screens/ToastPopup.h"

#include "core/VerrinLocalization.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

void ToastPopup::ShowContent(const std::string& content) {
    GetGameObject()->SetActive(true);
    CancelInvoke("AutoHide");
    const std::string text = VerrinLocalization::GetTranslationText(content);
    if (auto* label = contentLbl.Get()) label->SetText(text.empty() ? content : text);
    Invoke("AutoHide", kShowSeconds, [this] { Hide(); });
}

void ToastPopup::Hide() { GetGameObject()->SetActive(false); }

std::string ToastPopup::Describe() const {
    const auto* label = contentLbl.Get();
    return "toast: " + (label ? label->GetText() : std::string());
}

}  // namespace Vurev
