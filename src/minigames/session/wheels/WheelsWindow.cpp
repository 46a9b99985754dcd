/*
 * Builds the object trees of the two wheel windows in code and hands their parts to the
 * controllers through handles. Install only registers the builders and hooks: the lucky wheel is
 * built when its bundle's window is requested, and the VIP wheel when the launcher adds its
 * controls. The builders create objects, assign the controllers' fields and return the root; what
 * happens on a click or an answer is left to the controllers.
 */
#include "minigames/session/wheels/WheelsWindow.h"

#include "core/FlashMessageManager.h"
#include "lobby/DragObject.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/session/wheels/GetTurnVQMM.h"
#include "minigames/session/wheels/VQMMHistoryManager.h"
#include "minigames/session/wheels/VQMMManager.h"
#include "minigames/session/wheels/VipVqmmManager.h"
#include "minigames/session/wheels/VipVqmmOpener.h"
#include "platform/engine/ui/Image.h"
#include "platform/look/Layouts.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

namespace {

// The toast's Content must be the text made here, since that handle is how the manager reaches the
// label under its own object.
FlashMessageManager* AddToast(GameObject* parent) {
    auto* go = Node("FlashMessage", parent, false);
    go->AddComponent<Platform::Image>();
    auto* toast = go->AddComponent<FlashMessageManager>();
    toast->Content = AddText(go, "Text", "");
    return toast;
}

GameObject* AddCircle(GameObject* parent, const std::string& name) {
    auto* go = Node(name, parent);
    go->AddComponent<Platform::Image>();
    return go;
}

// Returns the texts from top to bottom, so an index into the vector is the row's number. An empty
// column comes back for zero rows.
std::vector<Platform::Handle<Platform::Text>> TextColumn(GameObject* parent, const std::string& name, int rows) {
    auto* column = Node(name, parent);
    std::vector<Platform::Handle<Platform::Text>> texts;
    for (int i = 0; i < rows; ++i) texts.emplace_back(AddText(column, "Row" + std::to_string(i), ""));
    return texts;
}

}  // namespace

// Has to run before the frame asks for the bundle's window or the lobby uses its two hooks. Both
// hooks are plain assignments, so a later assignment replaces the one made here.
void WheelsWindow::Install() {
    MiniGameAssetBundle::RegisterWindow(BundleName, &BuildLuckyWheel);
    LobbyNeighbours::BuildGiftClaimPanel = [](GameObject* page, GameObject* list, GameObject* back) -> IGiftClaimPanel* {
        return GetTurnVQMM::Build(page, list, back);
    };
    LobbyNeighbours::AddLauncherControls = &WheelsWindow::AddVipWheel;
}

GameObject* WheelsWindow::BuildLuckyWheel(GameObject* parent) {
    auto* window = Node("Vqmm", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();  // the background: brings the window to the front
    // The history panel first, so that the controller finds it on its first showing.
    auto* history = Node("PanelHistory", window, false);
    history->AddComponent<Platform::Image>();
    auto* h = history->AddComponent<VQMMHistoryManager>();
    // The five columns are built with the same row count, so index i in each of them belongs to
    // the same line of the history. A column with fewer rows would break that pairing.
    h->TextPhienList = TextColumn(history, "Spin", VQMMHistoryManager::Rows);
    h->TextTimeList = TextColumn(history, "Time", VQMMHistoryManager::Rows);
    h->TextCoinList = TextColumn(history, "Coin", VQMMHistoryManager::Rows);
    h->TextFreeList = TextColumn(history, "Free", VQMMHistoryManager::Rows);
    h->TextPrizeList = TextColumn(history, "Prize", VQMMHistoryManager::Rows);
    h->BtnClose = AddButton(history, "BtnClose", "X");

    auto* w = window->AddComponent<VQMMManager>();
    w->PanelHistory = history;
    w->CircleCoin = AddCircle(window, "CircleCoin");
    w->CircleFree = AddCircle(window, "CircleFree");
    w->CirclePrize = AddCircle(window, "CirclePrize");
    w->TxtTurnNumber = AddText(window, "TxtTurnNumber", "0");
    w->BtnSpin = AddButton(window, "BtnSpin", "Spin");
    w->BtnGetSpin = AddButton(window, "BtnGetSpin", "Get turns");
    w->BtnHistory = AddButton(window, "BtnHistory", "History");
    w->BtnClose = AddButton(window, "BtnClose", "X");
    w->ObjMaskFinnish = Node("ObjMaskFinnish", window, false);
    w->FlashMessage = AddToast(window);
    // The panel was created before the window's other children, so it is moved behind them in
    // sibling order; otherwise the circles and buttons would be drawn over it.
    history->SetAsLastSibling();
    return window;
}

// Builds the whole tree first and applies the layout last, because the layout works on the window
// it is given and objects added after that call would not be there to be placed. Object names such
// as "BtnSpin" should therefore be changed together with the layout.
GameObject* WheelsWindow::BuildVipWheel(GameObject* parent) {
    auto* window = Node("VipVqmm", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();
    auto* m = window->AddComponent<VipVqmmManager>();
    m->ImgCircle = AddCircle(window, "ImgCircle");
    m->TxtTurn = AddText(window, "TxtTurn", "0");
    m->BtnSpin = AddButton(window, "BtnSpin", "Spin");
    m->BtnHistory = AddButton(window, "BtnHistory", "History");
    m->BtnRank = AddButton(window, "BtnRank", "Ranking");
    m->BtnGuide = AddButton(window, "BtnGuide", "Guide");
    m->BtnClose = AddButton(window, "BtnClose", "X");

    auto* multi = Node("ObjMulti", window);
    // The states are all added before the controller is handed over: SetController receives it by
    // move, and the local pointer is empty afterwards.
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->states.push_back({"Idle", 1, true, 1, {}});
    for (const char* state : {"X2", "X3", "X4", "X5", "X10"}) controller->states.push_back({state, 1, false, 1, {}});
    auto* animator = multi->AddComponent<Platform::Animator>();
    animator->SetController(std::move(controller));
    m->ObjMulti = multi;
    m->MultiAnimator = animator;

    // The prize object, text, effect and closing button are children of the popup, so hiding the
    // popup hides them as well. The popup is in turn a child of the window and goes away with it.
    auto* popup = Node("ObjPopup", window, false);
    popup->AddComponent<Platform::Image>();
    m->ObjShowPrize = Node("ObjShowPrize", popup, false);
    m->TxtContent = AddText(popup, "TxtContent", "");
    auto* effect = Node("Effect", popup, false);
    m->Effect = effect->AddComponent<Platform::ParticleSystem>();
    m->BtnClosePopup = AddButton(popup, "BtnClose", "OK");
    m->ObjPopup = popup;

    // The three tab buttons, the paging buttons and the close button sit directly on this panel,
    // not inside a tab, so they remain when one tab is swapped for another.
    auto* info = Node("PanelInfo", window, false);
    info->AddComponent<Platform::Image>();
    m->BtnTabGuide = AddButton(info, "BtnTabGuide", "Guide");
    m->BtnTabHistory = AddButton(info, "BtnTabHistory", "History");
    m->BtnTabRank = AddButton(info, "BtnTabRank", "Ranking");
    auto* guide = Node("PanelTabGuide", info, false);
    AddText(guide, "Text", "One VIP turn a spin: the prize times the multiplier.");
    m->PanelTabGuide = guide;
    auto* historyTab = Node("PanelTabHistory", info, false);
    // The row count comes from the manager's page size, so the layout follows when that constant
    // changes. Rows are appended in order, which makes "Row0" the entry at index 0.
    for (int i = 0; i < VipVqmmManager::HistoryPageSize; ++i) {
        auto* row = Node("Row" + std::to_string(i), historyTab, false);
        auto* e = row->AddComponent<VipVqmmHistoryEntry>();
        e->TxtSessionId = AddText(row, "TxtSessionId", "");
        e->TxtTime = AddText(row, "TxtTime", "");
        e->TxtResult = AddText(row, "TxtResult", "");
        e->TxtMulti = AddText(row, "TxtMulti", "");
        e->TxtPrize = AddText(row, "TxtPrize", "");
        m->HistoryEntries.emplace_back(e);
    }
    m->PanelTabHistory = historyTab;
    auto* rankTab = Node("PanelTabRank", info, false);
    // The ranking has a page size of its own, so its row count may differ from the history's.
    // These rows also start with empty texts, which MapData fills later.
    for (int i = 0; i < VipVqmmManager::RankPageSize; ++i) {
        auto* row = Node("Row" + std::to_string(i), rankTab, false);
        auto* e = row->AddComponent<VipVqmmRankEntry>();
        e->TxtNickname = AddText(row, "TxtNickname", "");
        e->TxtPrize = AddText(row, "TxtPrize", "");
        e->TxtTime = AddText(row, "TxtTime", "");
        m->RankEntries.emplace_back(e);
    }
    m->PanelTabRank = rankTab;
    m->BtnNext = AddButton(info, "BtnNext", ">", false);
    m->BtnPrev = AddButton(info, "BtnPrev", "<", false);
    m->BtnCloseInfo = AddButton(info, "BtnCloseInfo", "X");
    m->PanelInfo = info;
    // The VIP wheel is a screen of its own in the launcher, laid out by its own file.
    Platform::Layouts::Apply(window, "MiniGames/VipVqmm");
    return window;
}

// The window goes under the launcher and its button under the menu, so hiding the menu does not
// hide an open window. The opener's Window handle is the link between the two; while it is empty,
// a click does nothing.
void WheelsWindow::AddVipWheel(GameObject* launcher, GameObject* menu) {
    GameObject* window = BuildVipWheel(launcher);
    window->AddComponent<DragObject>()->KeepOnScreen = true;  // floats like the other mini-game windows
    auto* opener = AddButton(menu, VipButtonName, "VIP wheel")->GetGameObject()->AddComponent<VipVqmmOpener>();
    opener->Window = window;
}
