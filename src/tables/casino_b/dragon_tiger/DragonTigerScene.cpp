#include "tables/casino_b/dragon_tiger/DragonTigerScene.h"

#include <string>

#include "lobby/GameRankManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/assets/SceneManager.h"
#include "tables/casino_b/dragon_tiger/DragonTigerManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;

void DragonTigerScene::Build() {
    GameObject* canvas = TableSceneKit::AddCanvas();
    auto* root = GameObject::Create("DragonTigerTable", canvas);
    auto* t = root->AddComponent<DragonTigerManager>();
    t->PanelChooseRoom = GameObject::Create("PanelChooseRoom", root);
    GameObject* game = GameObject::Create("PanelGame", root, false);
    t->PanelGame = game;
    t->BgVip = GameObject::Create("BgVip", game, false);
    t->BgXu = GameObject::Create("BgXu", game, false);
    t->DealerController = CardGameBackgroundManager::Build(game);
    t->Dealer = GameObject::Create("Dealer", game);
    t->Dealer->GetTransform()->SetLocalPosition({0, 250, 0});

    auto* info = GameObject::Create("Info", game);
    t->TxtRoomId = LayoutKit::AddText(info, "TxtRoomId", "");
    t->TxtRoomValue = LayoutKit::AddText(info, "TxtRoomValue", "");
    t->TxtSessionId = LayoutKit::AddText(info, "TxtSessionId", "");
    t->TxtCardDeck = LayoutKit::AddText(info, "TxtCardDeck", "");
    t->TxtRong = LayoutKit::AddText(game, "TxtRong", "Dragon");
    t->TxtHo = LayoutKit::AddText(game, "TxtHo", "Tiger");
    t->Timer = TimerCasino::Build(game);

    // The cards: faces by casino card code, the back.
    auto* cards = GameObject::Create("PanelCard", game, false);
    t->PanelCard = cards;
    static const char* const suits[] = {"clubs", "hearts", "spades", "diamonds"};
    for (int code = 0; code < 52; ++code)
        t->CardSprites.push_back(Platform::Sprite::Make(std::string("card_") + suits[code / 13] + "_" + std::to_string(code % 13), {80, 110}));
    t->CardHide = Platform::Sprite::Make("card_back", {80, 110});
    for (auto [card, name, x] : {std::tuple{&t->DragonCard, "DragonCard", -120.f}, {&t->TigerCard, "TigerCard", 120.f}}) {
        *card = DragonTigerCard::Build(cards, name, {x, 120, 0});
        (*card)->CardSprites = t->CardSprites;
        (*card)->CardHide = t->CardHide;
    }

    // The seats, the local player's first at the bottom.
    auto* seats = GameObject::Create("Seats", game);
    for (int i = 0; i < DragonTigerManager::SeatCount; ++i) {
        auto* seat = DragonTigerPlayerManager::Build(seats, "Player" + std::to_string(i));
        seat->GetGameObject()->SetActive(true);
        seat->GetTransform()->SetLocalPosition({-450.f + 150.f * static_cast<float>(i), -280, 0});
        t->PlayerManagers.emplace_back(seat);
    }

    // The gates in gate order, and the flying chip.
    auto* gates = GameObject::Create("Gates", game);
    static const char* const names[] = {"Dragon", "Tiger", "Tie", "DragonEven", "DragonOdd", "TigerEven", "TigerOdd"};
    for (int g = 1; g <= DragonTigerManager::GateCount; ++g) {
        const float x = g <= 3 ? -300.f + 300.f * static_cast<float>(g == 1 ? 0 : g == 3 ? 1 : 2) : -375.f + 150.f * (g - 4);
        auto* gate = DragonTigerGateElement::Build(gates, std::string("Gate_") + names[g - 1], g, {x, g <= 3 ? 20.f : -120.f, 0});
        gate->Table = t;
        t->GateManagers.emplace_back(gate);
    }
    t->SprVip = Platform::Sprite::Make("dt_gate_vip", {200, 100});
    t->SprXu = Platform::Sprite::Make("dt_gate_xu", {200, 100});
    auto* chip = GameObject::Create("ChipObj", game, false);
    chip->AddComponent<Platform::Image>();
    t->ChipObj = chip;

    // The table event: the bar with its highlight, the popup and the dealer's event chip.
    auto* event = GameObject::Create("PanelEvent", game, false);
    t->PanelEvent = event;
    auto* fill = GameObject::Create("ProgessImage", event);
    t->ProgessImage = fill->AddComponent<Platform::Image>();
    t->ProgessImage->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    t->ProgessImage->SetFillAmount(0);
    GameObject::Create("Frame", fill);
    GameObject::Create("NearFull", fill, false)->AddComponent<Platform::Image>();
    t->BtnGuideEvent = LayoutKit::AddButton(event, "BtnGuideEvent", "?");
    t->PopupEvent = GameObject::Create("PopupEvent", game, false);
    t->ChipDealer = GameObject::Create("ChipDealer", game, false);
    t->PanelGuideEvent = GameObject::Create("PanelGuideEvent", game, false);

    t->ChipManager = CasinoChipManager::Build(game);
    t->FlashMessage = TableSceneKit::AddToast(game, "FlashMessage");
    auto* buttons = GameObject::Create("BetButtons", game);
    t->BtnReBet = LayoutKit::AddButton(buttons, "BtnReBet", "Re-bet");
    t->BtnBetX2 = LayoutKit::AddButton(buttons, "BtnBetX2", "x2");
    t->BtnClearBet = LayoutKit::AddButton(buttons, "BtnClearBet", "Clear");
    t->BtnFinishBet = LayoutKit::AddButton(buttons, "BtnFinishBet", "Done");
    t->BtnBack = LayoutKit::AddButton(game, "BtnBack", "Leave");
    t->BtnChat = LayoutKit::AddButton(game, "BtnChat", "Chat");
    t->BtnShowVile = LayoutKit::AddButton(game, "BtnShowVile", "Road");
    t->BtnMenu = LayoutKit::AddButton(game, "BtnMenu", "Menu");
    auto* extend = GameObject::Create("PanelExtendButton", game, false);
    t->PanelExtendButton = extend;
    t->BtnGuide = LayoutKit::AddButton(extend, "BtnGuide", "Guide");
    t->BtnLeaderBoard = LayoutKit::AddButton(extend, "BtnLeaderBoard", "Rank");
    t->PanelChat = GameObject::Create("PanelChat", game, false);
    t->PanelRank = GameRankManager::Build(game, EGame::DragonTiger)->GetGameObject();
    auto* guide = GameObject::Create("PanelGuide", game, false);
    LayoutKit::AddText(GameObject::Create("Guide_1", guide), "Text", "How to play: pick a chip, tap a gate.");
    LayoutKit::AddText(GameObject::Create("Guide_2", guide, false), "Text", "Dragon or Tiger: the higher card wins.");
    t->PanelGuide = guide;
    t->VileManager = DragonTigerVileManager::Build(game);

    ChooseRoomManager::Build(canvas);
    LobbyScene::BuildHeader(canvas);
    canvas->SetActive(true);
}

void DragonTigerScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
}
