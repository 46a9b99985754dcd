/*
 * Builds the window in code as a tree of objects and wires the components by hand. Build creates
 * the controller first, then the board, dice, chips, rooms, buttons and panels, storing each
 * handle in the controller or in the component that uses it. The order matters, because later
 * pieces are given earlier ones: the gates need the board and the flying-chip layer, the ring
 * needs the six gates, and the room picker takes both the board and the chips. The starting look
 * is gold in room 1, which agrees with the controller's initial kind and room.
 */
#include "minigames/session/baucua/BauCuaWindow.h"

#include <string>
#include <vector>

#include "lobby/LayoutKit.h"
#include "minigames/frame/MarkToggle.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/session/baucua/BauCuaEventManager.h"
#include "minigames/session/baucua/BauCuaManager.h"
#include "minigames/session/baucua/HistoryBauCua.h"
#include "minigames/session/baucua/XepHangBauCuaManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

namespace {

// The animals of gates 1 to 6.
constexpr const char* kAnimals[] = {"Deer", "Gourd", "Rooster", "Fish", "Crab", "Shrimp"};
// The selector's chips by their room-1 gold value, and the names of their flying copies.
constexpr const char* kChipNames[] = {"1", "5", "10", "50", "100"};

GameObject* Picture(GameObject* parent, const std::string& name, bool active = true) {
    auto* go = Node(name, parent, active);
    go->AddComponent<Platform::Image>();
    return go;
}

// Appends the gate and its stack to the board's two lists, which are later indexed by number less
// one. It must therefore run once for each number from 1 to 6, in rising order: gate 4 has to land
// at index 3 of both lists.
void Gate(GameObject* board, BetGateBauCuaManager* manager, int number, GameObject* chips) {
    auto* go = Node("Gate" + std::to_string(number), board);
    go->AddComponent<Platform::Image>();
    auto* button = go->AddComponent<Platform::Button>();
    // The gates stand 100 apart around the centre: gate 1 at -250, gate 3 at -50 and gate 6 at
    // 250.
    go->GetTransform()->SetAnchoredPosition({-250.f + 100.f * static_cast<float>(number - 1), 0});
    auto* gate = go->AddComponent<BetGateBauCua>();
    gate->imgAvatarGate = Picture(go, kAnimals[number - 1])->GetComponent<Platform::Image>();
    gate->txtTotalMoneyBet = AddText(go, "TxtTotalMoneyBet", "0");
    gate->txtTotalMoneyBet->SetColor(BetGateBauCuaManager::GoldTotalColor);
    gate->effect = Picture(go, "Effect", false);
    // The handles and the names pair by index, so a new badge needs an entry at the same place in
    // both arrays and a higher loop count.
    Platform::Handle<GameObject>* badges[] = {&gate->imgX2, &gate->imgX3, &gate->imgX4, &gate->imgX6, &gate->imgX9};
    const char* badgeNames[] = {"ImgX2", "ImgX3", "ImgX4", "ImgX6", "ImgX9"};
    for (int i = 0; i < 5; ++i) *badges[i] = Picture(go, badgeNames[i], false);

    auto* stack = go->AddComponent<MoneyBetImageBauCuaManager>();
    stack->betGateManager = manager;
    stack->gate = static_cast<uint8_t>(number);
    stack->btn = button;
    stack->rect = go;
    // One text shows the player's stake: the stack writes it, the gate clears it for a new session.
    stack->txtMoneyBet = AddText(go, "TxtMoneyBet", "0");
    gate->txtMyMoneyBet = stack->txtMoneyBet;
    auto* chipStack = Node("Stack", go);
    auto* ones = Node("OneUnitPanel", chipStack, false);
    stack->oneUnitPanel = ones;
    // Four ones, one five, four tens, one fifty and one hundred are enough pictures to spell any
    // whole number of units up to 199, which takes every one of them: 100 + 50 + 40 + 5 + 4.
    for (int i = 0; i < BauCuaWindow::OneUnitChips; ++i) stack->oneUnit.emplace_back(Picture(ones, "One" + std::to_string(i), false));
    stack->fiveUnit = Picture(chipStack, "FiveUnit", false);
    auto* tens = Node("TenUnitPanel", chipStack, false);
    stack->tenUnitPanel = tens;
    for (int i = 0; i < BauCuaWindow::TenUnitChips; ++i) stack->tenUnit.emplace_back(Picture(tens, "Ten" + std::to_string(i), false));
    stack->fiftyUnit = Picture(chipStack, "FiftyUnit", false);
    stack->hundredUnit = Picture(chipStack, "HundredUnit", false);
    // The flying chips start where the selector's chips are.
    Platform::Handle<GameObject>* flying[] = {&stack->moveMoney1, &stack->moveMoney5, &stack->moveMoney10, &stack->moveMoney50,
                                              &stack->moveMoney100};
    // Each gate gets its own five copies, named by gate and chip, such as Fly3_50 for the fourth
    // chip of gate 3. Their x runs from -200 to 200 in steps of 100.
    for (int i = 0; i < 5; ++i) {
        auto* chip = Picture(chips, "Fly" + std::to_string(number) + "_" + kChipNames[i]);
        chip->GetTransform()->SetAnchoredPosition({-200.f + 100.f * static_cast<float>(i), -200});
        *flying[i] = chip;
    }
    manager->lsBetGate.emplace_back(gate);
    manager->lsBetMoneyGate.emplace_back(stack);
}

}  // namespace

// Hands over the builder function, not a finished window, so nothing is built by this call itself.
void BauCuaWindow::Install() { MiniGameAssetBundle::RegisterWindow(BundleName, &Build); }

GameObject* BauCuaWindow::Build(GameObject* parent) {
    // The window object is created inactive and is returned that way, so showing it is left to the
    // caller.
    auto* window = Node("BauCua", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();  // the background: brings the window to the front
    auto* w = window->AddComponent<BauCuaManager>();

    auto* table = Node("Table", window);
    w->txtSession = AddText(table, "TxtSession", "");
    w->txtClockTime = AddText(table, "TxtClockTime", "00:00");

    auto* boardGo = Node("Board", table);
    auto* board = boardGo->AddComponent<BetGateBauCuaManager>();
    w->betGateBauCuaManager = board;
    auto* flying = Node("FlyingChips", table);
    for (int gate = 1; gate <= BetGateBauCuaManager::Gates; ++gate) Gate(boardGo, board, gate, flying);
    // The same gates again, in the order the multiplier run visits them. RunExtend indexes this
    // list by ring position, not by gate number, and filling it reads lsBetGate, so all six gates
    // must exist by now.
    for (int gate : BetGateBauCuaManager::Ring) board->lsGateShowExtend.push_back(board->lsBetGate[gate - 1]);
    w->animationBauCua = AnimationDiceBauCuaManager::Build(table, board);
    // The six animals in gate order, for the detail of a past session and the trend's dice.
    std::vector<Platform::SpritePtr> animals;
    for (const char* animal : kAnimals) animals.push_back(Platform::Sprite::Make(std::string("baucua_") + animal, {40, 40}));
    w->soiCauManager = SoiCauBauCuaManager::Build(table, animals);
    auto* money = window->AddComponent<UpdateMoneyBauCuaManager>();
    money->txtPrize = AddText(Node("Prize", table), "TxtPrize", "");
    // Only the text's own object is hidden. Its parent "Prize" stays active, so switching the text
    // on is enough to bring it up.
    money->txtPrize->GetGameObject()->SetActive(false);
    w->updateMoney = money;

    auto* chipsGo = Node("Chips", table);
    auto* chips = chipsGo->AddComponent<MoneyBetBauCuaManager>();
    // Pointers to the chip component's own handles, so the loop below fills its fields directly,
    // label i + 1 from entry i.
    Platform::Handle<Platform::Text>* labels[] = {&chips->txtBetValue1, &chips->txtBetValue2, &chips->txtBetValue3,
                                                  &chips->txtBetValue4, &chips->txtBetValue5};
    const auto goldRoom1 = MoneyBetBauCuaManager::Labels(1, 1);
    for (int i = 0; i < 5; ++i) {
        auto* b = AddButton(chipsGo, "BtnBet" + std::to_string(i + 1), "");
        *labels[i] = AddText(b->GetGameObject(), "TxtBetValue", goldRoom1[i]);
    }
    w->betBauCuaManager = chips;

    auto* roomsGo = Node("Rooms", table);
    auto* rooms = roomsGo->AddComponent<RoomBauCuaManager>();
    rooms->room1 = AddMarkToggle(roomsGo, "Room1");
    rooms->room2 = AddMarkToggle(roomsGo, "Room2");
    rooms->room3 = AddMarkToggle(roomsGo, "Room3");
    // Set without notifying, so no room change is triggered while the window is still being wired.
    // Just one toggle starts on, the one that matches the controller's initial room.
    rooms->room1->SetIsOnWithoutNotify(true);
    rooms->room2->SetIsOnWithoutNotify(false);
    rooms->room3->SetIsOnWithoutNotify(false);
    // These are the smallest gold stakes of the rooms: the 1,000 chip times the factors 1, 10 and
    // 100.
    rooms->txtRoom1 = AddText(rooms->room1->GetGameObject(), "TxtRoom", "1K");
    rooms->txtRoom2 = AddText(rooms->room2->GetGameObject(), "TxtRoom", "10K");
    rooms->txtRoom3 = AddText(rooms->room3->GetGameObject(), "TxtRoom", "100K");
    rooms->betGateManager = board;
    rooms->betBauCuaManager = chips;
    w->roomBauCuaManager = rooms;

    w->spriteGold = Platform::Sprite::Make("currency_gold", {48, 48});
    w->spriteXu = Platform::Sprite::Make("currency_coin", {48, 48});
    w->BtnBetChange = AddButton(table, "BtnBetChange", "");
    w->BtnBetChange->GetComponent<Platform::Image>()->SetSprite(w->spriteGold);  // the kind being played
    w->BtnConfirm = AddButton(table, "BtnConfirm", "Confirm");
    w->BtnCancel = AddButton(table, "BtnCancel", "Cancel");
    w->BtnReBet = AddButton(table, "BtnReBet", "Rebet");
    w->BtnDouble = AddButton(table, "BtnDouble", "x2");
    w->btnTop = AddButton(table, "BtnTop", "Top");
    w->btnHistory = AddButton(table, "BtnHistory", "History");
    w->btnHuongDan = AddButton(table, "BtnHuongDan", "Guide");
    w->BtnEvent = AddButton(table, "BtnEvent", "Event", false);

    auto* bar = Node("Messenger", table);
    auto* messenger = bar->AddComponent<MessengerManagerBauCua>();
    messenger->txtMessenger = AddText(bar, "TxtMessenger", "");
    w->messengerBauCua = messenger;
    w->lastBet = window->AddComponent<LastBetInfoBauCua>();

    auto* guide = Picture(window, "PanelHuongDan", false);
    AddText(guide, "Text", "Pick a chip, tap the animals you bet on and confirm before the clock turns red.");
    // The close listener captures a handle instead of the raw pointer, so a call after the panel
    // is gone finds nothing and does nothing.
    Platform::Handle<GameObject> guideHandle(guide);
    AddButton(guide, "BtnClose", "X")->OnClick().AddListener(guide, [guideHandle] {
        if (auto* g = guideHandle.Get()) g->SetActive(false);
    });
    w->panelHuongDan = guide;
    // The panel builders give back components, while the controller's fields hold game objects,
    // hence the extra step on each of the three.
    w->panelTop = XepHangBauCuaManager::Build(window)->GetGameObject();
    w->panelHisTory = HistoryBauCua::Build(window, animals)->GetGameObject();
    w->PanelEventRank = BauCuaEventManager::Build(window)->GetGameObject();
    return window;
}
