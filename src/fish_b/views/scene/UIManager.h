#pragma once
// View::UIManager: the scene's UI root. The game's full-screen panels (lobby, game screen,
// popup host, login) are copies of their templates made under it when first asked for; a
// screen switch destroys the ones the new panel set does not keep, at once, so the next request
// makes a fresh one. The logic reaches the views through Vantora::UIManager's contracts; this
// root is what the screen switcher drives.

#include "fish_b/views/scene/ScreenCodes.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora::View {

class UIManager : public Platform::Component {
public:
    // The scene's one, made on an empty object when the scene has none.
    static UIManager* Instance();

    Platform::GameObject* LobbyPanel();
    Platform::GameObject* InGamePanel();
    Platform::GameObject* PopupPanel();
    Platform::GameObject* LoginPanel();
    // The component of a panel that implements `T`, or nullptr.
    template <class T>
    static T* As(Platform::GameObject* panel) {
        return panel ? panel->GetComponent<T>() : nullptr;
    }

    void ShowScreen(UI_SCREEN_CODE code);
    // Destroys everything under the root at the end of the frame.
    void Show();
    void Hide() { Show(); }
    void ClearPanel() { Show(); }

    Platform::Handle<Platform::GameObject> lobbyPanel, loginPanel, ingamePanel, popupPanel;

    std::string TypeName() const override { return "UIManager"; }

private:
    Platform::GameObject* Panel(Platform::Handle<Platform::GameObject>& slot, Platform::GameObject* (*prefab)());
    static void Drop(Platform::Handle<Platform::GameObject>& slot);
};

}  // namespace Vantora::View
