/*
 * Builds the whole Tai Xiu window as a tree of objects and fills the widget handles of the
 * TaiXiuManager on its root. Install hands Build to the bundle registry, and Build makes the root,
 * then the table, then the panels that lie beside it. The helpers above Build each make one part
 * under a given parent; most return its component for Build to store, while ChestStrip and
 * StatisticsPanel also write into the manager themselves. Order matters in places: the dice faces
 * and history tiles must exist before the result panel that uses them is made and linked. Parts
 * that are shown on demand start inactive.
 */
#include "minigames/frame/taixiu/TaiXiuWindow.h"

#include "core/AnimationControl.h"
#include "core/FlashMessageManager.h"
#include "core/Utils.h"
#include "lobby/DragObject.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/frame/HelpPanel.h"
#include "minigames/frame/HistoryMiniGame.h"
#include "minigames/frame/taixiu/BetTaiXiuButton.h"
#include "minigames/frame/taixiu/PanelResultTaiXiu.h"
#include "minigames/frame/taixiu/PanelStatisticalLuckyDice.h"
#include "minigames/frame/taixiu/StatisticalDiceEvent.h"
#include "minigames/frame/taixiu/TaiXiuManager.h"
#include "minigames/frame/taixiu/TaixiuBXHEvent.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

namespace {

// Returns the Image rather than its object, so callers that need to switch the whole picture on
// and off go through GetGameObject().
Platform::Image* Picture(GameObject* parent, const std::string& name, bool active = true) {
    return Node(name, parent, active)->AddComponent<Platform::Image>();
}

AnimationControl* SideAnimation(GameObject* parent, const std::string& name) {
    auto* go = Node(name, parent);
    // The highlight of a winning side: a resting state and the looping "Show".
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The state names are built from the node's name, so "AnimXiu" gets "AnimXiu_Idle" and
    // "AnimXiu_Show". Renaming the node renames its states too, and whatever plays them by name
    // has to follow.
    controller->states = {{name + "_Idle", 1, true}, {name + "_Show", 0.8f, true}};
    go->AddComponent<Platform::Animator>()->SetController(std::move(controller));
    // What a player sees of "Show": the side's glow, over its gate, while the state plays.
    Node("Glow", go, false)->AddComponent<Platform::Image>();
    return go->AddComponent<AnimationControl>();
}

// Makes a plain button and adds the component that ties it to the bet panel. What the key does is
// set by the caller afterwards: a quick amount sets isQuickChosse and value, a digit sets value
// alone, and the delete key sets only isDelete.
BetTaiXiuButton* Key(GameObject* parent, const std::string& name, const std::string& label, DatCuocTaiXiu* panel) {
    auto* key = AddButton(parent, name, label)->GetGameObject()->AddComponent<BetTaiXiuButton>();
    key->panelBetTaiXiu = panel;
    return key;
}

DatCuocTaiXiu* BetPanel(GameObject* window, TaiXiuManager* table) {
    auto* go = Node("PanelBet", window, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<DatCuocTaiXiu>();
    panel->table = table;
    panel->changeMethod = AddButton(go, "BtnChangeMethod", "");
    // The caption names the mode the button leads to: the quick keys below start visible and the
    // keypad hidden, so it starts as "Keypad". These three starting states have to be changed
    // together.
    panel->txtChangeMethod = AddText(panel->changeMethod->GetGameObject(), "TxtChangeMethod", "Keypad");
    auto* quick = Node("PanelQuickChoose", go);
    for (const char* amount : TaiXiuWindow::QuickAmounts) {
        // The caption is the grouped, readable amount, while value keeps the plain digits from
        // QuickAmounts. std::stoll throws on text that does not start with a number, so entries in
        // that list must stay plain digits within the int64 range.
        auto* key = Key(quick, std::string("Quick") + amount, Utils::NumberGroup(std::stoll(amount)), panel);
        key->isQuickChosse = true;
        key->value = amount;
    }
    auto* keypad = Node("PanelInputBet", go, false);
    // Each digit key carries its own single character as text, "0" to "9", and leaves
    // isQuickChosse alone, which is what tells it apart from a quick amount.
    for (int digit = 0; digit <= 9; ++digit) Key(keypad, "Digit" + std::to_string(digit), std::to_string(digit), panel)->value = std::to_string(digit);
    Key(keypad, "Delete", "<", panel)->isDelete = true;
    panel->panelQuickChosse = quick;
    panel->panelInputBet = keypad;
    panel->btnBet = AddButton(go, "BtnBet", "Bet");
    panel->btnClose = AddButton(go, "BtnClose", "Cancel");
    return panel;
}

TaixiuChatManager* ChatPanel(GameObject* window) {
    auto* go = Node("Chat", window, false);
    go->AddComponent<Platform::Image>();
    auto* view = Node("View", go);
    auto* chat = go->AddComponent<TaixiuChatManager>();
    chat->textchat = AddText(view, "TextChat", "");
    // With rich text on, markup inside a chat line is interpreted and not printed, so colours can
    // be used within this single label.
    chat->textchat->SetSupportRichText(true);
    // RectChat is the transform of the text itself, not of View around it; the two must keep
    // pointing at the same label if it is replaced.
    chat->RectChat = chat->textchat->GetTransform();
    chat->inputChatMessage = LayoutKit::AddInput(go, "InputChat", "", false);
    chat->btnSendChat = AddButton(go, "BtnSendChat", "Send");
    return chat;
}

PagesManager* PageBar(GameObject* parent) {
    auto* go = Node("PageBar", parent);
    auto* bar = go->AddComponent<PagesManager>();
    bar->BtnStart = AddButton(go, "BtnStart", "<<");
    bar->BtnPrev = AddButton(go, "BtnPrev", "<");
    // Makes one numbered page button and fills two of the bar's handles by reference. The button's
    // own caption stays empty and a separate child text is added, so that the page number can be
    // rewritten later through its label.
    auto number = [&](const char* name, Platform::Handle<Platform::Button>& b, Platform::Handle<Platform::Text>& label) {
        b = AddButton(go, name, "");
        label = AddText(b->GetGameObject(), "Text", "");
    };
    number("BtnFirst", bar->BtnFirst, bar->TxtFirst);
    number("BtnSecond", bar->BtnSecond, bar->TxtSecond);
    number("BtnThird", bar->BtnThird, bar->TxtThird);
    bar->BtnNext = AddButton(go, "BtnNext", ">");
    bar->BtnEnd = AddButton(go, "BtnEnd", ">>");
    bar->NorColor = {0.13725491f, 0.12156863f, 0.2627451f, 1};
    bar->ActiveColor = {0.4392157f, 0.41568628f, 0.69411767f, 1};
    return bar;
}

// Makes the bet list of one side. Xiu and Tai both come from here, so a change to the columns or
// the row count applies to both lists.
ResultContendTaiXiu* BetTable(GameObject* parent, const std::string& name) {
    auto* go = Node(name, parent);
    auto* table = go->AddComponent<ResultContendTaiXiu>();
    table->sortTime = AddButton(go, "SortTime", "Time");
    table->sortName = AddButton(go, "SortName", "Name");
    table->sortRefund = AddButton(go, "SortRefund", "Refund");
    table->sortBet = AddButton(go, "SortBet", "Stake");
    // The eight rows are made once and start hidden. Their order in lsContendBet is their order
    // under the parent, and the size of that list is the number of bets that fit at one time.
    for (int i = 0; i < 8; ++i) {
        auto* row = Node("Row" + std::to_string(i), go, false);
        auto* line = row->AddComponent<LineContentBetTaiXiu>();
        line->time = AddText(row, "Time", "");
        line->nickName = AddText(row, "NickName", "");
        line->refund = AddText(row, "Refund", "");
        line->betValue = AddText(row, "BetValue", "");
        table->lsContendBet.emplace_back(line);
    }
    table->txtTotalBet = AddText(go, "TxtTotalBet", "0");
    table->txtTotalRefund = AddText(go, "TxtTotalRefund", "0");
    return table;
}

PanelResultTaiXiu* ResultPanel(GameObject* window, const std::vector<Platform::SpritePtr>& faces) {
    auto* go = Node("PanelResultTaiXiu", window, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<PanelResultTaiXiu>();
    // These are the table's own faces, where face n is entry n - 1; a list that is still empty
    // when passed here would leave this panel without dice pictures.
    panel->lsDiceSprite = faces;
    panel->txtSessionID = AddText(go, "TxtSessionID", "");
    panel->txtDay = AddText(go, "TxtDay", "");
    panel->dice1 = Picture(go, "Dice1");
    panel->dice2 = Picture(go, "Dice2");
    panel->dice3 = Picture(go, "Dice3");
    panel->txtResult = AddText(go, "TxtResult", "");
    // Both winner marks start hidden, so neither side looks like the winner before a session has
    // been loaded.
    panel->xiuWin = Picture(go, "XiuWin", false)->GetGameObject();
    panel->taiWin = Picture(go, "TaiWin", false)->GetGameObject();
    panel->contendXiu = BetTable(go, "ContendXiu");
    panel->contendTai = BetTable(go, "ContendTai");
    panel->pageManager = PageBar(go);
    panel->btnMox = AddButton(go, "BtnMox", "Gold");
    panel->btnXu = AddButton(go, "BtnXu", "Coin");
    panel->btnBack = AddButton(go, "BtnBack", "Older");
    panel->btnNext = AddButton(go, "BtnNext", "Newer");
    panel->btnClose = AddButton(go, "BtnClose", "X");
    return panel;
}

// Besides returning its panel, this stores the dice chart in the manager. The chart and the result
// statistics are both children of the panel, so they appear and disappear with it.
PanelStatisticalLuckyDice* StatisticsPanel(GameObject* window, TaiXiuManager* t) {
    auto* go = Node("PanelStatistical", window, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<PanelStatisticalLuckyDice>();
    t->statisticalDiceEvent = StatisticalDiceEvent::Build(go);
    panel->StatisticalResult = StatisticalResultEventTaiXiu::Build(go);
    panel->btnClose = AddButton(go, "BtnClose", "X");
    return panel;
}

// The chest strip: its slots and the button of the chest window.
void ChestStrip(GameObject* table, TaiXiuManager* t) {
    auto* strip = Node("EventChest", table, false);
    t->EventChest = strip;
    // Entry 0 is the empty picture, which shifts the others so that "chest_k" is entry k: with
    // ChestTypes at 4 the list has five entries, 0 to 4. The chest window gets a list without the
    // empty picture, so the two are not interchangeable.
    std::vector<Platform::SpritePtr> chests{Platform::Sprite::Make("chest_empty", {48, 48})};
    for (int k = 1; k <= TaiXiuWindow::ChestTypes; ++k) chests.push_back(Platform::Sprite::Make("chest_" + std::to_string(k), {48, 48}));
    const std::vector<Platform::SpritePtr> gifts{Platform::Sprite::Make("gift_1", {40, 40}), Platform::Sprite::Make("gift_2", {40, 40})};
    // The slots share the same chest and gift pictures. Their order in EventItemElements is the
    // order in which the manager fills them, and ChestSlots limits how many chests can be seen.
    for (int i = 0; i < TaiXiuWindow::ChestSlots; ++i)
        t->EventItemElements.emplace_back(ItemElement::Build(strip, "Slot" + std::to_string(i), chests, gifts));
    t->btnChestEvent = AddButton(strip, "BtnChestEvent", "Chests");
}

}  // namespace

// Only the function's address is registered here; no object is made until the bundle's window is
// asked for.
void TaiXiuWindow::Install() { MiniGameAssetBundle::RegisterWindow(BundleName, &Build); }

// The root is created inactive and is returned that way, after the handles set below have been
// filled. Showing it is left to the caller, so the manager does not meet a half-built layout.
GameObject* TaiXiuWindow::Build(GameObject* parent) {
    auto* window = Node("TaiXiu", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();  // the background: brings the window to the front
    auto* t = window->AddComponent<TaiXiuManager>();

    auto* table = Node("Table", window);
    t->TxtSession = AddText(table, "TxtSession", "");
    t->btnBetXiu = AddButton(table, "BtnBetXiu", "Xiu");
    t->btnBetTai = AddButton(table, "BtnBetTai", "Tai");
    t->txtXiuValue = AddText(table, "TxtXiuValue", "0");
    t->txtTaiValue = AddText(table, "TxtTaiValue", "0");
    t->myBetXiu = AddText(table, "MyBetXiu", "0");
    t->myBetTai = AddText(table, "MyBetTai", "0");
    t->allBetXiu = AddText(table, "AllBetXiu", "0");
    t->allBetTai = AddText(table, "AllBetTai", "0");
    // The totals start in gold because the manager starts with isGold true. The picture of the
    // currency switch further down follows the same default, and the three must agree.
    t->allBetXiu->SetColor(TaiXiuManager::GoldColor);
    t->allBetTai->SetColor(TaiXiuManager::GoldColor);
    t->txtTotalAccountXiu = AddText(table, "TotalAccountXiu", "(0)");
    t->txtTotalAccountTai = AddText(table, "TotalAccountTai", "(0)");
    t->timeToBet = AddText(table, "TimeToBet", "00:00");
    // Black is the colour of the clock while betting is open; the manager turns it red when
    // betting closes.
    t->timeToBet->SetColor({0, 0, 0, 1});
    t->animatorXiu = SideAnimation(table, "AnimXiu");
    t->animatorTai = SideAnimation(table, "AnimTai");

    auto* wait = Node("ShowWaitTimePanel", table, false);
    t->showWaitTimePanel = wait;
    t->timeToWait = AddText(wait, "TimeToWait", "0");
    // Dice and result text hang under one hidden node, so a single switch shows or hides the whole
    // result without touching the pictures.
    auto* resultPanel = Node("ResultPanel", table, false);
    t->resultPanel = resultPanel;
    t->dice1 = Picture(resultPanel, "Dice1");
    t->dice2 = Picture(resultPanel, "Dice2");
    t->dice3 = Picture(resultPanel, "Dice3");
    t->result = AddText(resultPanel, "Result", "");
    // Pushed in the order 1 to 6, so a die showing 4 uses listDice[3]. The result panel receives a
    // copy or reference of this same list, so the order counts there too.
    for (int face = 1; face <= 6; ++face) t->listDice.push_back(Platform::Sprite::Make("dice_" + std::to_string(face), {64, 64}));
    auto* rolling = Node("AnimationDice", table, false);
    AddText(rolling, "Text", "Rolling the dice");
    t->animationDice = rolling;

    auto* bowl = Picture(table, "OpenResult", false)->GetGameObject();
    // The size goes with TaiXiuManager::UncoverDistance: a drag of more than 228 units straight
    // along one axis carries the 220-unit bowl wholly off the square it covered. Resizing the bowl
    // calls for another look at that distance.
    bowl->GetTransform()->SetSizeDelta({220, 220});
    bowl->AddComponent<DragObject>();
    t->openResult = bowl;
    t->toggleOpen = LayoutKit::AddToggle(table, "ToggleOpen", "Peek");

    auto* strip = Node("PanelSoiCau", table, false);
    t->panelSoiCau = strip;
    t->spriteHistoryXiu = Platform::Sprite::Make("history_xiu", {24, 24});
    t->spriteHistoryTai = Platform::Sprite::Make("history_tai", {24, 24});
    // Each tile is a picture, a button and a ButtonBetResult on one object. The panel they open
    // does not exist yet, so it is linked further down, once ResultPanel has run.
    for (int i = 0; i < HistoryTiles; ++i) {
        auto* tile = Picture(strip, "Tile" + std::to_string(i))->GetGameObject();
        tile->AddComponent<Platform::Button>();
        t->listHistory.emplace_back(tile->AddComponent<ButtonBetResult>());
    }

    t->spriteMox = Platform::Sprite::Make("currency_gold", {48, 48});
    t->spriteXu = Platform::Sprite::Make("currency_coin", {48, 48});
    t->changeGame = AddButton(table, "ChangeGame", "");
    // Relies on AddButton putting an Image on the button's own object; the pointer is used without
    // a check.
    t->changeGame->GetComponent<Platform::Image>()->SetSprite(t->spriteMox);
    t->close = AddButton(table, "BtnCloseWindow", "X");
    t->btnOpenChat = AddButton(table, "BtnOpenChat", "Chat");
    // Starts hidden as the counterpart of btnOpenChat, in step with the chat panel, which also
    // starts hidden.
    t->btnCloseChat = AddButton(table, "BtnCloseChat", "Hide chat", false);
    t->imgOpenChat = Picture(table, "ImgOpenChat")->GetGameObject();
    t->btnHistory = AddButton(table, "BtnHistory", "History");
    t->btnStatistical = AddButton(table, "BtnStatistical", "Statistics");
    t->btnRank = AddButton(table, "BtnRank", "Top");
    // Hidden like the chest strip, since both depend on the event being on and gold being chosen;
    // ShowEventByCurrency decides that at run time.
    t->btnEvent = AddButton(table, "BtnEvent", "Event", false);
    t->btnHelp = AddButton(table, "BtnHelp", "Help");
    ChestStrip(table, t);

    t->panelBet = BetPanel(window, t);
    t->chatManager = ChatPanel(window);
    t->panelHistory = HistoryMiniGame::Build(window, EMiniGame::TaiXiu);
    t->panelStatistical = StatisticsPanel(window, t);
    t->PanelResultTaiXiu = ResultPanel(window, t->listDice);
    // All the tiles share the one result panel. This must come after both the tile loop and
    // ResultPanel, or the tiles would hold an empty handle.
    for (auto& tile : t->listHistory) tile->panelResult = t->PanelResultTaiXiu;
    t->panelRank = XepHangTaiXiu::Build(window);
    t->eventTop = TaixiuBXHEvent::Build(window)->GetGameObject();
    t->panelHelp = HelpPanel::Build(window, "PanelHelp", "TxtHelp",
                                    "Stake on Xiu (a dice sum of 3 to 10) or Tai (11 to 18) while the clock runs; three dice decide.",
                                    "BtnClose");
    // Here "chest_1" is entry 0, so "chest_k" is entry k - 1 and there are four entries, unlike
    // the strip's list, which begins with the empty picture.
    std::vector<Platform::SpritePtr> chests;
    for (int k = 1; k <= ChestTypes; ++k) chests.push_back(Platform::Sprite::Make("chest_" + std::to_string(k), {48, 48}));
    t->chestEvent = LuckyDiceChestEvent::Build(window, std::move(chests), {"Special gift 1", "Special gift 2"});

    auto* toast = Node("Message", window, false);
    toast->AddComponent<Platform::Image>();
    auto* flash = toast->AddComponent<FlashMessageManager>();
    flash->Content = AddText(toast, "Content", "");
    t->messageToast = flash;

    auto* money = Node("UpdateMoney", window);
    money->GetTransform()->SetLocalPosition({0, 60, 0});
    auto* updater = money->AddComponent<UpdateMoneyTaiXiu>();
    updater->table = t;
    updater->txtPrize = AddText(money, "TxtPrize", "");
    // Only the label is switched off. The node with the updater stays on within the window, so the
    // component can work and bring the label up when there is a prize to show.
    updater->txtPrize->GetGameObject()->SetActive(false);
    t->updateMoney = updater;
    return window;
}
