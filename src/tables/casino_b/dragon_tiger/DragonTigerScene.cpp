/*
 * Assembles the whole table in code and registers it as a scene. Build makes the manager first,
 * then passes it through the shared casino layout helpers and stores in its fields each widget
 * made here, so the manager works from those fields and not from lookups. Order counts where one
 * part feeds the next: the card sprites come before the two cards, and the gates get the manager
 * as their table.
 */
#include "tables/casino_b/dragon_tiger/DragonTigerScene.h"

#include <string>

#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/assets/SceneManager.h"
#include "tables/casino_b/dragon_tiger/DragonTigerManager.h"
#include "tables/casino_b/common/CasinoTableLayout.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;

void DragonTigerScene::Build() {
    GameObject* canvas = TableSceneKit::AddCanvas();
    auto* root = GameObject::Create("DragonTigerTable", canvas);
    auto* t = root->AddComponent<DragonTigerManager>();
    GameObject* game = CasinoTableLayout::AddGamePanels(*t, root);
    GameObject* info = CasinoTableLayout::AddDealerAndRoomTexts(*t, game);
    t->TxtCardDeck = LayoutKit::AddText(info, "TxtCardDeck", "");
    LayoutKit::AddPhraseText(t->TxtCardDeck->GetGameObject(), "Caption", "cscap6");  // the cards left in the shoe
    // The Dragon and Tiger labels over the cards: the gates' names.
    t->TxtRong = LayoutKit::AddPhraseText(game, "TxtRong", "dtgate1");
    t->TxtHo = LayoutKit::AddPhraseText(game, "TxtHo", "dtgate2");
    t->Timer = TimerCasino::Build(game);

    // The cards: faces by casino card code, the back.
    auto* cards = GameObject::Create("PanelCard", game, false);
    t->PanelCard = cards;
    static const char* const suits[] = {"clubs", "hearts", "spades", "diamonds"};
    // The position in CardSprites is the card code, so the push order must stay: code / 13 picks
    // the suit and code % 13 the rank. Code 27 gives suits[2] and 1, named card_spades_1.
    for (int code = 0; code < 52; ++code)
        t->CardSprites.push_back(Platform::Sprite::Make(std::string("card_") + suits[code / 13] + "_" + std::to_string(code % 13), {80, 110}));
    t->CardHide = Platform::Sprite::Make("card_back", {80, 110});
    // Each card is handed the faces and the back here, so both must be loaded by now.
    for (auto [card, name, x] : {std::tuple{&t->DragonCard, "DragonCard", -120.f}, {&t->TigerCard, "TigerCard", 120.f}}) {
        *card = DragonTigerCard::Build(cards, name, {x, 120, 0});
        (*card)->CardSprites = t->CardSprites;
        (*card)->CardHide = t->CardHide;
    }

    // The seats, the local player's first at the bottom.
    CasinoTableLayout::AddSeatRow(t->PlayerManagers, game, DragonTigerManager::SeatCount);

    // The gates in gate order, and the flying chip.
    auto* gates = GameObject::Create("Gates", game);
    static const char* const names[] = {"Dragon", "Tiger", "Tie", "DragonEven", "DragonOdd", "TigerEven", "TigerOdd"};
    // Gates count from 1 while the vector counts from 0: gate g sits at GateManagers[g - 1].
    for (int g = 1; g <= DragonTigerManager::GateCount; ++g) {
        // The upper row swaps gates 2 and 3 so that Tie stands between the sides: Dragon at -300,
        // Tie at 0, Tiger at 300. Gates 4 to 7 form the lower row, 150 apart from -375, which puts
        // gate 6 at -75.
        const float x = g <= 3 ? -300.f + 300.f * static_cast<float>(g == 1 ? 0 : g == 3 ? 1 : 2) : -375.f + 150.f * (g - 4);
        auto* gate = DragonTigerGateElement::Build(gates, std::string("Gate_") + names[g - 1], g, {x, g <= 3 ? 20.f : -120.f, 0});
        gate->Table = t;
        t->GateManagers.emplace_back(gate);
    }
    t->SprVip = Platform::Sprite::Make("dt_gate_vip", {200, 100});
    t->SprXu = Platform::Sprite::Make("dt_gate_xu", {200, 100});
    CasinoTableLayout::AddChipTemplate(*t, game);

    // The table event: the bar with its highlight, the popup and the dealer's event chip.
    CasinoTableLayout::AddEventBar(*t, game);

    CasinoTableLayout::AddChipBarAndToast(*t, game);
    CasinoTableLayout::AddBetButtons(*t, GameObject::Create("BetButtons", game), t->BtnReBet, "BtnReBet");
    CasinoTableLayout::AddMenuAndPanels(*t, game, EGame::DragonTiger, "How to play: pick a chip, tap a gate.",
                                        "Dragon or Tiger: the higher card wins.", [t](GameObject* panel) {
                                            t->BtnShowVile = LayoutKit::AddButton(panel, "BtnShowVile", "Road");
                                        });
    t->VileManager = DragonTigerVileManager::Build(game);

    CasinoTableLayout::FinishCanvas(canvas);
}

// Hands over the builder, not a finished scene, so each call of it makes a new table.
void DragonTigerScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
}
