/*
 * Puts a translation into the text component on the same object, after swapping the currency word
 * for the configured merchant.
 */
#include "fish_a/screens/MyVerrinLocalizedText.h"

#include "fish_a/core/model/Config.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

std::string MyVerrinLocalizedText::MerchantWords(std::string text, int merchant) {
    if (merchant != 1) return text;
    static constexpr std::string_view kWord = "Qeb", kMerchantWord = "ZUL";
    // The search goes on behind the inserted word: "5 Qeb, 2 Qeb" becomes "5 ZUL, 2 ZUL" in two
    // steps.
    for (size_t at = text.find(kWord); at != std::string::npos; at = text.find(kWord, at + kMerchantWord.size()))
        text.replace(at, kWord.size(), kMerchantWord);
    return text;
}

void MyVerrinLocalizedText::UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) {
    auto* text = GetComponent<Platform::Text>();
    if (!text || !translation) return;
    text->SetText(MerchantWords(translation->Text.value_or(std::string()), Config::Merchant));
}

}  // namespace Vurev
