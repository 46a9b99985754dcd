#pragma once
// Vurev::CommandPopup: shows a message that comes with a command (a server order or error, a lost
// connection, a locked feature, a client error). The command decides what happens on arrival and
// what its one OK button does: back to the fish lobby, back to the portal, or nothing. OK runs its
// action at most once; a new command replaces the text, the command and the action.

#include <functional>
#include <string>

#include "fish_a/core/protocol/Codes.h"
#include "fish_a/screens/BasePopup.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class CommandPopup : public BasePopup {
public:
    Platform::Handle<Platform::Text> contentLbl;
    std::function<void()> callbackAccept;
    COMMAND_SERVER commandCode = COMMAND_SERVER::NONE;

    // `content` is shown as given (callers pass looked-up text or the server's own message).
    void ShowContent(const std::string& content, COMMAND_SERVER command);
    // Chooses the OK action and performs the command's on-arrival effect.
    void HandleCommandServer(COMMAND_SERVER command);
    void ClickAccept();
    void Hide();
    void OnShowComplete() override;

    // Disconnects the game server and shows the fish lobby.
    static void QuitGame();
    // Disconnects the game server and leaves for the portal.
    static void ReGetCookie();
    // As ReGetCookie, disconnecting only a game server client that exists.
    static void KickOutGame();

    std::string Describe() const override;
};

}  // namespace Vurev
