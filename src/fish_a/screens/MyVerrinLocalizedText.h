#pragma once
// MyVerrinLocalizedText: a phrase shown exactly as translated (no ending, no case change), with
// the portal currency's word "Qeb" written "ZUL" for merchant 1.

#include "core/VerrinLocalizedText.h"

namespace Vurev {

class MyVerrinLocalizedText : public VerrinLocalizedText {
public:
    void UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) override;
    // `text` with every "Qeb" replaced by "ZUL" when `merchant` is 1, else unchanged.
    static std::string MerchantWords(std::string text, int merchant);
};

}  // namespace Vurev
