/*
 * Builds the whole Mini Poker window in code and hands it to the asset bundle registry as a build
 * function. Build creates the nodes top down and stores each part in a member of the
 * MiniPokerManager on the root, which finds its parts through these handles. Parents come before
 * children, because several labels and icons sit on the object of a toggle or button made just
 * before. The gold parts start visible and their coin counterparts hidden.
 */
#include "minigames/spin/mini_poker/MiniPokerWindow.h"

#include "core/FlashMessageManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MarkToggle.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/spin/mini_poker/MiniPokerEventManager.h"
#include "minigames/spin/mini_poker/MiniPokerManager.h"
#include "minigames/spin/mini_poker/MiniPokerRanking.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

void MiniPokerWindow::Install() { MiniGameAssetBundle::RegisterWindow(BundleName, &Build); }

GameObject* MiniPokerWindow::Build(GameObject* parent) {
    auto* window = Node("MiniPoker", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();  // the background: brings the window to the front
    auto* w = window->AddComponent<MiniPokerManager>();
    auto* board = Node("Board", window);
    for (int i = 0; i < Cards; ++i) {
        auto* slot = Node("Card" + std::to_string(i), board);
        w->listCardShow.emplace_back(Node("Face", slot)->AddComponent<Platform::Image>());
        // The strip shares the slot with the face but starts hidden, so the face is what shows at
        // first.
        auto* strip = Node("Strip", slot, false);
        strip->AddComponent<Platform::Image>();
        auto* running = strip->AddComponent<SpinCardRunning>();
        // The blur is a child of the strip, so it is hidden along with it whatever its own state.
        running->Blur = Node("Blur", strip);
        w->listCardSpin.emplace_back(running);
    }
    // Sprites are added in card id order, so the index in CardSprites is the id, 0 to 51, and the
    // sprite name comes from the same ConvertCardId text that the history table prints.
    for (int id = 0; id < 52; ++id)
        w->CardSprites.push_back(Platform::Sprite::Make("card_" + MiniPokerManager::ConvertCardId(id), {72, 100}));
    auto* handle = Node("ImgSpin", window)->AddComponent<Platform::Image>();
    handle->GetTransform()->SetLocalPosition({0, 72, 0});
    w->ImgSpin = handle;
    w->BtnSpin = AddButton(window, "BtnSpin", "Spin");
    w->TgAutoSpin = AddMarkToggle(window, "TgAutoSpin");
    w->TxtAuto = AddText(w->TgAutoSpin->GetGameObject(), "TxtAuto", "");
    w->BtnSwitchGame = AddButton(window, "BtnSwitchGame", "");
    w->ImgGold = Node("ImgGold", w->BtnSwitchGame->GetGameObject());
    w->ImgCoin = Node("ImgCoin", w->BtnSwitchGame->GetGameObject(), false);
    w->BgGold = Node("BgGold", window);
    w->BgCoin = Node("BgCoin", window, false);
    // Takes the two handles by reference and fills them, so one call sets both the toggle and its
    // label in the manager.
    auto stake = [&](const char* name, const char* label, Platform::Handle<Platform::Toggle>& tg, Platform::Handle<Platform::Text>& text) {
        tg = AddMarkToggle(window, name);
        text = AddText(tg->GetGameObject(), "Txt", label);
    };
    stake("TgBet1", "100", w->TgBet1, w->TxtBet1);
    stake("TgBet2", "1k", w->TgBet2, w->TxtBet2);
    stake("TgBet3", "10k", w->TgBet3, w->TxtBet3);
    w->JackpotGold = Node("JackpotGold", window);
    w->TxtGoldBalance = AddText(w->JackpotGold.Get(), "TxtGoldBalance", "0");
    w->JackpotCoin = Node("JackpotCoin", window, false);
    w->TxtCoinBalance = AddText(w->JackpotCoin.Get(), "TxtCoinBalance", "0");
    w->TxtSessionId = AddText(window, "TxtSessionId", "");
    w->TxtResult = AddText(window, "TxtResult", "");
    w->TxtResult->GetGameObject()->SetActive(false);
    w->TxtAmount = AddText(window, "TxtAmount", "");
    w->TxtAmount->GetGameObject()->SetActive(false);
    w->EffJackpot = Node("EffJackpot", window, false);
    w->EffStraighFlush = Node("EffStraighFlush", window, false);
    w->BtnClose = AddButton(window, "BtnClose", "X");
    w->BtnRanking = AddButton(window, "BtnRanking", "Top");
    w->BtnHistory = AddButton(window, "BtnHistory", "History");
    w->BtnGuide = AddButton(window, "BtnGuide", "Guide");
    w->BtnEvent = AddButton(window, "BtnEvent", "Event", false);
    w->TxtTicketNum = AddText(w->BtnEvent->GetGameObject(), "TxtTicketNum", "0");
    // Both panels come from the same Build and differ only in name; the ShowType given to Load
    // decides which list each one shows.
    w->PanelRanking = MiniPokerRanking::Build(window, "PanelRanking");
    w->PanelHistory = MiniPokerRanking::Build(window, "PanelHistory");
    auto* guide = Node("PanelGuide", window, false);
    AddText(guide, "TxtGuide", "Five cards are dealt; the better the hand, the bigger the win.");
    guide->AddComponent<Platform::Image>();
    // The listener keeps a handle to the guide, so closing does nothing if the guide no longer
    // exists.
    Platform::Handle<GameObject> guideHandle(guide);
    AddButton(guide, "BtnClose", "X")->OnClick().AddListener(guide, [guideHandle] {
        if (auto* g = guideHandle.Get()) g->SetActive(false);
    });
    w->PanelGuide = guide;
    // Build returns the component, while this member holds its game object.
    w->PanelRankEvent = MiniPokerEventManager::Build(window)->GetGameObject();
    auto* toast = Node("FlashMessage", window, false);
    toast->AddComponent<Platform::Image>();
    auto* flash = toast->AddComponent<FlashMessageManager>();
    flash->Content = AddText(toast, "Content", "");
    // Set once Content is in place, so the manager receives a toast that already has its label.
    w->FlashMessage_ = flash;
    return window;
}
