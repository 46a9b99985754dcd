/*
 * Creates the Hi-Lo window as a tree of nodes and stores handles to its working parts in the
 * HiLoManager placed on the root node. Install only registers Build as the window builder of the
 * bundle; nothing is created until Build is called with a parent. Build sets starting pictures,
 * texts and button states but attaches no click handlers itself. The side panels come from their
 * own Build functions and are handed to the manager in the same way.
 */
#include "minigames/spin/hilo/HiLoWindow.h"

#include "core/FlashMessageManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MarkToggle.h"
#include "minigames/frame/HelpPanel.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/spin/hilo/HiLoManager.h"
#include "minigames/spin/hilo/HiloBXHEvent.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ToggleGroup.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

void HiLoWindow::Install() { MiniGameAssetBundle::RegisterWindow(BundleName, &Build); }

GameObject* HiLoWindow::Build(GameObject* parent) {
    auto* window = Node("HiLo", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();  // the background: brings the window to the front
    auto* w = window->AddComponent<HiLoManager>();
    const auto labels = HiLoManager::StakeLabels(1);
    // Pointers to the manager's handles let the loop below fill the five numbered fields by index.
    // Both arrays must keep the same order, or a valueRoom handle would name the label of another
    // stake.
    Platform::Handle<Platform::Toggle>* rooms[] = {&w->room1, &w->room2, &w->room3, &w->room4, &w->room5};
    Platform::Handle<Platform::Text>* values[] = {&w->valueRoom1, &w->valueRoom2, &w->valueRoom3, &w->valueRoom4, &w->valueRoom5};
    auto* group = window->AddComponent<Platform::ToggleGroup>();  // one stake at a time
    // Only the first stake starts switched on, and it is set without notifying, so no listener
    // takes it for a player's choice. labels[i] is read for i from 0 to 4, so StakeLabels must
    // give at least five entries.
    for (int i = 0; i < 5; ++i) {
        *rooms[i] = AddMarkToggle(window, "room" + std::to_string(i + 1));
        (*rooms[i])->SetGroup(group);
        (*rooms[i])->SetIsOnWithoutNotify(i == 0);
        *values[i] = AddText((*rooms[i])->GetGameObject(), "valueRoom" + std::to_string(i + 1), labels[i]);
    }
    // Entry 0 is the gold picture and entry 1 the coin picture. The switch button and the icon
    // both start on entry 0, so they agree from the first showing.
    w->lsIconBetType = {Platform::Sprite::Make("hilo_gold", {40, 40}), Platform::Sprite::Make("hilo_coin", {40, 40})};
    w->btnChangeBetType = AddButton(window, "btnChangeBetType", "");
    w->btnChangeBetType->GetGameObject()->AddComponent<Platform::Image>()->SetSprite(w->lsIconBetType[0]);
    w->icon = Node("icon", window)->AddComponent<Platform::Image>();
    w->icon->SetSprite(w->lsIconBetType[0]);
    // The order of the suits is part of the card numbering: id / 13 indexes this table, and lsSuit
    // is filled in the same order.
    static const char* const suits[] = {"bich", "tep", "ro", "co"};
    for (const char* suit : suits) w->lsSuit.push_back(Platform::Sprite::Make(suit, {20, 20}));
    // Pushed in id order, so lsCardResult[id] is the picture of that card. Id 27 gives 27 / 13 =
    // 2, so its name ends in "ro" after the rank text made for 27.
    for (int id = 0; id < 52; ++id)
        w->lsCardResult.push_back(Platform::Sprite::Make(
            "card_" + HiLoManager::ConvertNumberCardId(id) + suits[id / 13], {100, 140}));
    for (int i = 0; i < 4; ++i) w->lsCardBlur.push_back(Platform::Sprite::Make("card_blur" + std::to_string(i), {100, 140}));
    w->btnPlay = AddButton(window, "btnPlay", "Play");
    w->btnPlay->GetGameObject()->GetComponent<Platform::Image>()->SetSprite(Platform::Sprite::Make("hilo_play", {100, 140}));
    // The caption is the button's first child; without one, _txtPlay stays unset.
    if (auto* caption = w->btnPlay->GetGameObject()->GetChild(0)) w->_txtPlay = caption->GetComponent<Platform::Text>();
    w->btnBetUp = AddButton(window, "btnBetUp", "Higher");
    w->btnBetDown = AddButton(window, "btnBetDown", "Lower");
    w->btnEndGame = AddButton(window, "btnEndGame", "Collect");
    for (auto* b : {w->btnBetUp.Get(), w->btnBetDown.Get(), w->btnEndGame.Get()}) b->SetInteractable(false);
    w->btnclose = AddButton(window, "btnclose", "X");
    w->btnHistory = AddButton(window, "btnHistory", "History");
    w->btnRanking = AddButton(window, "btnRanking", "Top");
    w->btnHelp = AddButton(window, "btnHelp", "Help");
    w->btnEvent = AddButton(window, "btnEvent", "Event", false);
    w->txtTurnId = AddText(window, "txtTurnId", "#");
    w->txtValueBet = AddText(window, "txtValueBet", "1.000");
    w->txtValueGetBetUp = AddText(window, "txtValueGetBetUp", "");
    w->txtValueGetBetDown = AddText(window, "txtValueGetBetDown", "");
    w->txtJackPotValue = AddText(window, "txtJackPotValue", "0");
    w->txtNotify = AddText(window, "txtNotify", "Pick a stake and press the card to start");
    w->txtPrize = AddText(window, "txtPrize", "");
    w->txtPrize->GetGameObject()->SetActive(false);
    w->txtTimer = AddText(window, "txtTimer", "02:00");
    // The list takes raw pointers out of the handles, so this loop has to come after the four
    // texts have been made.
    for (auto* t : {w->txtJackPotValue.Get(), w->txtValueGetBetUp.Get(), w->txtValueGetBetDown.Get(), w->txtPrize.Get()})
        t->SetColor(HiLoManager::TEXT_GOLD_COLOR);
    auto* strip = Node("rectPanelResult", window);
    strip->GetTransform()->SetSizeDelta({HiLoManager::StripWidth, 80});
    w->rectPanelResult = Platform::Handle<Platform::Transform>(strip->GetTransform());
    // Slots are appended from 0 upwards, so lsResult[i] is the node "Result" + i.
    for (int i = 0; i < Slots; ++i) {
        auto* slotObj = Node("Result" + std::to_string(i), strip, false);
        auto* slot = slotObj->AddComponent<ResultHiLo>();
        slot->numberCard = AddText(slotObj, "numberCard", "");
        slot->imgCard = Node("imgCard", slotObj)->AddComponent<Platform::Image>();
        w->lsResult.emplace_back(slot);
    }
    auto* aces = Node("listAce", window);
    for (int i = 0; i < Aces; ++i) w->listAce.emplace_back(AddText(aces, "Ace" + std::to_string(i), "A"));
    auto* jackpot = Node("panelWinJackpot", window, false);
    jackpot->AddComponent<Platform::Image>();
    w->txtWinJackpot = AddText(jackpot, "txtWinJackpot", "");
    w->panelWinJackpot = jackpot;
    w->panelHistory = HistoryMiniGame::Build(window, EMiniGame::HiLo, "panelHistory");
    w->panelRanking = RankMiniGame::Build(window, "panelRanking");
    w->panelHelp = HelpPanel::Build(window, "panelHelp", "TxtHelp",
                                    "Guess whether the next card is higher or lower; collect the prize from the second card on.",
                                    "btnClose");
    w->panelEvent = HiloBXHEvent::Build(window)->GetGameObject();
    auto* toast = Node("FlashMessage", window, false);
    toast->AddComponent<Platform::Image>();
    auto* flash = toast->AddComponent<FlashMessageManager>();
    flash->Content = AddText(toast, "Content", "");
    w->message_ = flash;
    return window;
}
