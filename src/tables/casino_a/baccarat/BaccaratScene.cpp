/*
 * Assembles the Baccarat table as a tree of objects under one canvas and stores handles to the
 * parts in the controller and in the look component that swaps VIP and normal pictures. Register
 * passes Build to the scene manager as a callback under the scene's name. Order matters inside
 * Build: the look exists before the gates are read into it, the gates exist before the loop over
 * them, and Finish comes last, when the whole tree stands.
 */
#include "tables/casino_a/baccarat/BaccaratScene.h"

#include <string>

#include "platform/engine/assets/SceneManager.h"
#include "tables/casino_a/CasinoTableScene.h"
#include "tables/casino_a/baccarat/BaccaratGuide.h"
#include "tables/casino_a/baccarat/BaccaratManager.h"

using Platform::GameObject;

void BaccaratScene::Build() {
    auto* canvasObject = TableSceneKit::AddCanvas();
    // AddTable sets this pointer; the shoe counter below is parented to it.
    GameObject* info = nullptr;
    auto* controller = CasinoTableScene::AddTable<BaccaratManager>(canvasObject, "BaccaratTable", info);
    GameObject* game = controller->panelGame.Get();
    auto* look = game->AddComponent<BaccaratChangeTableManager>();
    look->imgBg = game->AddComponent<Platform::Image>();
    look->vipBg = Platform::Sprite::Make("baccarat_bg_vip", {1280, 720});
    look->NormalBg = Platform::Sprite::Make("baccarat_bg_normal", {1280, 720});
    controller->tableManager = look;

    // The shoe and the seconds left.
    controller->txtCardNumber = LayoutKit::AddText(info, "TxtCardNumber", "");
    LayoutKit::AddPhraseText(controller->txtCardNumber->GetGameObject(), "Caption", "cscap6");
    // Created inactive, so the countdown stays hidden until something activates it.
    auto* timeCount = GameObject::Create("TimeCount", game, false);
    controller->TimeCount = timeCount;
    controller->TxtCurrentTime = LayoutKit::AddText(timeCount, "TxtCurrentTime", "");

    CasinoTableScene::AddSeats(controller, SeatCount, "Player");
    CasinoTableScene::AddGates(controller);
    // Needs AddGates to have filled LsBetGate. Each pass adds one entry to every list, so index i
    // means the same gate in the labels, both text lists and both sprite lists.
    for (const auto& gate : controller->betGates->LsBetGate) {
        look->gateLabels.emplace_back(gate->GetGameObject()->GetComponent<Platform::Image>());
        look->lsTxtChange.emplace_back(gate->TxtMyBet);
        look->lsTxtTotalBet.emplace_back(gate->TxtTotalBet);
        const std::string name = gate->GetGameObject()->Name();
        look->vipLabels.push_back(Platform::Sprite::Make(name + "_vip", {200, 100}));
        look->normalLabels.push_back(Platform::Sprite::Make(name + "_normal", {200, 100}));
    }
    controller->effectManager = BaccaratEffectManager::Build(game);
    CasinoTableScene::AddButtonsAndPanels(controller, EGame::Baccarat);

    auto* road = BaccaratHistory::Build(game);
    controller->History = road;
    controller->BtnShowHistory = LayoutKit::AddButton(game, "BtnShowHistory", "Road");
    // The controller holds the button and the road holds its object, so both act on the same one.
    road->BtnShowHistory = controller->BtnShowHistory->GetGameObject();
    auto* guide = GameObject::Create("PanelGuide", game, false);
    LayoutKit::AddText(GameObject::Create("Guide_1", guide), "Text", "How to play: pick a chip, tap a gate.");
    // Only the first guide page starts active.
    LayoutKit::AddText(GameObject::Create("Guide_2", guide, false), "Text", "Banker, Player, Tie and the pairs.");
    guide->AddComponent<BaccaratGuide>();
    controller->panelGuide = guide;
    CasinoTableScene::Finish(canvasObject);
}

void BaccaratScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
}
