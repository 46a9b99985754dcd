/*
 * Assembles the poker table's parts under one canvas, and gives the scene manager a callback to
 * build them instead of building at registration.
 */
#include "tables/cards_showdown/poker/PokerScene.h"

#include "lobby/LobbyScene.h"
#include "platform/engine/assets/SceneManager.h"
#include "tables/cards_showdown/poker/PokerManager.h"
#include "tables/framework/BuyChipManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

void PokerScene::Build() {
    auto* canvas = TableSceneKit::AddCanvas();
    PokerManager::Build(canvas);
    TableSceneKit::AddChatWithButton(canvas);
    ChooseRoomManager::Build(canvas);
    BuyChipManager::Build(canvas);
    LobbyScene::BuildHeader(canvas);
    // Stays last, so every part is attached before the canvas is switched on.
    canvas->SetActive(true);
}

void PokerScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
}
