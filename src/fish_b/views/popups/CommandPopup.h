#pragma once
// Vantora::CommandPopup: a message whose closing performs a command, usually the server's
// (nothing, show the mark again, close every popup, or quit the game). A message of a lower
// priority than the one on screen is dropped; an equal or higher one replaces text and action.
// The action in force at the close runs once, while the closing tween plays.

#include <functional>
#include <string>

#include "fish_b/logic/Codes.h"
#include "fish_b/views/popups/BasePopup.h"

namespace Platform {
class Text;
}

namespace Vantora {

class CommandPopup : public BasePopup {
public:
    using CALLBACK_ACCEPT = std::function<void()>;

    void Show(const std::string& content, COMMAND_SERVER commandServer, POPUP_LEVEL_PRIORITY levelPriority);
    void OnHide() override;
    void ClickCloseHandle();
    // Leaves the game for the portal, first emptying the room of the screen it is on.
    static void QuitGame();

    POPUP_LEVEL_PRIORITY currentLevelPriority = POPUP_LEVEL_PRIORITY::NONE;
    CALLBACK_ACCEPT callBackAccpet;
    // The command of the message on screen (shown by the dump).
    COMMAND_SERVER command = COMMAND_SERVER::NONE;

    std::string TypeName() const override { return "Vantora.CommandPopup"; }
    std::string Describe() const override;

protected:
    void Awake() override;

private:
    Platform::Text* contentText = nullptr;
};

}  // namespace Vantora
