/*
 * Assembles the pieces that table scenes have in common. The chat builders are layered: AddChat
 * registers missing emoticon pictures and lays the chat out on a panel, while the other two call
 * it and add either a veil behind the panel's content or a button that opens it.
 */
#include "tables/framework/TableSceneKit.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/CasinoPlayerManager.h"

using Platform::GameObject;

GameObject* TableSceneKit::AddCanvas() {
    auto* canvasObject = GameObject::Create("Canvas", nullptr, false);
    canvasObject->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    GameObject::Create("Background", canvasObject)->AddComponent<Platform::Image>();
    return canvasObject;
}

FlashMessageManager* TableSceneKit::AddToast(GameObject* parent, const std::string& name) {
    auto* object = GameObject::Create(name, parent);
    auto* toast = object->AddComponent<FlashMessageManager>();
    toast->Content = GameObject::Create("Content", object)->AddComponent<Platform::Text>();
    object->SetActive(false);
    return toast;
}

ChatInGameManager* TableSceneKit::AddChat(GameObject* panel) {
    // A null panel yields null before anything is registered, and AddChatOverTable passes that
    // null on.
    if (!panel) return nullptr;
    RegisterEmoticons();
    return ChatInGameManager::BuildOn(panel, ChatInGameManager::Emoticons());
}

ChatInGameManager* TableSceneKit::AddChatOverTable(GameObject* panel) {
    ChatInGameManager* chat = AddChat(panel);
    if (!chat) return nullptr;
    auto* veil = GameObject::Create("Veil", panel);
    // The veil is created after the chat's own children, so without this move it would lie on top
    // of them and take their taps.
    veil->SetAsFirstSibling();
    veil->AddComponent<Platform::Image>();
    // The listener holds a handle, not the raw pointer, so a tap after the panel is gone finds
    // null and does nothing.
    Platform::Handle<GameObject> shown(panel);
    Utils::ClickListener(veil->AddComponent<Platform::Button>(), [shown] {
        if (GameObject* p = shown.Get()) p->SetActive(false);
    });
    return chat;
}

ChatInGameManager* TableSceneKit::AddChatWithButton(GameObject* parent) {
    if (!parent) return nullptr;
    Platform::Button* open = LayoutKit::AddButton(parent, "BtnChat", "Chat");
    // Created inactive, so the panel stays closed until the button's listener activates it.
    auto* panel = GameObject::Create("PanelChat", parent, false);
    ChatInGameManager* chat = AddChat(panel);
    Platform::Handle<GameObject> shown(panel);
    open->OnClick().AddListener(open, [shown] {
        if (GameObject* p = shown.Get()) p->SetActive(true);
    });
    return chat;
}

void TableSceneKit::RegisterEmoticons() {
    auto& resources = Platform::Resources::Current();
    for (const auto& name : ChatInGameManager::Emoticons())
        if (const std::string path = CasinoPlayerManager::EmotionPath + name; !resources.Has(path))
            resources.AddSprite(path, Platform::Sprite::Make("emotion_" + name, {64, 64}));
}
