/*
 * Creates the whole Blackjack table in code and fills the controller's widget fields as it goes.
 * The BlackjackManager is added before the rest because the layout helpers write into it and the
 * boxes and the dealer's hand keep a handle to it. Sprites come next, then the dealer's hand and
 * the seats, and last the chip, event, button and menu panels. The seats are held in two lists,
 * one by position and one in dealing order.
 */
#include "tables/casino_b/blackjack/BlackjackScene.h"

#include <string>

#include "lobby/LayoutKit.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_b/blackjack/BlackjackManager.h"
#include "tables/casino_b/common/CasinoTableLayout.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;
using Platform::Sprite;

void BlackjackScene::Build() {
    GameObject* canvas = TableSceneKit::AddCanvas();
    auto* root = GameObject::Create("BlackjackTable", canvas);
    auto* t = root->AddComponent<BlackjackManager>();
    Platform::Handle<BlackjackManager> table(t);
    GameObject* game = CasinoTableLayout::AddGamePanels(*t, root);
    GameObject* felt = GameObject::Create("PanelTable", game);
    GameObject* info = CasinoTableLayout::AddDealerAndRoomTexts(*t, game);
    // The counter starts empty, and its caption is a child of it, so the two move and hide
    // together.
    t->TxtNumCardDeck = LayoutKit::AddText(info, "TxtNumCardDeck", "");
    LayoutKit::AddPhraseText(t->TxtNumCardDeck->GetGameObject(), "Caption", "cscap6");  // the cards left in the shoe
    t->Timer = TimerCasino::Build(game);

    // The card faces by casino card code, the back, and the looks of boxes and hands.
    static const char* const suits[] = {"clubs", "hearts", "spades", "diamonds"};
    // The index in TempCardSprites is the card code, so the order of this loop matters. Code 30
    // gives suit 30 / 13 = 2 and rank 30 % 13 = 4, hence card_spades_4.
    for (int code = 0; code < 52; ++code)
        t->TempCardSprites.push_back(Sprite::Make(std::string("card_") + suits[code / 13] + "_" + std::to_string(code % 13), {60, 84}));
    t->CardHide = Sprite::Make("card_back", {60, 84});
    // Each entry ties a sprite field to its picture name. The first one spells out std::pair so
    // that the type of the braced entries after it can be deduced.
    for (auto [sprite, name] : {std::pair{&t->SprBackMox, "bj_back_vip"}, {&t->SprBackXu, "bj_back_xu"}, {&t->SprGateMox, "bj_gate_vip"},
                                {&t->SprGateXu, "bj_gate_xu"}, {&t->SprGateHighMox, "bj_gate_high_vip"},
                                {&t->SprGateHighXu, "bj_gate_high_xu"}, {&t->SprArrowMox, "bj_arrow_vip"},
                                {&t->SprArrowXu, "bj_arrow_xu"}, {&t->SprBorderMox, "bj_border_vip"}, {&t->SprBorderXu, "bj_border_xu"}})
        *sprite = Sprite::Make(name, {100, 100});

    // The dealer's hand, then the seats, the local player's first at the bottom.
    t->DealerCard = BlackjackGateCardElement::Build(felt, "DealerCard", 8, true);
    // The dealer's hand sits outside any box, so it gets its table handle here, while the seats
    // receive theirs through Build.
    t->DealerCard->Table = table;
    t->DealerCard->GetTransform()->SetLocalPosition({-60, 150, 0});
    t->DealerCard->Init();
    auto* seats = GameObject::Create("Seats", game);
    // The two arrays are read in pairs by seat index and need SeatCount entries each. Seat 0 is at
    // (0, -290), seats 1 and 2 go up the right side, and 3 and 4 come down the left,
    // counter-clockwise.
    static const float xs[] = {0, 380, 300, -300, -380};
    static const float ys[] = {-290, -120, 60, 60, -120};
    for (int i = 0; i < BlackjackManager::SeatCount; ++i) {
        // The loop index becomes the seat's Pos, so a seat's position is also its index in
        // PlayerManagers.
        auto* seat = BlackjackPlayerManager::Build(seats, "Player" + std::to_string(i), i, table);
        seat->GetGameObject()->SetActive(true);
        seat->GetTransform()->SetLocalPosition({xs[i], ys[i], 0});
        t->PlayerManagers.emplace_back(seat);
    }
    // The dealer deals from his left: the seats right of the local player, his own, then the left.
    for (int i : {1, 2, 0, 3, 4}) t->TempPlayerManagers.push_back(t->PlayerManagers[static_cast<size_t>(i)]);
    auto* card = GameObject::Create("CardObj", felt, false);
    // Uses the back sprite, so this has to come after CardHide is made.
    card->AddComponent<Platform::Image>()->SetSprite(t->CardHide);
    t->CardObj = card;
    CasinoTableLayout::AddChipTemplate(*t, game);

    // The table event: the bar with its highlight, the popup and the dealer's event chip.
    CasinoTableLayout::AddEventBar(*t, game);

    CasinoTableLayout::AddChipBarAndToast(*t, game);
    // Bet and action buttons hang under separate parents, so one group can be switched as a whole
    // without touching the other.
    auto* bets = GameObject::Create("PanelButtonBet", game, false);
    t->PanelButtonBet = bets;
    CasinoTableLayout::AddBetButtons(*t, bets, t->BtnRebet, "BtnRebet");
    auto* actions = GameObject::Create("PanelButtonAction", game, false);
    t->PanelButtonAction = actions;
    t->BtnHit = LayoutKit::AddButton(actions, "BtnHit", "Hit");
    t->BtnStand = LayoutKit::AddButton(actions, "BtnStand", "Stand");
    t->BtnSplit = LayoutKit::AddButton(actions, "BtnSplit", "Split");
    t->BtnDoubleDown = LayoutKit::AddButton(actions, "BtnDoubleDown", "Double");
    CasinoTableLayout::AddMenuAndPanels(*t, game, EGame::Blackjack, "How to play: pick a chip, tap your box.",
                                        "Come closer to 21 than the dealer without going over.");

    CasinoTableLayout::FinishCanvas(canvas);
}

// Only stores the builder under the scene name. The lambda captures nothing, and each run builds a
// new table with its own controller and sprites.
void BlackjackScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
}
