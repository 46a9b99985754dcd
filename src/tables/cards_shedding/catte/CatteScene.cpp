#include "tables/cards_shedding/catte/CatteScene.h"

#include <string>
#include <vector>

#include "core/FlashMessageManager.h"
#include "core/appcore/TableHubRegistry.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_shedding/catte/CatteHub.h"
#include "tables/cards_shedding/catte/CatteManager.h"
#include "tables/cards_shedding/catte/CattePlayerManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"

using Platform::GameObject;

namespace {
FlashMessageManager* AddToast(GameObject* parent, const std::string& name) {
    auto* object = GameObject::Create(name, parent);
    auto* toast = object->AddComponent<FlashMessageManager>();
    toast->Content = GameObject::Create("Content", object)->AddComponent<Platform::Text>();
    object->SetActive(false);
    return toast;
}
}  // namespace

void CatteScene::Build() {
    auto* canvasObject = GameObject::Create("Canvas", nullptr, false);
    canvasObject->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    GameObject::Create("Background", canvasObject)->AddComponent<Platform::Image>();
    auto* table = GameObject::Create("CatteTable", canvasObject);
    CardGameBackgroundManager::Build(table);
    auto* controller = table->AddComponent<CatteManager>();
    auto* panel = GameObject::Create("PanelPlayers", table);
    std::vector<ICatteSeat*> seats;
    for (int i = 0; i < 5; ++i) seats.push_back(CattePlayerManager::Build(panel, "Player" + std::to_string(i)));
    controller->SetSeats(std::move(seats));
    controller->BtnBack = LayoutKit::AddButton(table, "BtnBack", "Back");
    controller->BtnFight = LayoutKit::AddButton(panel, "BtnFight", "Fight");
    controller->BtnFold = LayoutKit::AddButton(panel, "BtnFold", "Fold");
    controller->FlashMessage = AddToast(table, "FlashMessage");
    controller->NotifyMessage = AddToast(table, "NotifyMessage");
    ChooseRoomManager::Build(canvasObject);
    LobbyScene::BuildHeader(canvasObject);
    canvasObject->SetActive(true);
}

void CatteScene::Register(Platform::SceneManager& scenes) {
    TableHubRegistry::Register<CatteHub>(EGame::Catte);
    scenes.RegisterScene(SceneName, [] { Build(); });
}
