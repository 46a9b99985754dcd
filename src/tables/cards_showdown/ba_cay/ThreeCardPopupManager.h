#pragma once
// ThreeCardPopupManager: the table's yes/no popup (the sale of the dealer seat). Either button may
// be missing; each runs its callback, when given, and closes the popup.

#include <functional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class ThreeCardPopupManager : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtMessage, TxtConfirm;
    Platform::Handle<Platform::Button> BtnConfirm, BtnCancel;

    void Show(const std::string& confirmMessage, const std::string& message, std::function<void()> callbackOk,
              std::function<void()> callbackFail);
    void Hide();

    std::string Describe() const override;
    std::string TypeName() const override { return "ThreeCardPopupManager"; }
};
