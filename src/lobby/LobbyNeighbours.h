#pragma once
// LobbyNeighbours: the few calls the lobby makes into subsystems built above it (the voice chat,
// the table framework's buy-in dialog, the multi-slot screen, the account screens' sign-in,
// register and profile panels, the payment screens' dropdown row). Each subsystem installs its hook
// while it exists and removes it when it goes; an empty hook means the neighbour is absent, and
// the lobby skips that step, as it does for any missing piece.

#include <cstdint>
#include <functional>

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform
class IGiftClaimPanel;
class MiniGameButton;

class LobbyNeighbours {
public:
    // The voice-chat manager's disconnect on the user's side (sign-out).
    static inline std::function<void()> DisconnectVoiceChat;
    // Closes the buy-in dialog when one is open (the header shows itself over a table's lobby).
    static inline std::function<void()> CloseBuyInDialog;
    // Whether a multi-slot screen exists in the current scene (it gets no notification bar).
    static inline std::function<bool()> MultiSlotScreenExists;
    // Gives the lobby's multi-slot tile its downloading component; without it the plain button stays.
    static inline std::function<void(Platform::GameObject* tile)> AddMultiSlotTile;
    // Build the login form and the second-factor form under the lobby canvas and return their
    // panels; without them the lobby scene has plain placeholder panels.
    static inline std::function<Platform::GameObject*(Platform::GameObject* canvas)> BuildLoginPanel, BuildLoginOtpPanel;
    // Build the register form under the lobby canvas, and the profile window's template under the
    // overlay installer's object (inactive); without them plain panels stand in.
    static inline std::function<Platform::GameObject*(Platform::GameObject* parent)> BuildRegisterPanel,
        BuildProfileWindow;
    // Makes `opener` (a button, or a picture that becomes one) open the profile window on page
    // `showType` (0 profile, 1 gold top-up, 2 coin top-up, 3 cash-out, 4 safe, 5 gift code,
    // 6 VIP code, 7 agency list).
    static inline std::function<void(Platform::GameObject* opener, int showType)> AddProfileOpener;
    // Gives a dropdown's row template its row component, with the row's caption and button.
    static inline std::function<void(Platform::GameObject* row, Platform::Text* caption, Platform::Button* button)>
        AddDropdownRow;
    // Gives a mini-game button of the grid or the launcher its component for the game `id` (the
    // mini-game frame's downloading button); without it the lobby's plain base stands in.
    static inline std::function<MiniGameButton*(Platform::GameObject* button, int32_t id)> AddMiniGameButton;
    // Builds the inbox's gift-claim panel under the inbox page `page` (`list` is the inbox's list
    // area, `back` the profile window's back button); without it the inbox has no claim panel.
    static inline std::function<IGiftClaimPanel*(Platform::GameObject* page, Platform::GameObject* list,
                                                 Platform::GameObject* back)>
        BuildGiftClaimPanel;
    // Adds the mini games' own controls to the launcher's template (`launcher`, its `menu`).
    static inline std::function<void(Platform::GameObject* launcher, Platform::GameObject* menu)> AddLauncherControls;

    static void Clear() {
        DisconnectVoiceChat = nullptr;
        CloseBuyInDialog = nullptr;
        MultiSlotScreenExists = nullptr;
        AddMultiSlotTile = nullptr;
        BuildLoginPanel = nullptr;
        BuildLoginOtpPanel = nullptr;
        BuildRegisterPanel = nullptr;
        BuildProfileWindow = nullptr;
        AddProfileOpener = nullptr;
        AddDropdownRow = nullptr;
        AddMiniGameButton = nullptr;
        BuildGiftClaimPanel = nullptr;
        AddLauncherControls = nullptr;
    }
};
