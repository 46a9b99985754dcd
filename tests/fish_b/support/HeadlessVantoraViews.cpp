/*
 * Plays the lobby, popups, loading sign and room view factories with plain labels and buttons
 * under one root. Build lays out the nodes, and Awake installs the component with the UI manager
 * and the room views. Later calls write labels and switch nodes by path; whether a popup is open
 * is read back from its node's active flag. Answers and timeouts run stored callbacks, which are
 * moved out and cleared before they are called. Timers are known by name, and cancelling under the
 * same name is what stops or restarts them.
 */
#include "fish_b/support/HeadlessVantoraViews.h"

#include <algorithm>
#include <cctype>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/support/HeadlessEffectViews.h"
#include "fish_b/support/HeadlessFishUI.h"
#include "fish_b/support/HeadlessSeatViews.h"
#include "fish_b/logic/LobbyRecords.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/Darorud2Api.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"

namespace Vantora {

using LayoutKit::AddButton;
using LayoutKit::AddInput;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

namespace {

const char* ScreenName(SCREEN_CODE screen) {
    switch (screen) {
        case SCREEN_CODE::UNSET: return "none";
        case SCREEN_CODE::LOGIN: return "LOGIN";
        case SCREEN_CODE::LOBBY: return "LOBBY";
        case SCREEN_CODE::INGAME: return "INGAME";
        case SCREEN_CODE::OFFLINE: return "OFFLINE";
    }
    // Reached only by a value outside the listed screens.
    return "none";
}

// The rows a top list shows.
constexpr size_t kTopRows = 5;

// Looks the view up through the handle at each press, so a button that outlives the view does
// nothing.
template <class C>
void Press(Platform::Button* button, const Platform::Handle<HeadlessVantoraViews>& handle, C action) {
    button->OnClick().AddListener([handle, action] {
        if (auto* s = handle.Get()) action(*s);
    });
}

// The typed amount, or nothing for text that is not a positive whole number.
std::optional<int64_t> Amount(const std::string& text) {
    // Eighteen digits at most stay below the int64_t limit of about 9.22e18, so the loop cannot
    // overflow.
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        // Signs, blanks and points are refused too: "-5" and "1.5" give nothing.
        if (c < '0' || c > '9') return std::nullopt;
        // "250" builds up as 2, 25, 250.
        value = value * 10 + (c - '0');
    }
    // "007" gives 7, while "000" gives nothing.
    return value > 0 ? std::optional<int64_t>(value) : std::nullopt;
}

}  // namespace

// The names given here form the paths used further down, such as "Lobby/Info/TxtName". SetLabel
// and SetShown skip a path they can't find, so a rename made only here would go unnoticed.
HeadlessVantoraViews* HeadlessVantoraViews::Build(GameObject* root) {
    auto* self = root->AddComponent<HeadlessVantoraViews>();
    AddText(root, "TxtScreen", "none");
    auto* lobby = Node("Lobby", root, false);
    // The header's balance, apart from the TxtOutGame under Info; UpdateBalanceHeader writes this
    // one.
    AddText(lobby, "TxtOutGame", "0");
    auto* info = Node("Info", lobby, false);
    for (const char* label : {"TxtName", "TxtVip", "TxtInGame", "TxtOutGame", "TxtAvatar"}) AddText(info, label, "");
    auto handle = Platform::Handle<HeadlessVantoraViews>(self);
    Node("TopWin", lobby, false);
    Node("TopJackpot", lobby, false);
    AddInput(lobby, "InputExchange", "Amount", false);
    Press(AddButton(lobby, "BtnMoxToGem", "Exchange to Gem"), handle, [](auto& s) { s.SendExchange(true); });
    Press(AddButton(lobby, "BtnGemToMox", "Exchange to Mox"), handle, [](auto& s) { s.SendExchange(false); });
    Press(AddButton(lobby, "BtnPlay", "Play"), handle, [](auto& s) { s.SendJoinRoom(); });
    auto* room = Node("Room", root, false);
    Node("Seats", room);
    Node("Guns", room);
    Node("Fish", room);
    // Adds its own nodes and component under the room, beside the seats, guns and fish.
    HeadlessEffectViews::Build(room);
    auto* loading = Node("Loading", root, false);
    AddText(loading, "TxtLoading", "Loading");
    auto* command = Node("CommandPopup", root, false);
    AddText(command, "TxtContent", "");
    AddText(command, "TxtCommand", "");
    AddButton(command, "BtnOK", "OK")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->CloseCommandPopup();
    });
    auto* confirm = Node("ConfirmPopup", root, false);
    AddText(confirm, "TxtContent", "");
    Press(AddButton(confirm, "BtnYes", "Yes"), handle, [](auto& s) { s.AnswerConfirm(true); });
    Press(AddButton(confirm, "BtnNo", "No"), handle, [](auto& s) { s.AnswerConfirm(false); });
    auto* countDown = Node("CountDownPopup", root, false);
    AddText(countDown, "TxtContent", "");
    AddText(countDown, "TxtSeconds", "");
    AddButton(countDown, "BtnOK", "OK")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->AnswerCountDown(true);
    });
    AddButton(countDown, "BtnCancel", "Cancel")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->AnswerCountDown(false);
    });
    return self;
}

void HeadlessVantoraViews::Awake() {
    UIManager::Install(this, this, this);
    RoomViews::Install(RoomViewSet());
}

void HeadlessVantoraViews::OnDestroy() {
    UIManager::Uninstall(this, this, this);
    RoomViews::Uninstall(RoomViewSet());
}

// Reads the node's own flag, so "Lobby/Info" can count as shown while the lobby around it is
// hidden. A missing node counts as not shown.
bool HeadlessVantoraViews::Shown(const char* node) const {
    GameObject* go = GetGameObject()->Find(node);
    return go && go->ActiveSelf();
}

void HeadlessVantoraViews::SetShown(const char* node, bool shown) {
    if (GameObject* go = GetGameObject()->Find(node)) go->SetActive(shown);
}

void HeadlessVantoraViews::SetLabel(const char* path, const std::string& text) {
    if (GameObject* go = GetGameObject()->Find(path))
        if (auto* t = go->GetComponent<Platform::Text>()) t->SetText(text);
}

// Switches the nodes first, then does the work that belongs to the screen. Offline play uses the
// same room node as a normal game.
void HeadlessVantoraViews::ShowScreen(SCREEN_CODE screen) {
    screen_ = screen;
    SetLabel("TxtScreen", ScreenName(screen));
    SetShown("Lobby", screen == SCREEN_CODE::LOBBY);
    SetShown("Room", screen == SCREEN_CODE::INGAME || screen == SCREEN_CODE::OFFLINE);
    if (screen == SCREEN_CODE::LOBBY) {
        auto gm = GameManager::Instance();
        // Must come before SetupInfo and UpdateBalanceHeader, which read their values from this
        // player info.
        if (!CONFIG::verGeneral && gm && gm->AccountInfo) VantoraMainPlayerInfo::Instance().SetUpInfo(*gm->AccountInfo);
        // Back from a room: the balances the room left.
        if (Shown("Lobby/Info")) SetupInfo(false);
        UpdateBalanceHeader();
    }
    if (screen == SCREEN_CODE::LOGIN) {
        MyNetworkManager::Disconnect();
        // The connection is closed at once, but leaving waits half a second. With a GameManager
        // the game is closed through it; otherwise the menu scene is loaded.
        Invoke("LeaveToPortal", 0.5, [] {
            if (auto gm = GameManager::Instance()) gm->CloseGame();
            else Platform::Engine::Current().Service<Platform::SceneManager>().LoadScene("MenuScene");
        });
    }
}

void HeadlessVantoraViews::OnBack() {
    // Both states are read before the popups are hidden, since hiding them changes the answer.
    const bool open = Shown("CommandPopup") || Shown("CountDownPopup");
    const bool confirm = Shown("ConfirmPopup");
    SetShown("CommandPopup", false);
    SetShown("CountDownPopup", false);
    if (confirm) AnswerConfirm(false);
    // Leaves the game only if nothing was open, so the first press closes a popup and a second one
    // in the lobby leaves. An open confirm popup counts as answered with No.
    if (!open && !confirm && screen_ == SCREEN_CODE::LOBBY) LeaveGame();
}

void HeadlessVantoraViews::ShowCommandPopup(const std::string& text, COMMAND_SERVER command,
                                            POPUP_LEVEL_PRIORITY priority) {
    // An open popup gives way only to an equal or higher priority: with 2 on show, 1 is dropped
    // and 2 or 3 replaces it. A dropped call returns before HideLoading, so the loading sign
    // stays.
    if (Shown("CommandPopup") && static_cast<int32_t>(priority_) > static_cast<int32_t>(priority)) return;
    HideLoading();
    command_ = command;
    priority_ = priority;
    SetLabel("CommandPopup/TxtContent", text);
    SetLabel("CommandPopup/TxtCommand", "command " + std::to_string(static_cast<int32_t>(command)) + " priority " +
                                            std::to_string(static_cast<int32_t>(priority)));
    SetShown("CommandPopup", true);
}

void HeadlessVantoraViews::CloseCommandPopup() {
    SetShown("CommandPopup", false);
    priority_ = POPUP_LEVEL_PRIORITY::NONE;
    // The popup is already hidden and its priority reset when the command runs. After the three
    // named cases the numeric order of the enum decides: codes up to DISCONNECT_FROM_CLIENT leave
    // the game, higher ones just close the popup.
    switch (command_) {
        case COMMAND_SERVER::NONE:
        case COMMAND_SERVER::SHOW_MARK: break;
        case COMMAND_SERVER::CLOSE_POPUP: HideAllPopup(); break;
        default:
            if (static_cast<int32_t>(command_) <= static_cast<int32_t>(COMMAND_SERVER::DISCONNECT_FROM_CLIENT))
                LeaveGame();
            break;
    }
}

void HeadlessVantoraViews::LeaveGame() { ShowScreen(SCREEN_CODE::LOGIN); }

// A second call replaces the callback and restarts the clock, so one timeout is pending at most.
void HeadlessVantoraViews::ShowLoading(std::function<void()> onTimeOut) {
    loadingTimeOut_ = std::move(onTimeOut);
    SetShown("Loading", true);
    CancelInvoke("LoadingTimeOut");
    Invoke("LoadingTimeOut", CONFIG::TIMEOUT_LOADING, [this] {
        // Taken out first because HideLoading clears loadingTimeOut_. Running it last lets the
        // callback show a new loading sign or popup that stays.
        auto action = std::move(loadingTimeOut_);
        HideLoading();
        if (action) action();
    });
}

void HeadlessVantoraViews::HideLoading() {
    CancelInvoke("LoadingTimeOut");
    // Hiding in time drops the callback without running it.
    loadingTimeOut_ = nullptr;
    SetShown("Loading", false);
}

void HeadlessVantoraViews::ShowCountDownPopup(const std::string& text, int seconds, std::function<void()> cancel,
                                              std::function<void()> ok) {
    countCancel_ = std::move(cancel);
    countOk_ = std::move(ok);
    countLeft_ = seconds;
    SetLabel("CountDownPopup/TxtContent", text);
    SetLabel("CountDownPopup/TxtSeconds", std::to_string(countLeft_));
    SetShown("CountDownPopup", true);
    CancelInvoke("CountDown");
    // With 3 seconds the label shows 3, then 2, 1 and 0 after one, two and three seconds. The
    // fourth tick reaches -1 and answers cancel, so zero stays visible for a full second.
    InvokeRepeating("CountDown", 1, 1, [this] {
        if (--countLeft_ >= 0) {
            SetLabel("CountDownPopup/TxtSeconds", std::to_string(countLeft_));
            return;
        }
        AnswerCountDown(false);
    });
}

// Shared by both buttons and the timer. Stopping the timer first keeps it from answering again
// after a button did.
void HeadlessVantoraViews::AnswerCountDown(bool ok) {
    CancelInvoke("CountDown");
    SetShown("CountDownPopup", false);
    auto action = std::move(ok ? countOk_ : countCancel_);
    // Cleared before the call, so a callback that opens another countdown keeps the new pair. An
    // empty callback is skipped.
    countOk_ = countCancel_ = nullptr;
    if (action) action();
}

// Does nothing without a connection. With viewerCheck false, as on return from a room, it only
// refreshes the labels; with true it also checks the balance and loads the top lists.
void HeadlessVantoraViews::SetupInfo(bool viewerCheck) {
    if (!MyNetworkManager::IsConnecting()) return;
    const auto& player = VantoraMainPlayerInfo::Instance();
    std::string vip = player.vipName;
    // Goes through unsigned char because tolower is undefined for negative char values.
    std::transform(vip.begin(), vip.end(), vip.begin(), [](unsigned char c) { return std::tolower(c); });
    SetLabel("Lobby/Info/TxtName", AppUtils::FormatUsername(player.nickName, 10));
    SetLabel("Lobby/Info/TxtVip", vip);
    SetLabel("Lobby/Info/TxtInGame", AppUtils::FormatMoney4(player.InGameBalance));
    SetLabel("Lobby/Info/TxtOutGame", AppUtils::FormatMoney4(player.OutGameBalance));
    SetLabel("Lobby/Info/TxtAvatar", std::to_string(player.AvatarId));
    SetShown("Lobby/Info", true);
    UpdateBalanceHeader();
    if (!viewerCheck) return;
    // The configuration may not be there yet, and then the balance check is skipped while the
    // lists are still fetched.
    const auto* holder = Darorud2ApiConfig::Current();
    const auto* limits = holder && holder->GameData && holder->GameData->ClientGameConfig
                             ? &*holder->GameData->ClientGameConfig
                             : nullptr;
    // With a minimum of 100, a balance of 99 opens the viewer state and 100 does not.
    if (limits && player.InGameBalance < limits->GemMinToShot) ShowShopPopup(SHOP_STATE::VIEWER);
    FetchTopLists();
}

void HeadlessVantoraViews::UpdateBalanceHeader() {
    SetLabel("Lobby/TxtOutGame", AppUtils::FormatMoney4(VantoraMainPlayerInfo::Instance().OutGameBalance));
}

// Each call starts the idle time afresh. Without a configuration it returns before the cancel, so
// a timer already running is left alone.
void HeadlessVantoraViews::SetCountTimeInLobby() {
    const auto* holder = Darorud2ApiConfig::Current();
    if (!holder || !holder->GameData || !holder->GameData->ClientGameConfig) return;
    CancelInvoke("LobbyIdle");
    Invoke("LobbyIdle", static_cast<double>(holder->GameData->ClientGameConfig->TimeExistLobby), [this] {
        if (MyNetworkManager::IsConnecting()) MyNetworkManager::Disconnect();
        // Carries DISCONNECT_FROM_CLIENT so that pressing OK goes through CloseCommandPopup to
        // LeaveGame.
        ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_TIMEOUT_DISCONNECT"),
                         COMMAND_SERVER::DISCONNECT_FROM_CLIENT, POPUP_LEVEL_PRIORITY::NONE);
    });
}

void HeadlessVantoraViews::FetchTopLists() {
    // The answers may arrive after the view is gone, so the callbacks hold a handle and check it
    // instead of capturing this.
    auto handle = Platform::Handle<HeadlessVantoraViews>(this);
    const auto fill = [](HeadlessVantoraViews& self, const char* node, const std::vector<std::string>& rows) {
        GameObject* list = self.GetGameObject()->Find(std::string("Lobby/") + node);
        if (!list) return;
        // Old rows are removed before new ones are added, so an answer replaces the list. Of 8
        // rows only Row1 to Row5 are made, in the order received.
        for (GameObject* child : list->Children()) Platform::Destroy(child);
        for (size_t i = 0; i < rows.size() && i < kTopRows; ++i) AddText(list, "Row" + std::to_string(i + 1), rows[i]);
        list->SetActive(true);
    };
    Darorud2Api::GetTopWinDarorud2([handle, fill](const ResponseData& answer) {
        auto* self = handle.Get();
        // An answer that fails the check leaves the rows already shown untouched.
        if (!self || !AppUtils::CheckErrorFromServerApi(answer, COMMAND_SERVER::NONE, false)) return;
        std::vector<std::string> rows;
        for (const auto& row : TopWinData::ParseList(answer.data))
            rows.push_back(std::to_string(row.rank) + ". " + row.NickName + " " + AppUtils::FormatMoney4(row.PrizeValue));
        fill(*self, "TopWin", rows);
    });
    Darorud2Api::GetTopJackpotDarorud2([handle, fill](const ResponseData& answer) {
        auto* self = handle.Get();
        if (!self || !AppUtils::CheckErrorFromServerApi(answer, COMMAND_SERVER::NONE, false)) return;
        std::vector<std::string> rows;
        for (const auto& row : TopJackpotData::ParseList(answer.data))
            rows.push_back(row.name + " " + AppUtils::FormatMoney4(row.money) + " " + row.time + " kind " +
                           std::to_string(row.type));
        fill(*self, "TopJackpot", rows);
    });
}

void HeadlessVantoraViews::SendExchange(bool moxToGem) {
    auto* input = GetGameObject()->Find("Lobby/InputExchange");
    auto* field = input ? input->GetComponent<Platform::InputField>() : nullptr;
    const auto amount = field ? Amount(field->GetText()) : std::nullopt;
    // An empty, zero or malformed amount sends nothing and shows no loading sign.
    if (!amount) return;
    SendRequest::Table table{{1, *amount}};
    if (moxToGem) SendRequest::MST_Client_Exchange_Mox_To_Gem(table);
    else SendRequest::MST_Client_Exchange_Gem_To_Mox(table);
    // No callback is given, so on a timeout the loading sign simply disappears.
    ShowLoading(nullptr);
}

void HeadlessVantoraViews::SendJoinRoom() {
    SendRequest::Table table{{1, ROOM_TYPE::NGU_SI}};
    SendRequest::MST_Client_JoinRoom(table);
    ShowLoading(nullptr);
}

bool HeadlessVantoraViews::HideDoubleRewardPopup() { return false; }

void HeadlessVantoraViews::ShowDoubleRewardResult(bool won, int64_t bet) {
    SetLabel("Room/TxtX2", won ? "won " + AppUtils::FormatMoney4(bet * 2) : "lost");
}

// Looks up the container at each call; the caller owns the view it gets, as with the gun and fish
// views below.
std::unique_ptr<IActorUI> HeadlessVantoraViews::CreateActorUI() {
    return std::make_unique<HeadlessActorUI>(GetGameObject()->Find("Room/Seats"));
}

std::unique_ptr<IGunUI> HeadlessVantoraViews::CreateGunUI() {
    return std::make_unique<HeadlessGunUI>(GetGameObject()->Find("Room/Guns"));
}

std::unique_ptr<IFishUI> HeadlessVantoraViews::CreateFishUI() {
    return std::make_unique<HeadlessFishUI>(GetGameObject()->Find("Room/Fish"));
}

// Closes the three popups and tells whether at least one was open, so each flag is read before its
// node is hidden.
bool HeadlessVantoraViews::HideAllPopup() {
    bool open = false;
    for (const char* node : {"CommandPopup", "CountDownPopup", "ConfirmPopup"}) {
        open = open || Shown(node);
        SetShown(node, false);
    }
    CancelInvoke("CountDown");
    // Stored answers are dropped without being run, unlike in AnswerConfirm and AnswerCountDown.
    countOk_ = countCancel_ = confirmYes_ = confirmCancel_ = nullptr;
    priority_ = POPUP_LEVEL_PRIORITY::NONE;
    shopViewer_ = false;
    return open;
}

// A call with another state clears the viewer flag.
void HeadlessVantoraViews::ShowShopPopup(SHOP_STATE state) {
    // The shop is not drawn yet; its viewer state is what the handlers ask about.
    shopViewer_ = state == SHOP_STATE::VIEWER;
}

// A second call takes over the popup, and the earlier callbacks are dropped without being run. The
// priority is not looked at.
void HeadlessVantoraViews::ShowConfirmPopup(const std::string& text, std::function<void()> yes,
                                            std::function<void()> cancel, POPUP_LEVEL_PRIORITY,
                                            const std::string& /*acceptKey: the stand-in's buttons say Yes and No*/) {
    confirmYes_ = std::move(yes);
    confirmCancel_ = std::move(cancel);
    SetLabel("ConfirmPopup/TxtContent", text);
    SetShown("ConfirmPopup", true);
}

void HeadlessVantoraViews::AnswerConfirm(bool yes) {
    SetShown("ConfirmPopup", false);
    auto action = std::move(yes ? confirmYes_ : confirmCancel_);
    // Both are cleared before the chosen one runs, so a callback may open the next confirm popup
    // and its answers survive.
    confirmYes_ = confirmCancel_ = nullptr;
    if (action) action();
}

}  // namespace Vantora
