/*
 * Builds the node tree of the game's screens in code and hands the parts to one ScreenManager.
 * Small helpers make a hidden popup node with its grow tween and bind buttons to popup methods;
 * BuildLowerLayer, BuildHelp and BuildSound use them for the popups put together here, while the
 * larger popups fill their own nodes. Build ties it together: canvas children first, then the
 * manager, then the contents. The manager later looks popups up by layer and node name, so the
 * names given here are part of the contract between the two.
 */
#include "fish_a/screens/ScreenLayer.h"

#include "fish_a/core/protocol/FishScene.h"
#include "fish_a/core/protocol/OutGameControl.h"
#include "fish_a/offline/OfflineControlUI.h"
#include "fish_a/screens/BackgroundManager.h"
#include "fish_a/screens/BattleLayer.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/ElementTopLabel.h"
#include "fish_a/screens/ConfirmPopup.h"
#include "fish_a/screens/EventWordPopup.h"
#include "fish_a/screens/HelpPopup.h"
#include "fish_a/screens/HistoryPopup.h"
#include "fish_a/screens/InGameLayer.h"
#include "fish_a/screens/InGameUI.h"
#include "fish_a/screens/RankPopup.h"
#include "fish_a/screens/InvitePopup.h"
#include "fish_a/screens/LoadingPanel.h"
#include "fish_a/screens/MenuPanel.h"
#include "fish_a/screens/OfflineScreen.h"
#include "fish_a/screens/OnlinePopup.h"
#include "fish_a/screens/ProfilePopup.h"
#include "fish_a/screens/ScreenManager.h"
#include "fish_a/screens/SettingSoundPopup.h"
#include "fish_a/screens/ShopPopup.h"
#include "fish_a/screens/ToastPopup.h"
#include "fish_a/screens/TweenScale.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/LookImage.h"
#include "platform/engine/ui/RectMask2D.h"

namespace Vurev {

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;
using Platform::Handle;

namespace {

// The width of one help page in layout units; page places and scroll stops are both multiples of
// it, so they have to change together.
constexpr float kPageWidth = 1280;

// A popup node, hidden, that grows in when it shows, on a panel of its own (a look image: the
// layout gives its picture and dumps pass over it).
template <class P>
P* AddPopup(GameObject* layer, const char* name) {
    // The node starts inactive, so a popup stays out of sight until it is shown.
    GameObject* node = Platform::LookImage::On(Node(name, layer, false));
    auto* grow = node->AddComponent<TweenScale>();
    grow->nickName = "Show";
    // The tween does not start by itself, and it begins again from 0.9 of the size at each play,
    // so a second opening grows in like the first.
    grow->playOnAwake = false;
    grow->resetToStart = true;
    grow->from = {0.9f, 0.9f, 1};
    grow->to = {1, 1, 1};
    grow->duration = 0.15f;
    return node->AddComponent<P>();
}

// A button that calls `action` on the popup.
template <class P>
void Bind(P* popup, GameObject* parent, const char* name, const char* label, void (P::*action)()) {
    // The popup is both the receiver of the call and the first argument, so `action` has to be a
    // method of P without parameters.
    LayoutKit::Bind(popup, Handle<Platform::Button>(AddButton(parent, name, label)), action);
}

// Fills the layer whose popups ScreenManager finds through belowPopup: the notice, the question
// and the timed question. Texts start empty because their content comes with each show.
void BuildLowerLayer(GameObject* layer) {
    auto* command = AddPopup<CommandPopup>(layer, "CommandPopup");
    command->contentLbl = AddText(command->GetGameObject(), "TxtContent", "");
    Bind(command, command->GetGameObject(), "BtnOK", "OK", &CommandPopup::ClickAccept);

    auto* confirm = AddPopup<ConfirmPopup>(layer, "ConfirmPopup");
    GameObject* node = confirm->GetGameObject();
    confirm->ContentLbl = AddText(node, "TxtContent", "");
    auto* ok = AddButton(node, "BtnOK", "OK");
    // The label inside the button is kept so that the popup can rename its accept button for each
    // question. The chain is not checked for null, so AddButton has to supply a child "Text" with
    // a Text component.
    confirm->accept = ok->GetGameObject()->Find("Text")->GetComponent<Platform::Text>();
    LayoutKit::Bind(confirm, Handle<Platform::Button>(ok), &ConfirmPopup::ClickAcceptBtn);
    // Cancel is bound to Hide here, while the online popup below has a close handler of its own.
    Bind(confirm, node, "BtnCancel", "Cancel", &ConfirmPopup::Hide);

    auto* online = AddPopup<OnlinePopup>(layer, "OnlinePopup");
    node = online->GetGameObject();
    online->content = AddText(node, "TxtContent", "");
    online->timeCount = AddText(node, "TxtTime", "");
    // Two sets of buttons share one popup: a Yes and No pair and a single OK. Their nodes are
    // handed over so that the popup can choose which to show, and Yes and OK both end in
    // ClickAcceptBtn.
    auto* yes = AddButton(node, "BtnOK", "Yes");
    auto* no = AddButton(node, "BtnCancel", "No");
    auto* acceptBtn = AddButton(node, "BtnAccept", "OK");
    online->btnOk = yes->GetGameObject();
    online->btnCancel = no->GetGameObject();
    online->btnAccept = acceptBtn->GetGameObject();
    online->acceptTextLocalied = acceptBtn->GetGameObject()->Find("Text")->GetComponent<Platform::Text>();
    LayoutKit::Bind(online, Handle<Platform::Button>(yes), &OnlinePopup::ClickAcceptBtn);
    LayoutKit::Bind(online, Handle<Platform::Button>(acceptBtn), &OnlinePopup::ClickAcceptBtn);
    LayoutKit::Bind(online, Handle<Platform::Button>(no), &OnlinePopup::ClickCloseBtn);
}

// The help pages on a strip, one screen width apart: the rules, the fish values, the guns and
// the lucky box (or, while the lucky box is closed, a coming-soon tab).
void BuildHelp(GameObject* layer) {
    auto* help = AddPopup<HelpPopup>(layer, "HelpPopup");
    GameObject* node = help->GetGameObject();
    node->AddComponent<Platform::RectMask2D>();  // the pages beside the current one slide past its edges
    GameObject* strip = Node("Strip", node);
    // HelpPopup moves this strip rather than the single pages, so the pages have to be its
    // children.
    help->scroll = strip;
    const char* pages[] = {"Rules", "FishValues", "Guns", "LuckyBox"};
    for (int k = 0; k < 4; ++k) {
        GameObject* page = Node(std::string("Page") + pages[k], strip);
        // Page k stands at 1280 * k and its stop is the negative of that: page 2 is at 2560, and
        // moving the strip to -2560 brings it to the middle. The stops are pushed in page order,
        // so the index of a stop is the index of its page.
        page->GetTransform()->SetLocalPosition({kPageWidth * static_cast<float>(k), 0, 0});
        help->positionScroll.push_back(-kPageWidth * static_cast<float>(k));
        if (k == 0) AddText(page, "TxtContent", "Shoot the fish: a hit may catch one, and a catch pays the gun's price times the fish's value.");
        if (k == 1)
            for (int fish = 1; fish <= 12; ++fish)
                help->fishVauleTetx.emplace_back(AddText(page, "TxtFish" + std::to_string(fish), ""));
        if (k == 2) AddText(page, "TxtContent", "Raise or lower the gun with + and -: a stronger gun costs more a shot and pays more.");
        if (k == 3) {
            // Both tabs sit on the same page and are handed to the popup; the mini game's starts
            // visible and the coming-soon one hidden.
            GameObject* tab = Node("TabMiniGame", page);
            AddText(tab, "TxtContent", "Fill the energy bar to open the lucky box: its light stops on your prize.");
            help->tabMiniGame = tab;
            GameObject* coming = Node("TabComing", page, false);
            AddText(coming, "TxtContent", "Coming soon");
            help->tabComing = coming;
        }
    }
    GameObject* dots = Node("Dots", node);
    // One dot for each page, in page order; the count has to match the page loop above.
    for (int k = 1; k <= 4; ++k) help->listPointImg.emplace_back(Node("Dot" + std::to_string(k), dots));
    Bind(help, node, "BtnBack", "<", &HelpPopup::ClickBackPage);
    Bind(help, node, "BtnNext", ">", &HelpPopup::ClickNextPage);
    // The greyed arrows start in the state of the first page: the back one is visible as there is
    // nothing before it, the next one hidden.
    help->btnLeftOff = Node("BtnBackOff", node);
    help->btnRightOff = Node("BtnNextOff", node, false);
    Bind(help, node, "BtnClose", "Close", &HelpPopup::Hide);
}

void BuildSound(GameObject* layer) {
    auto* sound = AddPopup<SettingSoundPopup>(layer, "SoundPopup");
    GameObject* node = sound->GetGameObject();
    auto* soundBtn = AddButton(node, "BtnSound", "Sound");
    // The On and Off marks are children of the button and start as if sound were on; the popup
    // gets both and can swap them. Music below is wired the same way.
    sound->onSound = Node("On", soundBtn->GetGameObject());
    sound->offSound = Node("Off", soundBtn->GetGameObject(), false);
    LayoutKit::Bind(sound, Handle<Platform::Button>(soundBtn), &SettingSoundPopup::ClickSoundBtn);
    auto* musicBtn = AddButton(node, "BtnMusic", "Music");
    sound->onMusic = Node("On", musicBtn->GetGameObject());
    sound->offMusic = Node("Off", musicBtn->GetGameObject(), false);
    LayoutKit::Bind(sound, Handle<Platform::Button>(musicBtn), &SettingSoundPopup::ClickMusicBtn);
    Bind(sound, node, "BtnClose", "Close", &SettingSoundPopup::Hide);
}

}  // namespace

// Returns the manager with its panels and layers assigned. The canvas is expected to be non-null
// and to be built once, since each call adds a further set of nodes and components.
ScreenManager* ScreenLayer::Build(GameObject* canvas) {
    BackgroundManager::Build(canvas);
    // The lobby's node with its message handler (the login, balances, rooms and invitations).
    GameObject* lobby = Node("Lobby", canvas, false);
    lobby->AddComponent<OutGameControl>();
    OfflineControlUI* offline = OfflineControlUI::Build(canvas);
    InGameUI* table = InGameLayer::Build(canvas);
    // The invitation stands on its own panel (the layout's picture) over whatever screen is up.
    GameObject* inviteNode = Platform::LookImage::On(Node("InvitePopup", canvas, false));
    // The dim behind an open popup and the loading panel's: look images (the layout's picture).
    GameObject* mark = Platform::LookImage::On(Node("Mark", canvas, false));
    // Both layer nodes stay active; only the popups in them are hidden. They are created before
    // their contents, so their place among the canvas children does not depend on when the popups
    // are built.
    GameObject* below = Node("BelowPopup", canvas);
    GameObject* above = Node("AbovePopup", canvas);
    GameObject* loading = Platform::LookImage::On(Node("LoadingPanel", canvas, false));

    auto* screens = canvas->AddComponent<ScreenManager>();
    screens->mark = mark;
    screens->belowPopup = below;
    screens->abovePopup = above;
    screens->inGamePanel = table;
    // The offline screen component sits on the canvas itself and holds the offline table through
    // `control`, so the manager can treat offline play like any other screen.
    auto* offlineScreen = canvas->AddComponent<OfflineScreen>();
    offlineScreen->control = offline;
    screens->offGamePanel = offlineScreen;

    BuildLowerLayer(below);
    BuildHelp(above);
    BuildSound(above);
    // AddPopup makes the hidden node and the component, then the popup's own Build fills that
    // node. "PlayerProfile" below differs from its class name, and the manager searches for
    // exactly that text.
    RankPopup::Build(AddPopup<RankPopup>(above, "RankPopup")->GetGameObject());
    HistoryPopup::Build(AddPopup<HistoryPopup>(above, "HistoryPopup")->GetGameObject());
    ProfilePopup::Build(AddPopup<ProfilePopup>(above, "PlayerProfile")->GetGameObject());
    ShopPopup::Build(AddPopup<ShopPopup>(above, "ShopPopup")->GetGameObject());
    EventWordPopup::Build(AddPopup<EventWordPopup>(above, "EventWordPopup")->GetGameObject());
    // The toast gets a plain hidden node without the grow tween that AddPopup adds.
    GameObject* toastNode = Platform::LookImage::On(Node("ToastPopup", above, false));
    auto* toast = toastNode->AddComponent<ToastPopup>();
    toast->contentLbl = AddText(toastNode, "TxtToast", "");

    // The invitation beside the layers, as it does not count as an open popup.
    auto* invite = inviteNode->AddComponent<InvitePopup>();
    invite->description = AddText(inviteNode, "TxtContent", "");
    Bind(invite, inviteNode, "BtnOk", "OK", &InvitePopup::ClickAcceptBtn);
    Bind(invite, inviteNode, "BtnCancel", "Cancel", &InvitePopup::ClickCloseBtn);
    // The manager gets the invitation as a direct handle, because it lies in neither of the layers
    // that are searched by name.
    screens->invitePopup = invite;

    // The lobby screen with its top bar's balances.
    GameObject* bar = Node("TopBar", lobby);
    auto* balances = bar->AddComponent<ElementTopLabel>();
    balances->lbGem = AddText(bar, "TxtGem", "0");
    balances->lbMox = AddText(bar, "TxtMox", "0");
    MenuPanel* menu = MenuPanel::Build(lobby);
    EventWordPopup::AddClockAndBoard(canvas, lobby);
    screens->menuPanel = menu;
    // Awake copies menuPanel into currentScreen only if it is set by then; assigning it here makes
    // the lobby current whenever Awake runs.
    screens->currentScreen = menu;

    auto* panel = loading->AddComponent<LoadingPanel>();
    panel->loadingImage = Platform::LookImage::On(Node("Spinner", loading));
    panel->description = AddText(loading, "TxtDescription", "");
    panel->progressLoaded = AddText(loading, "TxtProgress", "");
    screens->loadingPanel = panel;
    // Runs last, so the manager it receives already has its layers, lobby, tables and loading
    // panel.
    BattleLayer::Build(*screens, canvas);
    return screens;
}

void ScreenLayer::Install() {
    // Only the builder is registered; no node is made until a scene calls it with its canvas. The
    // stated return type turns the ScreenManager pointer into the interface the scene expects.
    FishScene::SetScreens([](GameObject* canvas) -> IScreenManager* { return Build(canvas); });
}

}  // namespace Vurev
