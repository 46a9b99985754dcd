/*
 * Presents the game's screens, popups, loading notice and player info as plain labels and buttons,
 * and installs itself in UIManager to receive the calls for them. Nodes are looked up by path on
 * each use, and a path that finds nothing is skipped silently, so names here and in Build must
 * agree. Every way out of the game meets in ShowScreen with LOGIN, which disconnects and then
 * closes the game after a short delay. The loading limit, the count-down and the lobby limit are
 * named invokes, cancelled by name before they are restarted.
 */
#include "fish_b/logic/HeadlessVantoraViews.h"

#include <algorithm>
#include <cctype>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Button.h"

namespace Vantora {

using LayoutKit::AddButton;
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
    return "none";
}

}  // namespace

HeadlessVantoraViews* HeadlessVantoraViews::Build(GameObject* root) {
    auto* self = root->AddComponent<HeadlessVantoraViews>();
    AddText(root, "TxtScreen", "none");
    auto* lobby = Node("Lobby", root, false);
    AddText(lobby, "TxtOutGame", "0");
    auto* info = Node("Info", lobby, false);
    for (const char* label : {"TxtName", "TxtVip", "TxtInGame", "TxtOutGame", "TxtAvatar"}) AddText(info, label, "");
    // The buttons capture this handle and not the pointer, so a click after the component has gone
    // does nothing.
    auto handle = Platform::Handle<HeadlessVantoraViews>(self);
    auto* loading = Node("Loading", root, false);
    AddText(loading, "TxtLoading", "Loading");
    auto* command = Node("CommandPopup", root, false);
    AddText(command, "TxtContent", "");
    AddText(command, "TxtCommand", "");
    AddButton(command, "BtnOK", "OK")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->CloseCommandPopup();
    });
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

void HeadlessVantoraViews::Awake() { UIManager::Install(this, this, this); }

void HeadlessVantoraViews::OnDestroy() { UIManager::Uninstall(this, this, this); }

bool HeadlessVantoraViews::Shown(const char* node) const {
    GameObject* go = GetGameObject()->Find(node);
    // Reads the node's own flag, so a popup can count as shown under a hidden parent. A node that
    // is not found counts as hidden.
    return go && go->ActiveSelf();
}

void HeadlessVantoraViews::SetShown(const char* node, bool shown) {
    if (GameObject* go = GetGameObject()->Find(node)) go->SetActive(shown);
}

void HeadlessVantoraViews::SetLabel(const char* path, const std::string& text) {
    if (GameObject* go = GetGameObject()->Find(path))
        if (auto* t = go->GetComponent<Platform::Text>()) t->SetText(text);
}

void HeadlessVantoraViews::ShowScreen(SCREEN_CODE screen) {
    screen_ = screen;
    SetLabel("TxtScreen", ScreenName(screen));
    SetShown("Lobby", screen == SCREEN_CODE::LOBBY);
    if (screen == SCREEN_CODE::LOBBY) {
        auto gm = GameManager::Instance();
        // Comes before the header update, which reads its balance from the same player info.
        if (!CONFIG::verGeneral && gm && gm->AccountInfo) VantoraMainPlayerInfo::Instance().SetUpInfo(*gm->AccountInfo);
        UpdateBalanceHeader();
    }
    if (screen == SCREEN_CODE::LOGIN) {
        MyNetworkManager::Disconnect();
        // The connection is dropped at once, but leaving waits half a second. Without a
        // GameManager to close the game, the menu scene is loaded directly.
        Invoke("LeaveToPortal", 0.5, [] {
            if (auto gm = GameManager::Instance()) gm->CloseGame();
            else Platform::Engine::Current().Service<Platform::SceneManager>().LoadScene("MenuScene");
        });
    }
}

void HeadlessVantoraViews::OnBack() {
    // Read before the popups are hidden; otherwise the press that closes a popup in the lobby
    // would leave the game as well. Hiding the command popup this way does not run its command.
    const bool open = Shown("CommandPopup") || Shown("CountDownPopup");
    SetShown("CommandPopup", false);
    SetShown("CountDownPopup", false);
    if (!open && screen_ == SCREEN_CODE::LOBBY) LeaveGame();
}

void HeadlessVantoraViews::ShowCommandPopup(const std::string& text, COMMAND_SERVER command,
                                            POPUP_LEVEL_PRIORITY priority) {
    // A popup on screen gives way to one of equal or higher priority. Once it is hidden its
    // priority no longer counts.
    if (Shown("CommandPopup") && static_cast<int32_t>(priority_) > static_cast<int32_t>(priority)) return;
    // Also cancels the loading limit, so its time-out action cannot follow the popup.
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
    switch (command_) {
        case COMMAND_SERVER::NONE:
        case COMMAND_SERVER::SHOW_MARK: break;
        case COMMAND_SERVER::CLOSE_POPUP: SetShown("CountDownPopup", false); break;
        // Codes up to and including DISCONNECT_FROM_CLIENT leave the game, apart from the cases
        // above; for higher codes closing the popup is all that happens.
        default:
            if (static_cast<int32_t>(command_) <= static_cast<int32_t>(COMMAND_SERVER::DISCONNECT_FROM_CLIENT))
                LeaveGame();
            break;
    }
}

void HeadlessVantoraViews::LeaveGame() { ShowScreen(SCREEN_CODE::LOGIN); }

void HeadlessVantoraViews::ShowLoading(std::function<void()> onTimeOut) {
    loadingTimeOut_ = std::move(onTimeOut);
    SetShown("Loading", true);
    // A repeated call restarts the full wait, and only the newest time-out action is kept.
    CancelInvoke("LoadingTimeOut");
    Invoke("LoadingTimeOut", CONFIG::TIMEOUT_LOADING, [this] {
        // Moved out first because HideLoading clears the member. The action runs last, so it may
        // show the loading notice again without having it hidden here.
        auto action = std::move(loadingTimeOut_);
        HideLoading();
        if (action) action();
    });
}

void HeadlessVantoraViews::HideLoading() {
    CancelInvoke("LoadingTimeOut");
    loadingTimeOut_ = nullptr;
    SetShown("Loading", false);
}

void HeadlessVantoraViews::ShowCountDownPopup(const std::string& text, int seconds, std::function<void()> cancel,
                                              std::function<void()> ok) {
    // Opening a new count-down replaces the actions of the previous one without running them.
    countCancel_ = std::move(cancel);
    countOk_ = std::move(ok);
    countLeft_ = seconds;
    SetLabel("CountDownPopup/TxtContent", text);
    SetLabel("CountDownPopup/TxtSeconds", std::to_string(countLeft_));
    SetShown("CountDownPopup", true);
    CancelInvoke("CountDown");
    InvokeRepeating("CountDown", 1, 1, [this] {
        // Zero is shown for a full second: from 3 the ticks show 2, 1 and 0, and the fourth tick
        // answers as a cancel.
        if (--countLeft_ >= 0) {
            SetLabel("CountDownPopup/TxtSeconds", std::to_string(countLeft_));
            return;
        }
        AnswerCountDown(false);
    });
}

void HeadlessVantoraViews::AnswerCountDown(bool ok) {
    CancelInvoke("CountDown");
    SetShown("CountDownPopup", false);
    // Picks one action and then clears both, so a count-down is answered once and a second call
    // finds nothing to run. Clearing before the action runs lets it open a new count-down whose
    // own actions survive.
    auto action = std::move(ok ? countOk_ : countCancel_);
    countOk_ = countCancel_ = nullptr;
    if (action) action();
}

void HeadlessVantoraViews::SetupInfo(bool /*viewerCheck: the shop is not built yet*/) {
    if (!MyNetworkManager::IsConnecting()) return;
    const auto& player = VantoraMainPlayerInfo::Instance();
    std::string vip = player.vipName;
    // Taken as unsigned char because tolower is undefined for negative values, which plain char
    // can hold for bytes outside ASCII.
    std::transform(vip.begin(), vip.end(), vip.begin(), [](unsigned char c) { return std::tolower(c); });
    SetLabel("Lobby/Info/TxtName", AppUtils::FormatUsername(player.nickName, 10));
    SetLabel("Lobby/Info/TxtVip", vip);
    SetLabel("Lobby/Info/TxtInGame", AppUtils::FormatMoney4(player.InGameBalance));
    SetLabel("Lobby/Info/TxtOutGame", AppUtils::FormatMoney4(player.OutGameBalance));
    SetLabel("Lobby/Info/TxtAvatar", std::to_string(player.AvatarId));
    SetShown("Lobby/Info", true);
    UpdateBalanceHeader();
}

void HeadlessVantoraViews::UpdateBalanceHeader() {
    SetLabel("Lobby/TxtOutGame", AppUtils::FormatMoney4(VantoraMainPlayerInfo::Instance().OutGameBalance));
}

void HeadlessVantoraViews::SetCountTimeInLobby() {
    const auto* holder = Darorud2ApiConfig::Current();
    // Without the configuration no limit is started, and one already running is left as it is.
    if (!holder || !holder->GameData || !holder->GameData->ClientGameConfig) return;
    // Each call starts the wait afresh: with TimeExistLobby at 300 the popup comes 300 s after the
    // latest call.
    CancelInvoke("LobbyIdle");
    Invoke("LobbyIdle", static_cast<double>(holder->GameData->ClientGameConfig->TimeExistLobby), [this] {
        if (MyNetworkManager::IsConnecting()) MyNetworkManager::Disconnect();
        // The command makes closing this popup go through LeaveGame, so the player does not stay
        // in a lobby without a connection.
        ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_TIMEOUT_DISCONNECT"),
                         COMMAND_SERVER::DISCONNECT_FROM_CLIENT, POPUP_LEVEL_PRIORITY::NONE);
    });
}

}  // namespace Vantora
