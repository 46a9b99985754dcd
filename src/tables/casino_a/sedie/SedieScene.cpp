/*
 * Builds the whole object tree of the table in one pass and gives the scene manager the function
 * that does so. The controller and its game panel come first, because the look, the countdown, the
 * bowl and the road are attached to that panel. The look's lists of texts and buttons are filled
 * as those parts come into being, so the gates must exist before their texts can be added.
 */
#include "tables/casino_a/sedie/SedieScene.h"

#include <string>

#include "platform/engine/assets/SceneManager.h"
#include "tables/casino_a/CasinoTableScene.h"
#include "tables/casino_a/sedie/SedieManager.h"

using Platform::GameObject;

void SedieScene::Build() {
    auto* canvasObject = TableSceneKit::AddCanvas();
    GameObject* info = nullptr;
    auto* controller = CasinoTableScene::AddTable<SedieManager>(canvasObject, "SedieTable", info);
    GameObject* game = controller->panelGame.Get();
    auto* look = game->AddComponent<SedieGameTypeManager>();
    look->imgBg = game->AddComponent<Platform::Image>();
    look->vipBg = Platform::Sprite::Make("sedie_bg_vip", {1280, 720});
    look->NormalBg = Platform::Sprite::Make("sedie_bg_normal", {1280, 720});
    look->vipButtonState = Platform::Sprite::Make("sedie_button_vip", {120, 60});
    look->NormalButtonState = Platform::Sprite::Make("sedie_button_normal", {120, 60});
    // This assignment starts the list with the room texts, which AddTable has already put on the
    // controller.
    look->lsTxtRateChange = {controller->txtRoomValue, controller->txtSession};
    info->AddComponent<Platform::Image>();  // a plate under the room texts, whose colours follow the look
    controller->tableType = look;
    controller->timer = TimerCasino::Build(game);

    CasinoTableScene::AddSeats(controller, SeatCount, "Seat");
    CasinoTableScene::AddGates(controller);
    SedieBetGateManager* gates = controller->betGates.Get();
    CasinoTableScene::AddGateNames(controller, "sdgate", {Sedie::EGate::Even, Sedie::EGate::Odd});
    // Both amounts of each gate join the look's text list, so this loop has to follow AddGates.
    for (const auto& gate : gates->LsBetGate) {
        look->lsTxtChange.emplace_back(gate->TxtMyBet);
        look->lsTxtChange.emplace_back(gate->TxtTotalBet);
    }
    // The action buttons are looked up by object name; a name that is not found is skipped, so
    // renaming a button drops it from the look's list.
    for (const char* button : {"BtnRemoveBet", "BtnFinishBet", "BtnReBet", "BtnReBetX2"})
        if (auto* object = gates->MainButton->Find(button))
            look->lsBtnChangeHighLight.emplace_back(object->GetComponent<Platform::Button>());
    // The bowl is given the gates' object, so it is built after them.
    auto* bowl = SedieEffectManager::Build(game, gates->GetGameObject());
    bowl->GetGameObject()->SetActive(true);
    controller->effectManager = bowl;
    // The road lies on the table under the buttons' menus and the chat panel, which open over it.
    controller->History = SedieHistory::Build(game);
    CasinoTableScene::AddButtonsAndPanels(controller, EGame::Sedie);

    auto* guide = GameObject::Create("PanelGuide", game, false);
    LayoutKit::AddText(guide, "Text", "How to play: pick a chip, tap a gate: even or odd discs up, three or four of a colour.");
    controller->panelGuide = guide;
    CasinoTableScene::Finish(canvasObject);
}

void SedieScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
}
