#include "tables/casino_b/roulette/RouletteScene.h"

#include <string>

#include "lobby/LayoutKit.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/casino_b/roulette/RouletteCasinoManager.h"
#include "tables/casino_b/roulette/RouletteGateConfig.h"
#include "tables/casino_b/common/CasinoTableLayout.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;

namespace {
// Where a gate sits on a board: the numbers on a 12 x 3 grid, the outside bets below it, the
// inside bets between the numbers they join.
Platform::Vector3 GatePlace(int32_t id, float scale) {
    auto cell = [](int32_t n) -> Platform::Vector3 {
        if (n == 0) return {-330, 0, 0};
        const int32_t column = (n - 1) / 3, row = (n - 1) % 3;
        return {-275.f + 50.f * static_cast<float>(column), -60.f + 60.f * static_cast<float>(row), 0};
    };
    Platform::Vector3 at{};
    if (id >= RouletteGateConfig::SingleBase && id <= RouletteGateConfig::SingleBase + 36) {
        at = cell(id - RouletteGateConfig::SingleBase);
    } else if (id <= 6) {
        at = {-250.f + 100.f * static_cast<float>(id - 1), -160, 0};
    } else if (id <= 9) {
        at = {330, -60.f + 60.f * static_cast<float>(id - 7), 0};
    } else if (id <= 12) {
        at = {-200.f + 200.f * static_cast<float>(id - 10), -110, 0};
    } else {
        // Inside bets: the middle of their numbers.
        static const std::vector<RouletteGateInfo> rows = RouletteGateConfig::GetGateConfig();
        if (const RouletteGateInfo* row = RouletteGateConfig::Find(rows, id)) {
            for (int32_t g : row->Groups) {
                const Platform::Vector3 c = cell(g - RouletteGateConfig::SingleBase);
                at.x += c.x;
                at.y += c.y;
            }
            at.x /= static_cast<float>(row->Groups.size());
            at.y /= static_cast<float>(row->Groups.size());
        }
    }
    return {at.x * scale, at.y * scale, 0};
}
}  // namespace

void RouletteScene::Build() {
    GameObject* canvas = TableSceneKit::AddCanvas();
    auto* root = GameObject::Create("RouletteTable", canvas);
    auto* t = root->AddComponent<RouletteCasinoManager>();
    root->AddComponent<RouletteGateConfig>();
    GameObject* game = CasinoTableLayout::AddGamePanels(*t, root);
    CasinoTableLayout::AddDealerAndRoomTexts(*t, game);
    t->Timer = TimerCasino::Build(game);
    // The info line: the own total, or the note of the gate last bet on.
    t->ObjTotalBet = GameObject::Create("ObjTotalBet", game);
    t->TxtTotalBet = LayoutKit::AddText(t->ObjTotalBet.Get(), "TxtTotalBet", "0");
    t->ObjNote = GameObject::Create("ObjNote", game, false);
    t->TxtNote = LayoutKit::AddText(t->ObjNote.Get(), "TxtNote", "");

    // The number colours (green, red, black) and the win looks.
    for (const char* colour : {"vile_green", "vile_red", "vile_black"}) t->SprVile.push_back(Platform::Sprite::Make(colour, {36, 36}));
    t->SprWinVip = Platform::Sprite::Make("rl_win_vip", {60, 60});
    t->SprWinXu = Platform::Sprite::Make("rl_win_xu", {60, 60});

    // The seats, the local player's first at the bottom.
    CasinoTableLayout::AddSeatRow(t->PlayerManagers, game, RouletteCasinoManager::SeatCount);

    // The two boards: every compact place has its twin on the full board.
    t->PanelNormalBet = GameObject::Create("PanelNormalBet", game);
    t->PanelMultiBet = GameObject::Create("PanelMultiBet", game, false);
    t->BtnCloseMultiBet = LayoutKit::AddButton(t->PanelMultiBet.Get(), "BtnCloseMultiBet", "Close");
    for (int32_t id = 1; id <= Roulette::kGateCount; ++id) {
        const std::string name(Roulette::GateName(static_cast<Roulette::EGate>(id)));
        auto* compact = RouletteGateElement::Build(t->PanelNormalBet.Get(), name, id, GatePlace(id, 1));
        auto* full = RouletteGateElement::Build(t->PanelMultiBet.Get(), name, id, GatePlace(id, 1.5f));
        compact->GateMap = full->GetGameObject();
        full->GateMap = compact->GetGameObject();
        compact->Table = t;
        full->Table = t;
        compact->GetGameObject()->SetActive(true);
        full->GetGameObject()->SetActive(true);
        t->BetGates.emplace_back(compact);
    }
    CasinoTableLayout::AddChipTemplate(*t, game);

    // The wheel, the jackpot and the strips.
    t->SpinManager = RouletteSpinManager::Build(game);
    t->SpinManager->SprVile = t->SprVile;
    auto* jackpot = GameObject::Create("Jackpot", game);
    t->TxtTotalJackpot = LayoutKit::AddText(jackpot, "TxtTotalJackpot", "");
    t->TxtJackpot = LayoutKit::AddText(jackpot, "TxtJackpot", "");
    t->TxtPercentJackpot = LayoutKit::AddText(jackpot, "TxtPercentJackpot", "");
    // Each figure's caption: the fund, the prize and the share of each stake.
    LayoutKit::AddPhraseText(t->TxtTotalJackpot->GetGameObject(), "Caption", "cscap7");
    LayoutKit::AddPhraseText(t->TxtJackpot->GetGameObject(), "Caption", "cscap8");
    LayoutKit::AddPhraseText(t->TxtPercentJackpot->GetGameObject(), "Caption", "cscap9");
    t->BtnDetailJackpot = LayoutKit::AddButton(jackpot, "BtnDetailJackpot", "Winners");
    t->EffWinJackpot = GameObject::Create("EffWinJackpot", game, false);
    t->JackpotManager = RouletteJackpotManager::Build(game);
    t->VileManager = RouletteVileManager::Build(game);
    t->VileManager->SprVile = t->SprVile;
    // The full board opens over the wheel (it closes before the wheel spins) and the table's
    // figures; the chips, the bet buttons, the menus and the chat lie over it.
    t->PanelMultiBet->SetAsLastSibling();

    CasinoTableLayout::AddChipBarAndToast(*t, game);
    CasinoTableLayout::AddBetButtons(*t, GameObject::Create("BetButtons", game), t->BtnReBet, "BtnReBet");
    t->BtnMultiBet = LayoutKit::AddButton(game, "BtnMultiBet", "Board");
    CasinoTableLayout::AddMenuAndPanels(
        *t, game, EGame::NewRoulette, "How to play: pick a chip, tap a number or a bet.",
        "The wheel picks the number; the board pays.", {},
        [t](GameObject* extend) { t->BtnGuideText = LayoutKit::AddButton(extend, "BtnGuideText", "Rules"); });
    auto* rules = GameObject::Create("PanelGuideText", game, false);
    LayoutKit::AddText(rules, "Text", "A single number pays 1:35, a split 1:17, a street 1:11, a corner 1:8, a six-line 1:5.");
    t->PanelGuideText = rules;

    CasinoTableLayout::FinishCanvas(canvas);
}

void RouletteScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
}
