/*
 * Assembles the Catte table as a tree of objects in code and wires it to its controller. Register
 * only stores the hub type and a callback; the tree comes into being when that callback runs
 * Build. Build hangs everything under one canvas, hands the pieces to CatteManager through its
 * public fields and activates the canvas last. Emoticon pictures go to the current resources
 * instead.
 */
#include "tables/cards_shedding/catte/CatteScene.h"

#include <string>

#include "core/appcore/TableHubRegistry.h"
#include "lobby/ChatInGameManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_shedding/catte/CatteCardFight.h"
#include "tables/cards_shedding/catte/CatteHub.h"
#include "tables/cards_shedding/catte/CatteManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;

namespace {
// The emoticons the table chat offers, as the folder the seats look them up in (their pictures
// are art; these stand in for them).
void RegisterEmoticons() {
    auto& resources = Platform::Resources::Current();
    // Build can run more than once, so a folder that is already there is kept and not filled a
    // second time.
    if (resources.Has(CattePlayerManager::EmotionFolder)) return;
    std::vector<Platform::SpritePtr> pictures;
    for (const std::string& name : ChatInGameManager::Emoticons()) pictures.push_back(Platform::Sprite::Make(name, {64, 64}));
    resources.AddSprites(CattePlayerManager::EmotionFolder, std::move(pictures));
}
}  // namespace

void CatteScene::Build() {
    auto* canvasObject = TableSceneKit::AddCanvas();
    auto* table = GameObject::Create("CatteTable", canvasObject);
    CardGameBackgroundManager::Build(table);
    auto* controller = table->AddComponent<CatteManager>();
    // Pushed in code order, so a face's index is its card code: CardSprites[51] is "card51".
    for (int code = 0; code < 52; ++code) controller->CardSprites.push_back(Platform::Sprite::Make("card" + std::to_string(code), {70, 96}));
    controller->CardHide = Platform::Sprite::Make("back", {70, 96});
    auto* temp = GameObject::Create("CardTemp", table, false);
    temp->AddComponent<Platform::Image>();
    temp->AddComponent<CatteCardFight>();
    controller->CardTemp = temp;
    auto* panel = GameObject::Create("PanelPlayers", table);
    controller->PanelPlayers = panel;
    // A seat's index in PlayerManagers equals its Position, and only seat 0 gets touchable hand
    // slots.
    for (int i = 0; i < 5; ++i)
        controller->PlayerManagers.emplace_back(CattePlayerManager::Build(panel, "Player" + std::to_string(i), i, i == 0));
    controller->KingCards = CatteCardManager::Build(panel, "KingCards", false);
    controller->BtnBack = LayoutKit::AddButton(table, "BtnBack", "Back");
    controller->BtnFight = LayoutKit::AddButton(panel, "BtnFight", "Fight");
    controller->BtnFold = LayoutKit::AddButton(panel, "BtnFold", "Fold");
    controller->FlashMessage = TableSceneKit::AddToast(table, "FlashMessage");
    controller->NotifyMessage = TableSceneKit::AddToast(table, "NotifyMessage");
    RegisterEmoticons();
    TableSceneKit::AddChatWithButton(panel);
    ChooseRoomManager::Build(canvasObject);
    LobbyScene::BuildHeader(canvasObject);
    // Stays last: by now the controller's fields are set and the emoticons registered, so whatever
    // activation starts finds them.
    canvasObject->SetActive(true);
}

void CatteScene::Register(Platform::SceneManager& scenes) {
    TableHubRegistry::Register<CatteHub>(EGame::Catte);
    // The callback captures nothing, so it depends on no object's lifetime.
    scenes.RegisterScene(SceneName, [] { Build(); });
}
