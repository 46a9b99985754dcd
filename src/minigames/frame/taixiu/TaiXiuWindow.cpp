#include "minigames/frame/taixiu/TaiXiuWindow.h"

#include "core/AnimationControl.h"
#include "core/FlashMessageManager.h"
#include "core/Utils.h"
#include "lobby/DragObject.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/frame/taixiu/BetTaiXiuButton.h"
#include "minigames/frame/taixiu/TaiXiuManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

namespace {

Platform::Image* Picture(GameObject* parent, const std::string& name, bool active = true) {
    return Node(name, parent, active)->AddComponent<Platform::Image>();
}

AnimationControl* SideAnimation(GameObject* parent, const std::string& name) {
    auto* go = Node(name, parent);
    // The highlight of a winning side: a resting state and the looping "Show".
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->states = {{name + "_Idle", 1, true}, {name + "_Show", 0.8f, true}};
    go->AddComponent<Platform::Animator>()->SetController(std::move(controller));
    return go->AddComponent<AnimationControl>();
}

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
    panel->txtChangeMethod = AddText(panel->changeMethod->GetGameObject(), "TxtChangeMethod", "Keypad");
    auto* quick = Node("PanelQuickChoose", go);
    for (const char* amount : TaiXiuWindow::QuickAmounts) {
        auto* key = Key(quick, std::string("Quick") + amount, Utils::NumberGroup(std::stoll(amount)), panel);
        key->isQuickChosse = true;
        key->value = amount;
    }
    auto* keypad = Node("PanelInputBet", go, false);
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
    chat->textchat->SetSupportRichText(true);
    chat->RectChat = chat->textchat->GetTransform();
    chat->inputChatMessage = LayoutKit::AddInput(go, "InputChat", "", false);
    chat->btnSendChat = AddButton(go, "BtnSendChat", "Send");
    return chat;
}

}  // namespace

void TaiXiuWindow::Install() { MiniGameAssetBundle::RegisterWindow(BundleName, &Build); }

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
    t->allBetXiu->SetColor(TaiXiuManager::GoldColor);
    t->allBetTai->SetColor(TaiXiuManager::GoldColor);
    t->txtTotalAccountXiu = AddText(table, "TotalAccountXiu", "(0)");
    t->txtTotalAccountTai = AddText(table, "TotalAccountTai", "(0)");
    t->timeToBet = AddText(table, "TimeToBet", "00:00");
    t->timeToBet->SetColor({0, 0, 0, 1});
    t->animatorXiu = SideAnimation(table, "AnimXiu");
    t->animatorTai = SideAnimation(table, "AnimTai");

    auto* wait = Node("ShowWaitTimePanel", table, false);
    t->showWaitTimePanel = wait;
    t->timeToWait = AddText(wait, "TimeToWait", "0");
    auto* resultPanel = Node("ResultPanel", table, false);
    t->resultPanel = resultPanel;
    t->dice1 = Picture(resultPanel, "Dice1");
    t->dice2 = Picture(resultPanel, "Dice2");
    t->dice3 = Picture(resultPanel, "Dice3");
    t->result = AddText(resultPanel, "Result", "");
    for (int face = 1; face <= 6; ++face) t->listDice.push_back(Platform::Sprite::Make("dice_" + std::to_string(face), {64, 64}));
    auto* rolling = Node("AnimationDice", table, false);
    AddText(rolling, "Text", "Rolling the dice");
    t->animationDice = rolling;

    auto* bowl = Picture(table, "OpenResult", false)->GetGameObject();
    bowl->GetTransform()->SetSizeDelta({220, 220});
    bowl->AddComponent<DragObject>();
    t->openResult = bowl;
    t->toggleOpen = LayoutKit::AddToggle(table, "ToggleOpen", "Peek");

    auto* strip = Node("PanelSoiCau", table, false);
    t->panelSoiCau = strip;
    t->spriteHistoryXiu = Platform::Sprite::Make("history_xiu", {24, 24});
    t->spriteHistoryTai = Platform::Sprite::Make("history_tai", {24, 24});
    for (int i = 0; i < HistoryTiles; ++i) {
        auto* tile = Picture(strip, "Tile" + std::to_string(i))->GetGameObject();
        tile->AddComponent<Platform::Button>();
        t->listHistory.emplace_back(tile->AddComponent<ButtonBetResult>());
    }

    t->spriteMox = Platform::Sprite::Make("currency_gold", {48, 48});
    t->spriteXu = Platform::Sprite::Make("currency_coin", {48, 48});
    t->changeGame = AddButton(table, "ChangeGame", "");
    t->changeGame->GetComponent<Platform::Image>()->SetSprite(t->spriteMox);
    t->close = AddButton(table, "BtnCloseWindow", "X");
    t->btnOpenChat = AddButton(table, "BtnOpenChat", "Chat");
    t->btnCloseChat = AddButton(table, "BtnCloseChat", "Hide chat", false);
    t->imgOpenChat = Picture(table, "ImgOpenChat")->GetGameObject();

    t->panelBet = BetPanel(window, t);
    t->chatManager = ChatPanel(window);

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
    updater->txtPrize->GetGameObject()->SetActive(false);
    t->updateMoney = updater;
    return window;
}
