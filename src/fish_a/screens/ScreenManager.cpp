/*
 * Switches between the menu, table, waiting and offline screens and opens and closes the popups
 * over them. ShowScreen hides the four panels, shows one and sets its music; popups are found by
 * name on first use and cached, then go through ShowPopup and HidePopup. isShowPopup and the
 * dimming mask are shared by all of this, and SetStateHidePopup recomputes both from what is
 * really open in the two layers. The remaining methods pass calls on to the lobby, its room picker
 * or the waiting room and do nothing while that target is absent.
 */
#include "fish_a/screens/ScreenManager.h"

#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/screens/BackgroundManager.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/ConfirmPopup.h"
#include "fish_a/screens/EWCountTimeUI.h"
#include "fish_a/screens/EndGamePopup.h"
#include "fish_a/screens/EventWordPopup.h"
#include "fish_a/screens/HelpPopup.h"
#include "fish_a/screens/HistoryPopup.h"
#include "fish_a/screens/InGameUI.h"
#include "fish_a/screens/RankPopup.h"
#include "fish_a/screens/InvitePopup.h"
#include "fish_a/screens/LoadingPanel.h"
#include "fish_a/screens/MenuPanel.h"
#include "fish_a/screens/SelectChallengePopup.h"
#include "fish_a/screens/WaitingPanel.h"
#include "fish_a/screens/OnlinePopup.h"
#include "fish_a/screens/ProfilePopup.h"
#include "fish_a/screens/SellectNomalRoomPopup.h"
#include "fish_a/screens/SettingSoundPopup.h"
#include "fish_a/screens/ShopPopup.h"
#include "fish_a/screens/ToastPopup.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Input.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

namespace {

// Accepts null, so the result of a Find method can be passed in directly. It reads the node's own
// active flag, not whether its parents are active.
bool Shown(const BasePopup* popup) { return popup && popup->GetGameObject()->ActiveSelf(); }

// A child of the layer carries a popup that is open or active.
bool LayerOpen(const GameObject* layer) {
    if (!layer) return false;
    // Either sign is enough, the popup's flag or its active node. A popup that is still active
    // after its flag was cleared therefore keeps the layer open. Children without a BasePopup do
    // not count.
    for (GameObject* child : layer->Children())
        if (const auto* popup = child->GetComponent<BasePopup>(); popup && (popup->isShowPopup || child->ActiveSelf()))
            return true;
    return false;
}

}  // namespace

void ScreenManager::Awake() {
    // The first manager alive keeps the role; a second one neither replaces it nor registers
    // itself with the interface.
    if (!instance) instance = this;
    if (instance.Get() == this) IScreenManager::SetInst(this);
    // The width's factor is used on all three axes, so popups keep their proportions.
    scale = {Constant::scaleX, Constant::scaleX, Constant::scaleX};
    if (!currentScreen) currentScreen = menuPanel;
}

// Reads the factor again in case it was set after Awake. Popups that Find has already cached keep
// the scale they were given then.
void ScreenManager::Start() { scale = {Constant::scaleX, Constant::scaleX, Constant::scaleX}; }

void ScreenManager::OnDestroy() {
    // Each registration is cleared only if it points to this object, so destroying a second
    // manager does not unregister the one in use.
    if (instance.Get() == this) instance = nullptr;
    if (IScreenManager::getInst() == this) IScreenManager::SetInst(nullptr);
}

void ScreenManager::Update() {
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Escape))
        if (BaseScreen* screen = currentScreen.Get()) screen->OnBack();
    // A command kept while its popup could not be found shows once the popup is there.
    if (commandLoadSuccess && FindCommandPopup()) {
        // The command is moved out and the slot emptied before the show, because ShowCommandPopup
        // may fill the same slot again; emptying it afterwards would lose the new command.
        PendingCommand pending = std::move(*commandLoadSuccess);
        commandLoadSuccess.reset();
        ShowCommandPopup(pending.content, pending.command);
    }
}

// Returns the cached popup, or looks for a child called `name` in the layer and caches its T
// component. If the layer, child or component is missing it returns null and caches nothing, so a
// later call searches again.
template <class T>
T* ScreenManager::Find(Handle<T>& ref, const Handle<GameObject>& layer, const char* name) {
    if (T* popup = ref.Get()) return popup;
    GameObject* parent = layer.Get();
    GameObject* child = parent ? parent->Find(name) : nullptr;
    T* popup = child ? child->GetComponent<T>() : nullptr;
    if (!popup) return nullptr;
    ref = Handle<T>(popup);
    // The scale is written only on the first successful lookup, so a popup that changes its scale
    // later is not reset by Find.
    popup->GetTransform()->SetLocalScale(scale);
    return popup;
}

// The names have to match the nodes that ScreenLayer creates, and the layer has to be the right
// one. Two differ from their classes: "PlayerProfile" and "SoundPopup".
CommandPopup* ScreenManager::FindCommandPopup() { return Find(commandPopup, belowPopup, "CommandPopup"); }
ConfirmPopup* ScreenManager::FindConfirmPopup() { return Find(confirmPopup, belowPopup, "ConfirmPopup"); }
OnlinePopup* ScreenManager::FindOnlinePopup() { return Find(onlinePopup, belowPopup, "OnlinePopup"); }
HelpPopup* ScreenManager::FindHelpPopup() { return Find(helpPopup, abovePopup, "HelpPopup"); }
EventWordPopup* ScreenManager::FindEventWordPopup() { return Find(eventWordPopup, abovePopup, "EventWordPopup"); }
RankPopup* ScreenManager::FindRankPopup() { return Find(rankPopup, abovePopup, "RankPopup"); }
HistoryPopup* ScreenManager::FindHistoryPopup() { return Find(historyPopup, abovePopup, "HistoryPopup"); }
ProfilePopup* ScreenManager::FindProfilePopup() { return Find(profilePopup, abovePopup, "PlayerProfile"); }
ShopPopup* ScreenManager::FindShopPopup() { return Find(shopPopup, abovePopup, "ShopPopup"); }
SettingSoundPopup* ScreenManager::FindSoundPopup() { return Find(settingSoundPopup, abovePopup, "SoundPopup"); }
ToastPopup* ScreenManager::FindToastPopup() { return Find(toastPopup, abovePopup, "ToastPopup"); }

// Screens.

void ScreenManager::PlayScreenMusic(SCREEN_CODE screen, LOBBY_TYPE lobbyType) {
    AudioManager* audio = AudioManager::getInst();
    if (!audio) return;
    switch (screen) {
        // Only the menu's music depends on the lobby type: battle and normal have their own list
        // music, and any other type gets the menu's.
        case SCREEN_CODE::MENU_SCREEN:
            if (lobbyType == LOBBY_TYPE::BATTLE) audio->PlayChooseListRoomBattle();
            else if (lobbyType == LOBBY_TYPE::NORMAL) audio->PlayChooseListRoomNomalGame();
            else audio->PlayMenuGameAudio();
            break;
        case SCREEN_CODE::IN_GAME_SCREEN:
        case SCREEN_CODE::OFFLINE: audio->PlayNomalGameAudio(); break;
        case SCREEN_CODE::WAITING_ROOM_SCREEN: audio->PlayWaittingAudio(); break;
        // For the other codes no call is made, so what is playing is left alone.
        default: break;
    }
}

void ScreenManager::ShowScreen(SCREEN_CODE screen, LOBBY_TYPE lobbyType) {
    // An unknown code has an empty name. It is turned away before anything is hidden, so the
    // current screen stays up.
    if (!*ScreenCodeName(screen)) {
        Platform::Log::Warning("fish screens: unknown screen code " + std::to_string(static_cast<int32_t>(screen)));
        return;
    }
    // The current screen is hidden too, so showing it again runs its Hide and then its Show.
    for (auto* handle : {&menuPanel, &inGamePanel, &waitingPanel, &offGamePanel})
        if (BaseScreen* s = handle->Get()) s->Hide();
    HideInvitePopup();
    auto open = [&](Handle<BaseScreen>& panel) {
        // currentScreen is set before Show, so code run by Show already sees the new screen. It is
        // set even when the panel is missing, and then GetCurrentScreenCode returns nothing.
        currentScreen = panel;
        if (BaseScreen* s = panel.Get()) s->Show(lobbyType);
    };
    switch (screen) {
        case SCREEN_CODE::MENU_SCREEN:
            HideAllPopup();
            open(menuPanel);
            PlayScreenMusic(screen, lobbyType);
            // On the way to the menu the pool is emptied after the table has been hidden, and the
            // background goes back to the menu's.
            ObjectPool::ClearPool();
            if (BackgroundManager* background = BackgroundManager::getInst()) background->SetBackGroundMenu();
            break;
        case SCREEN_CODE::IN_GAME_SCREEN:
            HideAllPopup();
            // Here the pool is emptied before the table opens; clearing it afterwards would also
            // take whatever the table's Show had put there.
            ObjectPool::ClearPool();
            open(inGamePanel);
            PlayScreenMusic(screen, lobbyType);
            break;
        case SCREEN_CODE::WAITING_ROOM_SCREEN:
            HideAllPopup();
            PlayScreenMusic(screen, lobbyType);
            // The waiting room uses the menu's background, set before its panel is shown.
            if (BackgroundManager* background = BackgroundManager::getInst()) background->SetBackGroundMenu();
            open(waitingPanel);
            break;
        case SCREEN_CODE::OFFLINE:
            // Popups stay open over the offline table.
            open(offGamePanel);
            PlayScreenMusic(screen, lobbyType);
            break;
        // currentScreen is not changed here, so GetCurrentScreenCode goes on reporting the screen
        // that was last opened.
        default: break;  // no screen of this scene: all stay hidden
    }
}

std::optional<SCREEN_CODE> ScreenManager::GetCurrentScreenCode() const {
    // The code comes from the panel itself, not from the last ShowScreen call, so each panel has
    // to carry its right screenCode.
    if (const BaseScreen* s = currentScreen.Get()) return s->screenCode;
    return std::nullopt;
}

// menuPanel is held as a BaseScreen; the cast gives null both for an empty handle and for a panel
// of another type, so callers need one check only.
MenuPanel* ScreenManager::Lobby() const { return dynamic_cast<MenuPanel*>(menuPanel.Get()); }

LOBBY_TYPE ScreenManager::GetLobbyType() const {
    const MenuPanel* lobby = Lobby();
    // Without a lobby the answer is NONE, the same as for a lobby that has no type chosen.
    return lobby ? lobby->lobbyType : LOBBY_TYPE::NONE;
}

LOBBY_TYPE ScreenManager::GetConnectLobbyType() const {
    const MenuPanel* lobby = Lobby();
    return lobby ? lobby->connectLobbyType : LOBBY_TYPE::NONE;
}

void ScreenManager::ConnectToServer() {
    // The game data has arrived: the letter event's clock follows its switch and fetches the times.
    if (EWCountTimeUI* clock = EWCountTimeUI::Instance()) clock->SetActiveFunction();
    if (MenuPanel* lobby = Lobby()) {
        auto photon = PhotonServer::Instance();
        // Connects only when the server object exists and is not connected, so a repeated call
        // leaves a live connection alone.
        if (photon && !photon->isConnect) lobby->ConnectToServerLogic();
    }
}

// The lower layer.

void ScreenManager::ShowCommandPopup(const std::string& content, COMMAND_SERVER command) {
    CommandPopup* popup = FindCommandPopup();
    if (!popup) {
        // Only one command is kept: a second one arriving before the popup exists replaces the
        // first. Update shows it once the popup can be found.
        commandLoadSuccess = PendingCommand{content, command};
        return;
    }
    HiddenLoadingScreen();
    // Set before the show, whose completion recomputes it (a command that quits at once clears it).
    isShowPopup = true;
    popup->ShowContent(content, command);
}

// Does nothing for a popup that is null or not active, so it may be called freely. The flag is
// cleared before the layers are scanned, or this popup would still count. With the shop open,
// closing the command popup leaves isShowPopup true and the mask on.
void ScreenManager::HidePopup(BasePopup* popup) {
    if (!Shown(popup)) return;
    popup->isShowPopup = false;
    popup->OnHide();
    SetStateHidePopup();
}

void ScreenManager::ShowPopup(BasePopup* popup) {
    if (!popup) return;
    popup->OnShow();
    // Set directly after OnShow, without scanning the layers.
    isShowPopup = true;
}

void ScreenManager::HideCommandePopup() { HidePopup(FindCommandPopup()); }

// True only if the popup exists and is hidden; a missing popup is not idle. The const_cast is
// needed because the lookup may fill the cached handle.
bool ScreenManager::IsCommandPopupIdle() const {
    const CommandPopup* popup = const_cast<ScreenManager*>(this)->FindCommandPopup();
    return popup && !popup->GetGameObject()->ActiveSelf();
}

void ScreenManager::ClickCommandAccept() {
    // Accepting works only while the popup is visible, so a late call cannot confirm a notice that
    // has already closed.
    if (CommandPopup* popup = FindCommandPopup(); Shown(popup)) popup->ClickAccept();
}

void ScreenManager::ShowConfirmPopup(const std::string& textContent, Action ok, Action cancel,
                                     const std::string& textAccept) {
    // Both actions are moved into the popup. Without a popup the question is dropped, not kept for
    // later like a command.
    if (ConfirmPopup* popup = FindConfirmPopup()) popup->Show(textContent, std::move(ok), std::move(cancel), textAccept);
    // A refused question leaves the popup that holds the layer counted.
    SetStateHidePopup();
}

void ScreenManager::HideConfirmPopup() { HidePopup(FindConfirmPopup()); }

void ScreenManager::ShowOnlinePopup(int32_t seconds, const std::string& info, const std::string& acceptText,
                                    ONLINE_STATE state, Action ok, Action cancel, int32_t status) {
    if (OnlinePopup* popup = FindOnlinePopup()) {
        // Undoes the canvas factor that Find applies on the first lookup; this popup is shown at
        // its own size each time.
        popup->GetTransform()->SetLocalScale({1, 1, 1});
        // The plain status number is turned into a COMMAND_SERVER value without a range check, so
        // callers have to pass a valid one.
        popup->Show(static_cast<float>(seconds), info, acceptText, state, std::move(ok), std::move(cancel),
                    static_cast<COMMAND_SERVER>(status));
    }
    SetStateHidePopup();
}

// Follows the steps of HidePopup but calls the popup's Hide instead of OnHide.
void ScreenManager::HideOnlinePopup() {
    OnlinePopup* popup = FindOnlinePopup();
    if (!Shown(popup)) return;
    popup->isShowPopup = false;
    popup->Hide();
    SetStateHidePopup();
}

// The upper layer.

void ScreenManager::ShowHelpPopup() { ShowPopup(FindHelpPopup()); }
void ScreenManager::HideHelpPopup() { HidePopup(FindHelpPopup()); }
void ScreenManager::ShowEventWordPopup() { ShowPopup(FindEventWordPopup()); }
void ScreenManager::HideEventWordPopup() { HidePopup(FindEventWordPopup()); }

void ScreenManager::ShowRankPopup() {
    RankPopup* popup = FindRankPopup();
    // Ranks, history, profile and shop open only while their function is switched on; otherwise
    // the request is dropped without a message.
    if (popup && FishApi::CheckFunction(FUNCTION_NAME::RANK)) ShowPopup(popup);
}

void ScreenManager::HideRankPopup() { HidePopup(FindRankPopup()); }

void ScreenManager::ShowHistoryPopup() {
    HistoryPopup* popup = FindHistoryPopup();
    if (popup && FishApi::CheckFunction(FUNCTION_NAME::HISTORY)) ShowPopup(popup);
}

void ScreenManager::HideHistoryPopup() { HidePopup(FindHistoryPopup()); }

void ScreenManager::ShowProfilePopup() {
    ProfilePopup* popup = FindProfilePopup();
    if (popup && FishApi::CheckFunction(FUNCTION_NAME::PROFILE)) ShowPopup(popup);
}

void ScreenManager::HideProfilePopup() {
    ProfilePopup* popup = FindProfilePopup();
    // This check comes first so that a command popup raised elsewhere stays open when the profile
    // is not showing. With the profile open, both close.
    if (!Shown(popup)) return;
    HideCommandePopup();
    HidePopup(popup);
}
void ScreenManager::ShowSoundPopup() { ShowPopup(FindSoundPopup()); }
void ScreenManager::HideSoundPopup() { HidePopup(FindSoundPopup()); }

void ScreenManager::ShowToastPopup(const std::string& content) {
    // A toast changes neither isShowPopup nor the mask in this call.
    if (ToastPopup* toast = FindToastPopup()) toast->ShowContent(content);
}

void ScreenManager::ShowShopPopup(STATE_SHOP state) {
    ShopPopup* shop = FindShopPopup();
    if (!shop || !FishApi::CheckFunction(FUNCTION_NAME::SHOP)) return;
    ShowPopup(shop);
    // The lock state is set after the popup's OnShow, so it has the last word over what OnShow
    // sets up. Any state other than LOCK unlocks.
    state == STATE_SHOP::LOCK ? shop->LockMox() : shop->UnLockMox();
}

bool ScreenManager::IsShopPopupShown() const {
    const ShopPopup* shop = const_cast<ScreenManager*>(this)->FindShopPopup();
    return shop && Shown(shop);
}

void ScreenManager::HideShopPopup() {
    ShopPopup* shop = FindShopPopup();
    if (!Shown(shop)) return;
    // A command popup standing over the shop closes with it; the check above leaves it alone when
    // the shop is not open.
    HideCommandePopup();
    HidePopup(shop);
}

void ScreenManager::ShowInvitePopup(const std::string& info, Action ok, Action cancel) {
    // The invitation has its own handle and does not touch isShowPopup or the mask. Without the
    // panel both actions are dropped.
    if (InvitePopup* invite = invitePopup.Get()) invite->Show(info, std::move(ok), std::move(cancel));
}

void ScreenManager::HideInvitePopup() {
    // Hide is called only on a visible invitation, so ShowScreen can ask for this at each change
    // without disturbing an idle one.
    if (InvitePopup* invite = invitePopup.Get(); invite && invite->IsShown()) invite->Hide();
}

// Closes popups through their own hide methods, so each one that is open gets its usual closing
// call. The loading overlay, the end-of-game popup and the table's treasure effect go as well; the
// toast is not touched.
void ScreenManager::HideAllPopup() {
    HideConfirmPopup();
    HideCommandePopup();
    HideOnlinePopup();
    HiddenLoadingScreen();
    HideShopPopup();
    HideHistoryPopup();
    HideProfilePopup();
    HideRankPopup();
    HideHelpPopup();
    HideSoundPopup();
    if (EndGamePopup* end = endGamePopup.Get()) end->Hide();
    HideInvitePopup();
    HideEventWordPopup();
    if (auto* table = dynamic_cast<InGameUI*>(inGamePanel.Get())) table->HideEffectTreasure();
    // Forced at the end whatever the scans above found: a popup still active while it closes would
    // otherwise leave the flag and the mask on.
    isShowPopup = false;
    HideMark();
}

// The overlay and the mask.

void ScreenManager::ShowLoadingScreen(Action onTimeOut, const std::string& text) {
    // The time-out action is handed to the panel; with no panel it is dropped and will not run.
    if (LoadingPanel* panel = loadingPanel.Get()) panel->ShowLoading(text, std::move(onTimeOut));
}

void ScreenManager::HiddenLoadingScreen() {
    if (LoadingPanel* panel = loadingPanel.Get()) panel->HideLoading();
}

int64_t ScreenManager::LoadingWait() const {
    const LoadingPanel* panel = loadingPanel.Get();
    // The value identifies a wait for LoadingRanOut, and 0 is returned when there is no panel.
    return panel ? panel->Wait() : 0;
}

bool ScreenManager::LoadingRanOut(int64_t wait) const {
    const LoadingPanel* panel = loadingPanel.Get();
    // Without a panel the answer is false, so a missing overlay is not taken for a time-out.
    return panel && panel->RanOut(wait);
}

// Despite its name it can also turn the mask on: the flag is recomputed from both layers and the
// mask follows it. It has to run after a popup has changed its state.
void ScreenManager::SetStateHidePopup() {
    isShowPopup = LayerOpen(belowPopup.Get()) || LayerOpen(abovePopup.Get());
    isShowPopup ? ShowMark() : HideMark();
}

void ScreenManager::ShowMark() {
    if (GameObject* m = mark.Get()) m->SetActive(true);
}

void ScreenManager::HideMark() {
    if (GameObject* m = mark.Get()) m->SetActive(false);
}

// The lobby's normal-room picker.

void ScreenManager::UpdateJackpotValue(const std::vector<int32_t>& tierIds, const std::vector<int64_t>& funds) {
    if (MenuPanel* lobby = Lobby()) {
        // The picker belongs to the lobby. If either is absent the values are dropped, not stored
        // for a picker opened later.
        if (SellectNomalRoomPopup* picker = lobby->sellectNomalRoomPopup.Get()) picker->UpdateJackpotValue(tierIds, funds);
    }
}

void ScreenManager::HideNormalRoomPicker() {
    if (MenuPanel* lobby = Lobby()) {
        if (SellectNomalRoomPopup* picker = lobby->sellectNomalRoomPopup.Get()) picker->Hide();
    }
}

void ScreenManager::NormalRoomQuitGame() {
    if (MenuPanel* lobby = Lobby()) {
        if (SellectNomalRoomPopup* picker = lobby->sellectNomalRoomPopup.Get()) picker->QuitGame();
    }
}

// The battle picker and the waiting room.

void ScreenManager::HideChallengePicker() {
    // This picker is reached through its own instance, not through the lobby as the normal-room
    // one is.
    if (SelectChallengePopup* picker = SelectChallengePopup::getInst()) picker->Hide();
}

// Null when no panel is assigned or it is of another type; the Waiting methods below then ignore
// their message.
WaitingPanel* ScreenManager::WaitingRoom() const { return dynamic_cast<WaitingPanel*>(waitingPanel.Get()); }

void ScreenManager::WaitingHandlePlayerJoin(const Response& response) {
    if (WaitingPanel* room = WaitingRoom()) room->HandlePlayerJoinWaitingRoom(response);
}

void ScreenManager::WaitingHandleOtherPlayerJoin(const Response& response) {
    if (WaitingPanel* room = WaitingRoom()) room->HandleOtherPlayerJoinWaitingRoom(response);
}

void ScreenManager::WaitingHandleOtherLeave(const Response& response) {
    if (WaitingPanel* room = WaitingRoom()) room->HandleOtherLeaveRoomInWaiting(response);
}

void ScreenManager::WaitingHandleLeaveRoom(const Response& response) {
    if (WaitingPanel* room = WaitingRoom()) room->HandleResponseLeaveRoom(response);
}

void ScreenManager::WaitingHandleViewer(const Response& response) {
    if (WaitingPanel* room = WaitingRoom()) room->HandleViewer(response);
}

void ScreenManager::WaitingSetCountDown(int32_t seconds) {
    // Zero or negative seconds are ignored, so such a value does not replace a countdown already
    // set.
    if (WaitingPanel* room = WaitingRoom(); room && seconds > 0) room->SetCountDown(seconds);
}

void ScreenManager::WaitingSetMoneyText(const std::string& text) {
    // Room and label are checked separately, as the panel may exist without its money label.
    if (WaitingPanel* room = WaitingRoom())
        if (Platform::Text* label = room->lbMoney.Get()) label->SetText(text);
}

// For example "screen layer: none, no popup, command waiting" before any screen is set and while a
// command is kept for its popup.
std::string ScreenManager::Describe() const {
    const auto code = GetCurrentScreenCode();
    std::string text = std::string("screen layer: ") + (code ? ScreenCodeName(*code) : "none");
    text += isShowPopup ? ", popup open" : ", no popup";
    if (commandLoadSuccess) text += ", command waiting";
    return text;
}

}  // namespace Vurev
