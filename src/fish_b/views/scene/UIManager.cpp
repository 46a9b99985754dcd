/*
 * Keeps one handle per full-screen panel and fills it on demand with a copy of the panel's
 * template. The four getters share Panel, which makes the copy, and ShowScreen empties the
 * unwanted slots through Drop before it asks for the new panel.
 */
#include "fish_b/views/scene/UIManager.h"

#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vantora::View {

using Platform::GameObject;

namespace {
// An object already marked for destruction counts as gone, so a getter called after Show() in the
// same frame makes a new copy instead of returning a dying one.
bool Gone(const Platform::Handle<GameObject>& h) { return !h.Get() || h.Get()->IsDestroying(); }
}  // namespace

UIManager* UIManager::Instance() {
    if (auto* found = Platform::Engine::Current().FindObjectOfType<UIManager>()) return found;
    return GameObject::Create("UIManager")->AddComponent<UIManager>();
}

GameObject* UIManager::LobbyPanel() { return Panel(lobbyPanel, &PrefabManager::LobbyPanel); }
GameObject* UIManager::InGamePanel() { return Panel(ingamePanel, &PrefabManager::InGamePanel); }
GameObject* UIManager::PopupPanel() { return Panel(popupPanel, &PrefabManager::PopupPanel); }
GameObject* UIManager::LoginPanel() { return Panel(loginPanel, &PrefabManager::LoginPanel); }

GameObject* UIManager::Panel(Platform::Handle<GameObject>& slot, GameObject* (*templateOf)()) {
    if (!Gone(slot)) return slot.Get();
    GameObject* prefab = templateOf();
    // With no template the slot stays as it was, and the next request tries again.
    if (!prefab) return nullptr;
    GameObject* copy = PelumoUtils::createGO(prefab, GetGameObject(), {1, 1, 1}, {0, 0, 0});
    copy->SetName(prefab->Name());
    slot = Platform::Handle<GameObject>(copy);
    return copy;
}

void UIManager::Drop(Platform::Handle<GameObject>& slot) {
    if (GameObject* panel = slot.Get()) {
        panel->SetActive(false);
        Platform::Destroy(panel);
    }
    slot.Reset();
}

// The popup panel goes on every real switch, while the target panel is not dropped: INGAME shown
// twice keeps the same game panel. NONE returns early and leaves all panels alone.
void UIManager::ShowScreen(UI_SCREEN_CODE code) {
    GameObject* shown = nullptr;
    switch (code) {
        case UI_SCREEN_CODE::INGAME:
            Drop(loginPanel), Drop(lobbyPanel), Drop(popupPanel);
            shown = InGamePanel();
            break;
        case UI_SCREEN_CODE::LOBBY:
            Drop(loginPanel), Drop(ingamePanel), Drop(popupPanel);
            shown = LobbyPanel();
            break;
        case UI_SCREEN_CODE::LOGIN:
            Drop(lobbyPanel), Drop(ingamePanel), Drop(popupPanel);
            shown = LoginPanel();
            break;
        default: return;
    }
    if (shown) shown->SetActive(true);
}

void UIManager::Show() { PelumoUtils::cleanAllChilds(GetGameObject()); }

}  // namespace Vantora::View
