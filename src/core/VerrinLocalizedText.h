#pragma once
// VerrinLocalizedText: shows a phrase in the UI text of its object, followed by AddEndText, with
// optional case conversions applied in the order upper, lower, capitalised first letter. A phrase
// missing from the table leaves the text as it is.

#include <string>

#include "core/VerrinLocalizedBehaviour.h"
#include "platform/engine/ui/Text.h"

class VerrinLocalizedText : public VerrinLocalizedBehaviour {
public:
    void UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) override;

    std::string AddEndText;
    bool IsUpper = false;
    bool IsLower = false;
    bool IsUpperFirstChar = false;

protected:
    bool ShowsText() const override { return true; }
};
