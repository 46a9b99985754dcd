#include "tables/cards_shedding/tienlen/TLMNScene.h"

#include <string>

#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "tables/cards_shedding/tienlen/TLMNHub.h"
#include "tables/cards_shedding/tienlen/TLMNManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;

void TLMNScene::Build() {
    auto* canvasObject = TableSceneKit::AddCanvas();
    auto* table = GameObject::Create("TLMNTable", canvasObject);
    CardGameBackgroundManager::Build(table);
    auto* controller = table->AddComponent<TLMNManager>();
    auto* panel = GameObject::Create("PanelGame", table);
    controller->PanelGame = panel;
    for (size_t i = 0; i < controller->PlayerManagers.size(); ++i)
        controller->PlayerManagers[i] =
            GameObject::Create("Player" + std::to_string(i), panel)->AddComponent<TLMNPlayerManager>();
    controller->MyCards = GameObject::Create("MyCards", panel)->AddComponent<TLMNCardManager>();
    controller->Effects = GameObject::Create("Effects", panel)->AddComponent<TLMNTableEffects>();
    controller->BtnBack = LayoutKit::AddButton(table, "BtnBack", "Back");
    controller->BtnFight = LayoutKit::AddButton(panel, "BtnFight", "Fight");
    controller->BtnFold = LayoutKit::AddButton(panel, "BtnFold", "Fold");
    controller->BtnUnSelect = LayoutKit::AddButton(panel, "BtnUnSelect", "Unselect");
    controller->BtnSort = LayoutKit::AddButton(panel, "BtnSort", "Sort");
    controller->FlashMessage = TableSceneKit::AddToast(table, "FlashMessage");
    controller->NotifyMessage = TableSceneKit::AddToast(table, "NotifyMessage");
    ChooseRoomManager::Build(canvasObject);
    LobbyScene::BuildHeader(canvasObject);
    canvasObject->SetActive(true);
}

void TLMNScene::Register(Platform::SceneManager& scenes) {
    TLMNHub::Register();
    scenes.RegisterScene(SceneName, [] { Build(); });
}
