/*
 * Builds the Sicbo scene and wires its parts into the controller and the look component. The order
 * carries dependencies: AddTable supplies the controller and the game panel that the other parts
 * hang under, and the seats and gates must exist before the lines that read them from the
 * controller. Finish closes the build on the canvas.
 */
#include "tables/casino_a/sicbo/SicboScene.h"

#include <string>

#include "platform/engine/assets/SceneManager.h"
#include "tables/casino_a/CasinoTableScene.h"
#include "tables/casino_a/sicbo/SicboCasinoManager.h"
#include "platform/engine/ui/LookImage.h"

using Platform::GameObject;

void SicboScene::Build() {
    auto* canvasObject = TableSceneKit::AddCanvas();
    GameObject* info = nullptr;
    auto* controller = CasinoTableScene::AddTable<SicboCasinoManager>(canvasObject, "SicboTable", info);
    GameObject* game = controller->panelGame.Get();
    auto* look = game->AddComponent<SicboCasinoGameTypeManager>();
    look->imgBg = game->AddComponent<Platform::Image>();
    look->vipBg = Platform::Sprite::Make("sicbo_bg_vip", {1280, 720});
    look->NormalBg = Platform::Sprite::Make("sicbo_bg_normal", {1280, 720});
    // The texts the look component works on. The total bet text joins this list further down,
    // because the gates that own it are not built yet.
    look->lsTxtChange = {controller->txtRoomType, controller->txtRoomValue, controller->txtSession};
    controller->tableType = look;
    controller->timer = TimerCasino::Build(game);

    CasinoTableScene::AddSeats<SicboPlayerManager>(controller, SeatCount, "Seat");
    // Needs the seats that AddSeats has just put in lsPlayers; run earlier, the loop would find
    // none.
    for (const auto& seat : controller->lsPlayers) Platform::LookImage::On(GameObject::Create("EffJackpot", seat->GetGameObject(), false));
    CasinoTableScene::AddGates(controller);
    // Valid only after AddGates, which sets the gate manager.
    SicboCasinoBetGateManager* gates = controller->betGates.Get();
    look->lsTxtChange.emplace_back(gates->txtTotalBet);
    CasinoTableScene::AddGateNames(controller, "sbgate", {Sicbo::EGate::Big, Sicbo::EGate::Small, Sicbo::EGate::Any_Triple});
    auto* dice = SicboCasinoEffectManager::Build(game);
    dice->GetGameObject()->SetActive(true);
    controller->effectManager = dice;
    CasinoTableScene::AddButtonsAndPanels(controller, EGame::NewSicbo);

    auto* jackpot = SicboCasinoJackpot::Build(game);
    look->panelJackpot = jackpot->GetGameObject();
    controller->jackpotManager = jackpot;
    controller->BtnDetailJackpot = LayoutKit::AddButton(jackpot->GetGameObject(), "BtnDetailJackpot", "Winners");
    // Differs from jackpotManager by its first letter only: that one is the fund panel, this one
    // the list of past winners.
    controller->JackpotManager = JackpotWinnerList::Build(game);
    controller->BtnHistory = LayoutKit::AddButton(game, "BtnHistory", "History");
    controller->History = SicboCasinoHistory::Build(game);
    auto* guide = GameObject::Create("PanelGuide", game, false);
    LayoutKit::AddText(guide, "Text", "How to play: pick a chip, tap a gate: big or small, a sum, a double or triple, a pair or a face.");
    controller->panelGuide = guide;
    CasinoTableScene::Finish(canvasObject);
}

void SicboScene::Register(Platform::SceneManager& scenes) {
    // Registering only stores the builder; the objects are made when the scene manager calls it.
    scenes.RegisterScene(SceneName, [] { Build(); });
}
