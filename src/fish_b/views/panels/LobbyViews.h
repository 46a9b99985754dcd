#pragma once
// LobbyViews: the lobby panel as the logic reaches it: each call goes to the UI root's lobby
// panel while the lobby shows (made there on first use). Installed as the logic's lobby panel
// while it lives.

#include "fish_b/logic/UIManager.h"
#include "platform/engine/core/Component.h"

namespace Platform {
class GameObject;
}

namespace Vantora {

class LobbyPanel;

class LobbyViews : public Platform::Component, public ILobbyPanel {
public:
    // Lets the game's scene build these with the lobby's layout.
    static void Install();
    static LobbyViews* Build(Platform::GameObject* canvas);
    // The lobby panel's layout on the bundle's bare panel (kept when already there).
    static void AddContent();
    // The lobby panel on the lobby screen (made when missing), else the one still there, if any.
    static LobbyPanel* Panel();

    void SetupInfo(bool viewerCheck) override;
    void UpdateBalanceHeader() override;
    void SetCountTimeInLobby() override;

    std::string TypeName() const override { return "LobbyViews"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Vantora
