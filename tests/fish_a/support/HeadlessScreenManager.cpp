/*
 * Builds a tree of plain labels, buttons and popup nodes, and drives it through the screen, popup
 * and top-bar interfaces that other code calls. Build makes the nodes once, hidden except for the
 * root's screen label; later calls find them by name and switch them on or off, while handles keep
 * the labels whose text changes. A popup call stores its text and callbacks, and a button or an
 * Invoke timer later takes the callback out, closes the popup and runs it. Awake registers the
 * component as the scene's screen manager and OnDestroy withdraws it. Several actions go through
 * Screens(), so another registered manager gets them instead.
 */
#include "fish_a/support/HeadlessScreenManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/JackPotModel.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/support/HeadlessTable.h"
#include "fish_a/core/protocol/IFishAudio.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/protocol/OutGameControl.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/protocol/PortalSession.h"
#include "fish_a/core/protocol/SceneControl.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Input.h"

namespace Vurev {

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

namespace {

// Falls back to "none" both when no screen has been shown yet and when the code's name is an empty
// string.
const char* ScreenName(std::optional<SCREEN_CODE> screen) {
    const char* name = screen ? ScreenCodeName(*screen) : "";
    return *name ? name : "none";
}

// A key without a translation is shown as it is, so plain text can be passed where a key is
// expected.
std::string Translated(const std::string& key) {
    std::string text = VerrinLocalization::GetTranslationText(key);
    return text.empty() ? key : text;
}

}  // namespace

// The static offlineScreen and soundSettings hooks are read here, so they have to be filled before
// Build runs; a build hook set later is not called. The node names given here are the ones that
// SetPopup, IsShowPopup, HideAllPopup and the Find calls use, so a renamed node has to be renamed
// there too.
HeadlessScreenManager* HeadlessScreenManager::Build(GameObject* root, bool withTable) {
    auto* self = root->AddComponent<HeadlessScreenManager>();
    self->screenText_ = AddText(root, "TxtScreen", "none");
    auto* lobby = Node("Lobby", root, false);
    lobby->AddComponent<OutGameControl>();
    Node("Online", lobby, false);
    auto* bar = Node("TopBar", lobby);
    self->gemLabel_ = AddText(bar, "TxtGem", "0");
    self->moxLabel_ = AddText(bar, "TxtMox", "0");
    // The listeners hold a handle instead of the raw pointer, and test it on each click, so a
    // click that comes after this component is gone does nothing.
    auto handle = Platform::Handle<HeadlessScreenManager>(self);
    AddButton(lobby, "BtnBack", "Back")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->QuitToPortal();
    });
    AddButton(lobby, "BtnNormal", "Normal rooms")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->OpenNormalRooms();
    });
    // The offline game against the computer, with no server, when the game data opens it.
    AddButton(lobby, "BtnOffline", "Play offline")->OnClick().AddListener([handle] {
        auto* s = handle.Get();
        if (!s || !FishApi::CheckFunction(FUNCTION_NAME::OFFLINE)) return;
        // The loading panel goes up first and stays up: ShowScreen skips HideAllPopup for the
        // offline screen. With no time-out action, the timer would just hide the panel.
        s->Screens().ShowLoadingScreen(nullptr, "");
        s->Screens().ShowScreen(SCREEN_CODE::OFFLINE, LOBBY_TYPE::NONE);
    });
    AddButton(lobby, "BtnToGem", "Exchange to gems")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->Exchange(true);
    });
    AddButton(lobby, "BtnToMox", "Exchange to gold")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->Exchange(false);
    });
    auto* rooms = Node("NormalRooms", lobby, false);
    // Tiers count from 1 and the label array from 0, so tier 3 is kept in jackpotLabels_[2]. The
    // fund updates and JackpotText use the same shift.
    for (int32_t tier = 1; tier <= 3; ++tier) {
        self->jackpotLabels_[tier - 1] = AddText(rooms, "TxtJackpot" + std::to_string(tier), "0");
        AddButton(rooms, "BtnRoom" + std::to_string(tier), OutGameControl::GetNameNormalRoom(tier))
            ->OnClick()
            .AddListener([tier] {
                // The tier is captured by value, since each button needs its own number after the
                // loop has ended.
                ModeController::Current().JoinRoomNormal(0, static_cast<int32_t>(GAME_TYPE::NORMAL_GAME_TYPE), tier);
            });
    }
    auto* invite = Node("InvitePopup", root, false);
    self->inviteLabel_ = AddText(invite, "TxtContent", "");
    AddButton(invite, "BtnAccept", "Accept")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->OnInvite(true);
    });
    AddButton(invite, "BtnRefuse", "Refuse")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->OnInvite(false);
    });
    auto* shop = Node("ShopPopup", root, false);
    self->shopLabel_ = AddText(shop, "TxtState", "");
    auto* loading = Node("Loading", root, false);
    self->loadingText_ = AddText(loading, "TxtLoading", "");
    auto* command = Node("CommandPopup", root, false);
    self->commandLabel_ = AddText(command, "TxtContent", "");
    AddButton(command, "BtnOK", "OK")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->OnCommandOk();
    });
    auto* confirm = Node("ConfirmPopup", root, false);
    self->confirmLabel_ = AddText(confirm, "TxtContent", "");
    AddButton(confirm, "BtnOK", "OK")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->OnConfirm(true);
    });
    AddButton(confirm, "BtnCancel", "Cancel")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->OnConfirm(false);
    });
    auto* online = Node("OnlinePopup", root, false);
    self->onlineLabel_ = AddText(online, "TxtContent", "");
    auto* help = Node("HelpPopup", root, false);
    AddText(help, "TxtContent", "Shoot the fish: a hit may kill it, and the kill pays the gun's price times the fish's value.");
    AddButton(help, "BtnClose", "Close")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->SetPopup("HelpPopup", false);
    });
    auto* sound = Node("SoundPopup", root, false);
    if (soundSettings.build) soundSettings.build(sound);
    AddButton(sound, "BtnClose", "Close")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->SetPopup("SoundPopup", false);
    });
    auto* toast = Node("Toast", root, false);
    self->toastLabel_ = AddText(toast, "TxtToast", "");
    // Without a table the handle stays empty, which is why the uses of table_ in this class test
    // Get() first.
    if (withTable) self->table_ = Platform::Handle<HeadlessTable>(HeadlessTable::Build(root));
    if (offlineScreen.build) offlineScreen.build(root);
    return self;
}

// Takes over both global slots, replacing whatever was registered before. A manager that registers
// later becomes the one that Screens() returns.
void HeadlessScreenManager::Awake() {
    IScreenManager::SetInst(this);
    MainPlayerInfo::topBar = this;
}

void HeadlessScreenManager::Start() {
    // The balances the portal filled before the scene existed.
    SetGem(MainPlayerInfo::Instance().gem);
    SetMox(MainPlayerInfo::Instance().mox);
}

// Each slot is cleared only while it still points here, so destroying this component does not
// unregister a manager or top bar that has since taken its place.
void HeadlessScreenManager::OnDestroy() {
    if (IScreenManager::getInst() == this) IScreenManager::SetInst(nullptr);
    if (MainPlayerInfo::topBar == this) MainPlayerInfo::topBar = nullptr;
}

void HeadlessScreenManager::Update() {
    // The device's back key goes to the current screen; the offline screen answers it so far.
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Escape) && screen_ == SCREEN_CODE::OFFLINE && offlineScreen.back)
        offlineScreen.back();
    // Runs each frame because the connection and login states are polled; nothing in this class is
    // told when they change.
    GameObject* lobby = GetGameObject()->Find("Lobby");
    if (!lobby) return;
    auto photon = PhotonServer::Instance();
    const auto* handler = lobby->GetComponent<OutGameControl>();
    if (GameObject* online = lobby->Find("Online"))
        online->SetActive(photon && photon->isConnect && handler && handler->loggedIn);
}

// A name that is not in the tree is ignored without an error.
void HeadlessScreenManager::SetPopup(const char* node, bool shown) {
    if (GameObject* go = GetGameObject()->Find(node)) go->SetActive(shown);
}

void HeadlessScreenManager::ShowLobby(LOBBY_TYPE lobbyType) {
    lobbyType_ = lobbyType;
    if (GameObject* lobby = GetGameObject()->Find("Lobby")) lobby->SetActive(true);
    // The balances as they stand now: leaving a table records them without showing them.
    SetGem(MainPlayerInfo::Instance().gem);
    SetMox(MainPlayerInfo::Instance().mox);
}

// The lobby is hidden first for every code and shown again only for the menu, and the table is
// closed for every code but its own. The lobby page is recorded only for the menu, so
// GetLobbyType() still gives the last page while a table is open.
void HeadlessScreenManager::ShowStandInScreen(SCREEN_CODE screen, LOBBY_TYPE lobbyType) {
    screen_ = screen;
    if (GameObject* lobby = GetGameObject()->Find("Lobby")) lobby->SetActive(false);
    if (auto* t = screenText_.Get()) t->SetText(ScreenName(screen_));
    if (HeadlessTable* table = table_.Get(); table && screen != SCREEN_CODE::IN_GAME_SCREEN) table->Close();
    if (screen == SCREEN_CODE::MENU_SCREEN) ShowLobby(lobbyType);
    if (screen == SCREEN_CODE::IN_GAME_SCREEN && !tableOpensWithItsScreen)
        if (HeadlessTable* table = table_.Get()) table->Open();
}

// Popups are cleared before the switch, so whatever the new screen's own hooks open afterwards
// stays visible. The offline hide hook runs on each switch to another screen, even if the offline
// screen was never shown, so it must tolerate repeated calls.
void HeadlessScreenManager::ShowScreen(SCREEN_CODE screen, LOBBY_TYPE lobbyType) {
    // The lobby, the table and the waiting room open with every popup and the loading panel hidden.
    if (screen != SCREEN_CODE::OFFLINE) HideAllPopup();
    ShowStandInScreen(screen, lobbyType);
    if (IFishAudio* audio = IFishAudio::getInst(); audio && screen == SCREEN_CODE::MENU_SCREEN) {
        if (lobbyType == LOBBY_TYPE::BATTLE) audio->PlayChooseListRoomBattle();
        else if (lobbyType == LOBBY_TYPE::NORMAL) audio->PlayChooseListRoomNomalGame();
        else audio->PlayMenuGameAudio();
    }
    // The table's music plays only if a table was built; a manager built without one stays on the
    // current music.
    if (IFishAudio* audio = IFishAudio::getInst(); audio && screen == SCREEN_CODE::IN_GAME_SCREEN && table_.Get())
        audio->PlayNomalGameAudio();
    if (screen == SCREEN_CODE::OFFLINE && offlineScreen.show) {
        offlineScreen.show();
        if (IFishAudio* audio = IFishAudio::getInst()) audio->PlayNomalGameAudio();
    } else if (screen != SCREEN_CODE::OFFLINE && offlineScreen.hide) {
        offlineScreen.hide();
    }
}

// A call while the panel is already up replaces the text and the time-out action but keeps the
// running timer. With a time-out of 20 s, a second call at 15 s has its action run 5 s later, not
// 20 s.
void HeadlessScreenManager::ShowLoadingScreen(Action onTimeOut, const std::string& text) {
    loadingTimeOut_ = std::move(onTimeOut);
    if (auto* t = loadingText_.Get()) t->SetText(text);
    if (IsLoadingShown()) return;  // the count restarts only once the panel was hidden
    SetPopup("Loading", true);
    Invoke("LoadingTimeOut", Config::GetInstance()->TIMEOUT_LOADING, [this] {
        // The action is moved out first because HiddenLoadingScreen clears it. It runs last, so it
        // can show the loading panel again and get a fresh timer.
        Action action = std::move(loadingTimeOut_);
        HiddenLoadingScreen();
        if (action) action();
    });
}

// Also drops the time-out action unrun, so an answer that arrives in time ends the wait for good.
void HeadlessScreenManager::HiddenLoadingScreen() {
    CancelInvoke("LoadingTimeOut");
    loadingTimeOut_ = nullptr;
    SetPopup("Loading", false);
}

bool HeadlessScreenManager::IsLoadingShown() const {
    GameObject* go = GetGameObject()->Find("Loading");
    return go && go->ActiveSelf();
}

void HeadlessScreenManager::ShowCommandPopup(const std::string& content, COMMAND_SERVER command) {
    // Ends the wait too: a loading time-out can no longer fire behind the command popup.
    HiddenLoadingScreen();
    commandText_ = content;
    command_ = command;
    if (auto* t = commandLabel_.Get()) t->SetText(content);
    SetPopup("CommandPopup", true);
    if (command == COMMAND_SERVER::REGISTER_ERROR) {
        if (auto photon = PhotonServer::Instance()) photon->Disconnect();
        ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    }
}

// The loading panel and the toast do not count as popups here. HideAllPopup repeats the same list
// of names, so a new popup belongs in both.
bool HeadlessScreenManager::IsShowPopup() const {
    for (const char* node : {"CommandPopup", "ConfirmPopup", "OnlinePopup", "InvitePopup", "ShopPopup", "HelpPopup", "SoundPopup"})
        if (GameObject* go = GetGameObject()->Find(node); go && go->ActiveSelf()) return true;
    return false;
}

// A missing node counts as not idle, the same as a popup that is open.
bool HeadlessScreenManager::IsCommandPopupIdle() const {
    GameObject* go = GetGameObject()->Find("CommandPopup");
    return go && !go->ActiveSelf();
}

// The popup closes before the command is acted on, since the branches may switch screen or scene.
// Five commands need no more than that. The offline time-out runs the offline screen's leave hook,
// the viewer rejection returns to the battle lobby while staying connected, and the login group
// disconnects and loads the login scene. Any other command disconnects and goes to the main menu,
// which a newly added command will do as well unless it gets its own case.
void HeadlessScreenManager::OnCommandOk() {
    SetPopup("CommandPopup", false);
    auto photon = PhotonServer::Instance();
    switch (command_) {
        case COMMAND_SERVER::NONE:
        case COMMAND_SERVER::KICK_PLAYER_FOR_NOT_ENOUGH_MONEY:
        case COMMAND_SERVER::COMMING_SOON:
        case COMMAND_SERVER::REGISTER_ERROR:
        case COMMAND_SERVER::GET_GAME_DATA_FAIL: return;
        case COMMAND_SERVER::TIME_OUT_OFFLINE:
            if (offlineScreen.leave) offlineScreen.leave();
            return;
        case COMMAND_SERVER::WAITTING_REJECT_VIEWER: ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::BATTLE); return;
        case COMMAND_SERVER::LOGIN_ERROR:
        case COMMAND_SERVER::RE_GET_COOKIE:
        case COMMAND_SERVER::BLOCK_USER:
            if (photon) photon->Disconnect();
            SceneControl::LoadScene(SCENE_TYPE::LOGIN_SCENE);
            return;
        default:
            if (photon) photon->Disconnect();
            ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    }
}

// When the popup is refused, neither callback is stored or run, so the caller gets no answer at
// all.
void HeadlessScreenManager::ShowConfirmPopup(const std::string& textContent, Action ok, Action cancel,
                                             const std::string& textAccept) {
    // Not over a sign-in refusal or an open online popup of status 2.
    const bool commandShown = !IsCommandPopupIdle();
    if ((commandShown && (command_ == COMMAND_SERVER::LOGIN_ERROR || command_ == COMMAND_SERVER::OTHER_PLAYER_LOGIN)) ||
        (!onlineText_.empty() && onlineStatus_ == 2))
        return;
    // The button's text is put in brackets after the content: "Leave?" with "OK" gives "Leave?
    // [OK]" when neither has a translation.
    confirmText_ = Translated(textContent) + " [" + Translated(textAccept) + "]";
    confirmOk_ = std::move(ok);
    confirmCancel_ = std::move(cancel);
    if (auto* t = confirmLabel_.Get()) t->SetText(confirmText_);
    SetPopup("ConfirmPopup", true);
}

// The chosen action is taken out and both slots are emptied before it runs. An action that opens
// another confirm popup therefore keeps the callbacks it has just stored.
void HeadlessScreenManager::OnConfirm(bool accepted) {
    SetPopup("ConfirmPopup", false);
    confirmText_.clear();
    Action action = std::move(accepted ? confirmOk_ : confirmCancel_);
    confirmOk_ = confirmCancel_ = nullptr;
    if (action) action();
}

void HeadlessScreenManager::ShowOnlinePopup(int32_t seconds, const std::string& info, const std::string& acceptText,
                                            ONLINE_STATE, Action ok, Action cancel, int32_t status) {
    // A non-empty onlineText_ marks the popup as open, and a second call is then ignored along
    // with its callbacks. The brackets added below keep the text from being empty even if both
    // parts are, so the mark holds.
    if (!onlineText_.empty()) return;
    onlineText_ = Translated(info) + " [" + Translated(acceptText) + "]";
    onlineOk_ = std::move(ok);
    onlineCancel_ = std::move(cancel);
    onlineStatus_ = status;
    if (auto* t = onlineLabel_.Get()) t->SetText(onlineText_);
    SetPopup("OnlinePopup", true);
    // Running out of time counts as a cancel. The text is cleared before the action runs, so the
    // action may open a new online popup without being turned away.
    Invoke("OnlineCountDown", seconds, [this] {
        Action action = std::move(onlineCancel_);
        onlineText_.clear();
        SetPopup("OnlinePopup", false);
        if (action) action();
    });
}

void HeadlessScreenManager::ShowToastPopup(const std::string& content) {
    toastText_ = Translated(content);
    if (auto* t = toastLabel_.Get()) t->SetText(toastText_);
    SetPopup("Toast", true);
}

// Closes without an answer: both callbacks are dropped and neither runs.
void HeadlessScreenManager::HideConfirmPopup() {
    SetPopup("ConfirmPopup", false);
    confirmText_.clear();
    confirmOk_ = confirmCancel_ = nullptr;
}

// Runs none of the popups' callbacks. The online count-down has to be cancelled here, or its
// cancel action would still run later, and onlineText_ has to be cleared, or ShowOnlinePopup would
// ignore every later call. The toast is left as it is.
void HeadlessScreenManager::HideAllPopup() {
    for (const char* node : {"CommandPopup", "ConfirmPopup", "OnlinePopup", "InvitePopup", "ShopPopup", "HelpPopup", "SoundPopup"})
        SetPopup(node, false);
    CancelInvoke("OnlineCountDown");
    HideInvitePopup();
    onlineText_.clear();
    confirmText_.clear();
    HiddenLoadingScreen();
    if (HeadlessTable* table = table_.Get()) table->HideEffectTreasure();
}

void HeadlessScreenManager::ConnectToServer() {
    auto photon = PhotonServer::Instance();
    // Without a connection object, or when already connected, nothing starts and connectLobbyType_
    // keeps its value.
    if (!photon || photon->isConnect) return;
    auto handle = Platform::Handle<HeadlessScreenManager>(this);
    // Remembers the page the connection was started from, because lobbyType_ can change before the
    // callback comes; GetConnectLobbyType() gives it until the first callback resets it.
    connectLobbyType_ = lobbyType_;
    ModeController::Current().ConnectToServerLogic(
        [handle] {
            if (auto* s = handle.Get()) {
                s->connectLobbyType_ = LOBBY_TYPE::NONE;
                s->Screens().ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
            }
        },
        [] {
            // The currency, token and player data are read when this callback runs, not when the
            // connection was asked for.
            SendRequest::MST_Client_Login(SendRequest::LoginTable(PortalSession::CurrencyId(), PortalSession::Token(),
                                                                  MainPlayerInfo::Instance().jsonStr));
        },
        [] { SendRequest::MST_Client_Create_Bot({}); });
}

void HeadlessScreenManager::SetGem(int64_t value) {
    // A negative gem balance is formatted as 0, while SetMox below formats its value unchanged.
    if (auto* t = gemLabel_.Get()) t->SetText(Utils::NumberGroupAll(std::max<int64_t>(value, 0)));
}

void HeadlessScreenManager::SetMox(int64_t value) {
    if (auto* t = moxLabel_.Get()) t->SetText(Utils::NumberGroupAll(value));
}

void HeadlessScreenManager::QuitToPortal() {
    if (auto photon = PhotonServer::Instance(); photon && photon->isConnect) {
        // The quit message needs the connection, so it goes out before Disconnect. The scene is
        // loaded in either case, connected or not.
        SendRequest::MST_Clinet_Quit_Game({});
        photon->Disconnect();
    }
    SceneControl::LoadScene(SCENE_TYPE::LOGIN_SCENE);
}

// A new invitation replaces one that is still open, and the earlier one's callbacks are dropped
// without running.
void HeadlessScreenManager::ShowInvitePopup(const std::string& info, Action ok, Action cancel) {
    inviteText_ = info;
    inviteOk_ = std::move(ok);
    inviteCancel_ = std::move(cancel);
    if (auto* t = inviteLabel_.Get()) t->SetText(info);
    SetPopup("InvitePopup", true);
    // Without this cancel, the earlier invitation's timer could close the new one too soon.
    CancelInvoke("InviteTimeOut");
    Invoke("InviteTimeOut", Config::GetInstance()->TIMEOUT_INVITE, [this] {
        // An invitation whose time runs out while the loading panel is up stays open until it is
        // answered, replaced or hidden.
        if (!IsLoadingShown()) HideInvitePopup();
    });
}

void HeadlessScreenManager::HideInvitePopup() {
    SetPopup("InvitePopup", false);
    CancelInvoke("InviteTimeOut");
    inviteText_.clear();
    inviteOk_ = inviteCancel_ = nullptr;
}

// The action is taken out before HideInvitePopup empties both slots. Accepting also clears the
// other popups on the active screen manager, and the action runs last so that a panel it opens is
// not hidden again.
void HeadlessScreenManager::OnInvite(bool accepted) {
    Action action = std::move(accepted ? inviteOk_ : inviteCancel_);
    HideInvitePopup();
    if (accepted) Screens().HideAllPopup();
    if (action) action();
}

bool HeadlessScreenManager::IsShopPopupShown() const {
    GameObject* go = GetGameObject()->Find("ShopPopup");
    return go && go->ActiveSelf();
}

void HeadlessScreenManager::ShowHelpPopup() { SetPopup("HelpPopup", true); }

void HeadlessScreenManager::ShowSoundPopup() {
    // The stored switches are read before the window appears, so it opens showing the current
    // settings.
    if (soundSettings.shown) soundSettings.shown();
    SetPopup("SoundPopup", true);
}

// Does nothing when the game data has the shop closed. The state changes only the label; a locked
// shop still opens its window.
void HeadlessScreenManager::ShowShopPopup(STATE_SHOP state) {
    if (!FishApi::CheckFunction(FUNCTION_NAME::SHOP)) return;
    if (auto* t = shopLabel_.Get()) t->SetText(state == STATE_SHOP::LOCK ? "locked" : "open");
    SetPopup("ShopPopup", true);
}

// Asks in two ways: a message to the game server, and a REST call whose answer fills the labels
// later. The picker is shown at once, so until then the labels keep their earlier text, which is
// "0" after Build.
void HeadlessScreenManager::OpenNormalRooms() {
    if (!FishApi::CheckFunction(FUNCTION_NAME::NORMAL)) return;
    lobbyType_ = LOBBY_TYPE::NORMAL;
    if (GameObject* rooms = GetGameObject()->Find("Lobby/NormalRooms")) rooms->SetActive(true);
    SendRequest::MST_Client_Join_Normal_Game({});
    auto handle = Platform::Handle<HeadlessScreenManager>(this);
    FishApi::GetListJackpot([handle](const ResponseData& response) {
        auto* self = handle.Get();
        // The answer may arrive after this component is gone, hence the handle. A reported error
        // or unreadable data leaves the labels untouched, and a room id outside 1 to 3 is skipped
        // because it would index past the three labels.
        if (!self || !FishApi::CheckErrorFromServerAPI(response, COMMAND_SERVER::NONE, true)) return;
        auto funds = Platform::Json::Read<std::vector<JackPotModel>>(response.data);
        if (!funds) return;
        for (const JackPotModel& fund : *funds)
            if (fund.GameRoomID >= 1 && fund.GameRoomID <= 3)
                if (auto* t = self->jackpotLabels_[fund.GameRoomID - 1].Get())
                    t->SetText(Utils::NumberGroupAll(fund.JackpotFund));
    });
}

// Pairs the two lists by position and stops at the shorter one. Ids {2, 5} with funds {700, 900,
// 40} put 700 on tier 2's label, skip 5 as out of range and never reach 40.
void HeadlessScreenManager::UpdateJackpotValue(const std::vector<int32_t>& tierIds, const std::vector<int64_t>& funds) {
    for (size_t i = 0; i < tierIds.size() && i < funds.size(); ++i)
        if (tierIds[i] >= 1 && tierIds[i] <= 3)
            if (auto* t = jackpotLabels_[tierIds[i] - 1].Get()) t->SetText(Utils::NumberGroupAll(funds[i]));
}

// A tier outside 1 to 3, or a label that no longer exists, gives an empty string.
std::string HeadlessScreenManager::JackpotText(int32_t tier) const {
    const auto* t = tier >= 1 && tier <= 3 ? jackpotLabels_[tier - 1].Get() : nullptr;
    return t ? t->GetText() : "";
}

void HeadlessScreenManager::HideNormalRoomPicker() {
    if (GameObject* rooms = GetGameObject()->Find("Lobby/NormalRooms")) rooms->SetActive(false);
}

// Disconnects first, then has the active screen manager clear its popups and show the menu, so
// this also works when another manager has replaced this one.
void HeadlessScreenManager::NormalRoomQuitGame() {
    if (auto photon = PhotonServer::Instance()) photon->Disconnect();
    Screens().HideAllPopup();
    Screens().ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
}

void HeadlessScreenManager::Exchange(bool moxToGem) {
    constexpr int64_t kAmount = 10000;
    // The panel has no time-out action, so if nothing else hides it the timer just takes it away.
    Screens().ShowLoadingScreen(nullptr, "");
    if (moxToGem)
        SendRequest::MST_Client_Exchange_Mox_To_Gem({{1, kAmount}});
    else
        SendRequest::MST_Client_Exchange_Gem_To_Mox({{1, kAmount}});
}

// Gives for example "fish screens: none, loading" when the loading panel is up before any screen
// was shown.
std::string HeadlessScreenManager::Describe() const {
    return std::string("fish screens: ") + ScreenName(screen_) + (IsLoadingShown() ? ", loading" : "");
}

}  // namespace Vurev
