/*
 * Builds the displayed string from the phrase and its suffix, then converts its case.
 */
#include "core/VerrinLocalizedText.h"

#include "platform/engine/core/GameObject.h"

#include "core/TextCase.h"
#include "core/Utils.h"

void VerrinLocalizedText::UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) {
    auto* text = GetComponent<Platform::Text>();
    if (!text || !translation) return;
    std::string shown = translation->Text.value_or(std::string()) + AddEndText;
    // The suffix is converted too. With all three flags "play NOW" becomes "PLAY NOW", "play now",
    // then "Play now".
    if (IsUpper) shown = TextCase::ToUpper(shown);
    if (IsLower) shown = TextCase::ToLower(shown);
    if (IsUpperFirstChar) shown = Utils::ToUpperFirstChar(shown);
    text->SetText(std::move(shown));
}
