#pragma once
// MessageConfirm: a message dialog with an OK and a close button (either may be missing in a
// layout); used as the OK dialog and as the yes/no dialog. Each Show replaces the message and both
// button handlers; a button runs its callback and then hides the dialog. Showing a dialog hides
// the global loading spinner.

#include <functional>
#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class MessageConfirm : public Platform::Component {
public:
    // `message` is already localised by the caller.
    void Show(const std::string& message, std::function<void()> callbackOk = nullptr, std::function<void()> callbackFail = nullptr);
    void Hide();

    Platform::Handle<Platform::Text> TxtMessage;
    Platform::Handle<Platform::Button> BtnOK;
    Platform::Handle<Platform::Button> BtnClose;

    void OnCloned(const Platform::CloneMap& map) override;
};
