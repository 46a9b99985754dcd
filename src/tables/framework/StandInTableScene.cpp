/*
 * Lays out one shared table scene in code and hands that same builder to the scene manager under
 * twelve scene names. The canvas starts inactive and is switched on as the last step, so the
 * controller has its texts, chip bar, seats and countdown before the scene goes live. Later
 * children are created after the table, on the same canvas.
 */
#include "tables/framework/StandInTableScene.h"

#include "lobby/LobbyScene.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/BuyChipManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/TimerCasino.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/StandInTableManager.h"

using Platform::GameObject;

const std::vector<std::string>& StandInTableScene::SceneNames() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for callers.
    static const std::vector<std::string> names = {
        "ThreeCardScene", "TLMNScene",       "MauBinhScene",     "PokerScene",       "SamLocScene",      "CatteScene",
        "BaccaratScene",  "BlackJackScene",  "XocXocNewScene",   "RouletteNewScene", "SicboNewScene",    "DragonTigerScene"};
    return names;
}

void StandInTableScene::Build() {
    auto* canvasObject = GameObject::Create("Canvas", nullptr, false);
    canvasObject->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    GameObject::Create("Background", canvasObject)->AddComponent<Platform::Image>();
    auto* table = GameObject::Create("StandInTable", canvasObject);
    auto* controller = table->AddComponent<StandInTableManager>();
    controller->TxtTitle = GameObject::Create("TxtTitle", table)->AddComponent<Platform::Text>();
    controller->TxtMessage = GameObject::Create("TxtMessage", table)->AddComponent<Platform::Text>();
    controller->TxtRound = GameObject::Create("TxtRound", table)->AddComponent<Platform::Text>();
    CardGameBackgroundManager::Build(table);
    controller->ChipBar = CasinoChipManager::Build(table);
    // The round tables' seven seats and countdown, shown once a room is entered.
    for (int i = 0; i < 7; ++i)
        controller->Seats.emplace_back(CasinoPlayerManager::Build(table, "Seat" + std::to_string(i)));
    controller->Countdown = TimerCasino::Build(table);
    ChooseRoomManager::Build(canvasObject);
    BuyChipManager::Build(canvasObject);
    LobbyScene::BuildHeader(canvasObject);
    // Must stay last: anything built after this point would be added to a scene already running.
    canvasObject->SetActive(true);
}

void StandInTableScene::Register(Platform::SceneManager& scenes) {
    // The lambda captures nothing, so it doesn't depend on the loop's name and can outlive this
    // call.
    for (const std::string& name : SceneNames()) scenes.RegisterScene(name, [] { Build(); });
}
