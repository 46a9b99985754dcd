#include "tables/casino_b/blackjack/BlackjackScene.h"

#include <string>

#include "lobby/GameRankManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_b/blackjack/BlackjackManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;
using Platform::Sprite;

void BlackjackScene::Build() {
    GameObject* canvas = TableSceneKit::AddCanvas();
    auto* root = GameObject::Create("BlackjackTable", canvas);
    auto* t = root->AddComponent<BlackjackManager>();
    Platform::Handle<BlackjackManager> table(t);
    t->PanelChooseRoom = GameObject::Create("PanelChooseRoom", root);
    GameObject* game = GameObject::Create("PanelGame", root, false);
    t->PanelGame = game;
    t->BgVip = GameObject::Create("BgVip", game, false);
    t->BgXu = GameObject::Create("BgXu", game, false);
    GameObject* felt = GameObject::Create("PanelTable", game);
    t->DealerController = CardGameBackgroundManager::Build(game);
    t->Dealer = GameObject::Create("Dealer", game);
    t->Dealer->GetTransform()->SetLocalPosition({0, 250, 0});

    auto* info = GameObject::Create("Info", game);
    t->TxtRoomId = LayoutKit::AddText(info, "TxtRoomId", "");
    t->TxtRoomValue = LayoutKit::AddText(info, "TxtRoomValue", "");
    t->TxtSessionId = LayoutKit::AddText(info, "TxtSessionId", "");
    t->TxtNumCardDeck = LayoutKit::AddText(info, "TxtNumCardDeck", "");
    t->Timer = TimerCasino::Build(game);

    // The card faces by casino card code, the back, and the looks of boxes and hands.
    static const char* const suits[] = {"clubs", "hearts", "spades", "diamonds"};
    for (int code = 0; code < 52; ++code)
        t->TempCardSprites.push_back(Sprite::Make(std::string("card_") + suits[code / 13] + "_" + std::to_string(code % 13), {60, 84}));
    t->CardHide = Sprite::Make("card_back", {60, 84});
    for (auto [sprite, name] : {std::pair{&t->SprBackMox, "bj_back_vip"}, {&t->SprBackXu, "bj_back_xu"}, {&t->SprGateMox, "bj_gate_vip"},
                                {&t->SprGateXu, "bj_gate_xu"}, {&t->SprGateHighMox, "bj_gate_high_vip"},
                                {&t->SprGateHighXu, "bj_gate_high_xu"}, {&t->SprArrowMox, "bj_arrow_vip"},
                                {&t->SprArrowXu, "bj_arrow_xu"}, {&t->SprBorderMox, "bj_border_vip"}, {&t->SprBorderXu, "bj_border_xu"}})
        *sprite = Sprite::Make(name, {100, 100});

    // The dealer's hand, then the seats, the local player's first at the bottom.
    t->DealerCard = BlackjackGateCardElement::Build(felt, "DealerCard", 8, true);
    t->DealerCard->Table = table;
    t->DealerCard->GetTransform()->SetLocalPosition({-60, 150, 0});
    t->DealerCard->Init();
    auto* seats = GameObject::Create("Seats", game);
    static const float xs[] = {0, 380, 300, -300, -380};
    static const float ys[] = {-290, -120, 60, 60, -120};
    for (int i = 0; i < BlackjackManager::SeatCount; ++i) {
        auto* seat = BlackjackPlayerManager::Build(seats, "Player" + std::to_string(i), i, table);
        seat->GetGameObject()->SetActive(true);
        seat->GetTransform()->SetLocalPosition({xs[i], ys[i], 0});
        t->PlayerManagers.emplace_back(seat);
    }
    // The dealer deals from his left: the seats right of the local player, his own, then the left.
    for (int i : {1, 2, 0, 3, 4}) t->TempPlayerManagers.push_back(t->PlayerManagers[static_cast<size_t>(i)]);
    auto* card = GameObject::Create("CardObj", felt, false);
    card->AddComponent<Platform::Image>()->SetSprite(t->CardHide);
    t->CardObj = card;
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
    auto* bets = GameObject::Create("PanelButtonBet", game, false);
    t->PanelButtonBet = bets;
    t->BtnRebet = LayoutKit::AddButton(bets, "BtnRebet", "Re-bet");
    t->BtnBetX2 = LayoutKit::AddButton(bets, "BtnBetX2", "x2");
    t->BtnClearBet = LayoutKit::AddButton(bets, "BtnClearBet", "Clear");
    t->BtnFinishBet = LayoutKit::AddButton(bets, "BtnFinishBet", "Done");
    auto* actions = GameObject::Create("PanelButtonAction", game, false);
    t->PanelButtonAction = actions;
    t->BtnHit = LayoutKit::AddButton(actions, "BtnHit", "Hit");
    t->BtnStand = LayoutKit::AddButton(actions, "BtnStand", "Stand");
    t->BtnSplit = LayoutKit::AddButton(actions, "BtnSplit", "Split");
    t->BtnDoubleDown = LayoutKit::AddButton(actions, "BtnDoubleDown", "Double");
    t->BtnBack = LayoutKit::AddButton(game, "BtnBack", "Leave");
    t->BtnChat = LayoutKit::AddButton(game, "BtnChat", "Chat");
    t->BtnMenu = LayoutKit::AddButton(game, "BtnMenu", "Menu");
    auto* extend = GameObject::Create("PanelExtendButton", game, false);
    t->PanelExtendButton = extend;
    t->BtnGuide = LayoutKit::AddButton(extend, "BtnGuide", "Guide");
    t->BtnLeaderBoard = LayoutKit::AddButton(extend, "BtnLeaderBoard", "Rank");
    t->PanelChat = GameObject::Create("PanelChat", game, false);
    t->PanelRank = GameRankManager::Build(game, EGame::Blackjack)->GetGameObject();
    auto* guide = GameObject::Create("PanelGuide", game, false);
    LayoutKit::AddText(GameObject::Create("Guide_1", guide), "Text", "How to play: pick a chip, tap your box.");
    LayoutKit::AddText(GameObject::Create("Guide_2", guide, false), "Text", "Come closer to 21 than the dealer without going over.");
    t->PanelGuide = guide;

    ChooseRoomManager::Build(canvas);
    LobbyScene::BuildHeader(canvas);
    canvas->SetActive(true);
}

void BlackjackScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
}
