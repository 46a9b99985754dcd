/*
 * Owns the realtime link to the game server and turns its events into screens, popups and
 * requests. Update drives the peer, operation answers go on to ReceiveResponse, and status changes
 * maintain isConnect and run the one-shot connect action. Reconnecting goes round the same path: a
 * new server address is requested, and once the link is up the queued action sends the stored
 * login again. Pings run beside this and set the shared clock, with tickets keeping late answers
 * from moving it back.
 */
#include "fish_a/core/protocol/PhotonServer.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/SyncTimeControl.h"
#include "fish_a/core/protocol/CountTimeInGame.h"
#include "fish_a/core/protocol/GetAipUrlServer.h"
#include "fish_a/core/protocol/IGameLogic.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/PortalSession.h"
#include "fish_a/core/protocol/ReceiveResponse.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "net/config/Deployment.h"
#include "platform/engine/core/Log.h"
#include "platform/realtime/ServerKeySetting.h"

namespace Vurev {

using Platform::Realtime::StatusCode;

namespace {

IScreenManager* Screens() { return IScreenManager::getInst(); }

// False when there is no screen manager, so callers need no check of their own.
bool ScreenIs(SCREEN_CODE code) {
    IScreenManager* s = Screens();
    return s && s->GetCurrentScreenCode() == code;
}

}  // namespace

PhotonServer::~PhotonServer() = default;

void PhotonServer::Update() {
    if (peer_) peer_->Service();
}

void PhotonServer::Connect() {
    if (IScreenManager* s = Screens()) s->ShowLoadingScreen([this] { QuitGame(); }, "");
    // The peer is built once and reused by later connects. Its settings and server key are
    // therefore those of the first call, while the address and application name are read each
    // time.
    if (!peer_)
        peer_ = std::make_unique<Platform::Realtime::RealtimePeer>(
            *this, Platform::Realtime::WithServerKey(peerSettings, Deployment::Current().FishAServerKey, "fish"));
    Platform::Log::Info("fish: connecting to " + CONNECTION_STRING + " " + APP_NAME);
    peer_->Connect(CONNECTION_STRING, APP_NAME);
}

void PhotonServer::Disconnect() {
    if (peer_) peer_->Disconnect();
}

void PhotonServer::setCallbackConnect(CALLBACK_CONNECTED action) {
    // A newer action does not replace a waiting one; the slot frees up only when OnStatusChanged
    // runs the action.
    if (!callbackConnected) callbackConnected = std::move(action);
}

// All requests share one operation code and are told apart by the code stored under kTag, which
// replaces anything the caller put there. The result is false without a peer or when the peer does
// not take the message; the activity timer is notified either way.
bool PhotonServer::sendMsg(REQUEST_CODE requestCode, Platform::Realtime::ParameterTable table, bool sendReliable) {
    table.Set(kTag, static_cast<int32_t>(requestCode));
    const bool sent = peer_ && peer_->SendOperation(kOperation, table, sendReliable);
    CountTimeInGame::NotifyAction();
    return sent;
}

// Pings stop first, so neither a retry nor the deadline popup can fire for a table that is being
// left.
void PhotonServer::LeaveTable() {
    pingWait_.End();
    CancelInvoke(kPingRetry);
    if (IGameLogic* table = IGameLogic::instance()) table->LeaveTable();
    MainPlayerInfo::Instance().actor = nullptr;
}

// Unlike BackToMenu, this also closes the link. The menu is requested right away, so the check
// DropRoutine makes a second later should no longer find a table and ask to reconnect.
void PhotonServer::QuitGame() {
    LeaveTable();
    Disconnect();
    if (IScreenManager* s = Screens()) {
        s->HideAllPopup();
        s->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    }
}

void PhotonServer::BackToMenu() {
    LeaveTable();
    if (IScreenManager* s = Screens()) s->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
}

void PhotonServer::HandleReconnect() {
    if (IScreenManager* s = Screens()) s->ShowLoadingScreen({}, "");
    StartCoroutine(ReconnectRoutine());
}

Platform::Routine PhotonServer::ReconnectRoutine() {
    if (IScreenManager* s = Screens()) s->ShowLoadingScreen({}, "");
    // A pause of one second before a new address is requested, with the loading panel covering it.
    co_await Platform::WaitForSeconds(1);
    GetAipUrlServer::instance().GetUrlServer();
    // The login can only go out over an open link, so it waits as the connect action instead of
    // being sent here.
    setCallbackConnect([this] { SendRequestReconnect(); });
}

void PhotonServer::SendRequestReconnect() {
    // The login's keys 1 to 5 (currency, token, platform, merchant, account record).
    auto table = SendRequest::LoginTable(PortalSession::CurrencyId(), PortalSession::Token(),
                                         MainPlayerInfo::Instance().jsonStr);
    // Key 6 is added only in the bot build; the ordinary build sends keys 1 to 5 alone.
    if (Config::isBuildBoot) table.Set(6, true);
    MainPlayerInfo::Instance().LoginSent();
    SendRequest::MST_Client_Reconnect(std::move(table));
}

void PhotonServer::SendPing() {
    SendPingOnce();
    // Pings go unreliably and the table's fish wait for the clock: until an answer comes, the
    // ping goes again every second while the table is open on a live link, up to the deadline.
    pingAnswered_ = false;
    // One deadline covers the whole wait. Calling SendPing again while it runs sends another ping
    // but does not push the deadline back.
    if (!pingWait_.Waiting("ping")) {
        pingWait_.Begin(++pingSeries_);
        pingWait_.Wait(*this, "ping",
                       {.seconds = kPingDeadlineSeconds,
                        .wayOn = [this] {
                            // Retries and wait are ended before the question appears, so that it
                            // is asked once. If the table has closed meanwhile, nothing is shown.
                            CancelInvoke(kPingRetry);
                            pingWait_.End();
                            IScreenManager* s = Screens();
                            if (!s || !ScreenIs(SCREEN_CODE::IN_GAME_SCREEN)) return;
                            s->ShowConfirmPopup("CONTENT_DISCONNECT", [this] { HandleReconnect(); },
                                                [this] { QuitGame(); }, "BUTTON_ACCEPT_DISCONNECT");
                        }});
    }
    // A repeat that is already running serves the new ping too; a second one would double the
    // rate.
    if (IsInvoking(kPingRetry)) return;
    InvokeRepeating(kPingRetry, kPingRetrySeconds, kPingRetrySeconds, [this] {
        if (pingAnswered_ || !ScreenIs(SCREEN_CODE::IN_GAME_SCREEN)) {
            // The table closed without an answer, so the deadline must go as well. After an
            // answer, HandlePing has already ended the wait.
            if (!pingAnswered_) pingWait_.End();
            return CancelInvoke(kPingRetry);
        }
        // A link that dropped meanwhile sends nothing; the table still waits, and its deadline
        // asks to reconnect or leave.
        if (isConnect) SendPingOnce();
    });
}

void PhotonServer::SendPingOnce() {
    const auto* clock = SyncTimeControl::instance;
    const double seconds = clock ? clock->MonotonicSeconds() : 0;
    std::string text = SyncTimeControl::SecondsText(seconds);
    // The text is copied into the record before it is moved into the request below. HandlePing
    // later finds the ticket by this text.
    pingsSent_.emplace_back(text, RequestGate::Issue());
    // Only the latest kPingsKept pings are remembered; an answer to an older one matches nothing
    // and is ignored.
    if (pingsSent_.size() > kPingsKept) pingsSent_.pop_front();
    SendRequest::MST_Client_Ping({{1, std::move(text)}});
}

void PhotonServer::HandlePing(const Platform::Realtime::OperationResponse& response) {
    const std::string* sent = response.parameters.Get<std::string>(1);
    const std::string* server = response.parameters.Get<std::string>(2);
    SyncTimeControl* clock = SyncTimeControl::instance;
    if (!sent || !server || !clock || !ScreenIs(SCREEN_CODE::IN_GAME_SCREEN)) return;
    // Which ping it answers, by the text it echoes (the newest of that text).
    const RequestGate::Ticket* ticket = nullptr;
    for (auto it = pingsSent_.rbegin(); it != pingsSent_.rend() && !ticket; ++it)
        if (it->first == *sent) ticket = &it->second;
    if (!ticket) {
        Platform::Log::Debug("fish: a ping answer for no ping sent is ignored");
        return;
    }
    // Once, and never one of a ping older than the one whose answer set the clock: the clock
    // does not go back.
    double sentSeconds = 0;
    // Both times are checked before the ticket is taken, so an unreadable answer does not use it
    // up and a readable one can still set the clock.
    if (!SyncTimeControl::ReadSecondsText(*sent, sentSeconds) || !FishTime::Parse(*server)) {
        Platform::Log::Warning("fish: a ping answer that does not read");
        return;
    }
    // With pings sent at 10 s and 11 s, if the answer to the second arrives first, the later
    // answer to the first is refused here and changes nothing.
    if (!pingClock_.Take(*ticket)) return;
    clock->SetReceivePingTime(*sent, SyncTimeControl::SecondsText(clock->MonotonicSeconds()), *server);
    pingAnswered_ = true;
    pingWait_.End();
    CancelInvoke(kPingRetry);
}

// After a pause the table or waiting room may be out of date, so fresh state is requested, but
// only over a link that is still up.
void PhotonServer::OnApplicationResume() {
    if ((ScreenIs(SCREEN_CODE::IN_GAME_SCREEN) || ScreenIs(SCREEN_CODE::WAITING_ROOM_SCREEN)) && isConnect)
        SendRequest::MST_Client_Update_Info_Reconnect({});
}

void PhotonServer::DebugReturn(Platform::LogLevel, const std::string&) {}

void PhotonServer::OnOperationResponse(const Platform::Realtime::OperationResponse& response) {
    if (response.operationCode == static_cast<uint8_t>(RESPONSE_CODE::CTP_OPERATION_CODE))
        ReceiveResponse::Instance().handleOperation(response);
}

void PhotonServer::OnStatusChanged(StatusCode status) {
    Platform::Log::Info("fish: Status Code: " + std::to_string(static_cast<int32_t>(status)));
    IScreenManager* s = Screens();
    const auto translate = [](const char* key) { return VerrinLocalization::GetTranslationText(key); };
    switch (status) {
        case StatusCode::Connected:
            // The action is moved out and the slot emptied before the call, so it runs once and
            // may itself queue another. The explicit null is needed because a moved-from
            // std::function has no guaranteed state. isConnect is still false while the action
            // runs.
            if (!isConnect && callbackConnected) {
                auto action = std::move(callbackConnected);
                callbackConnected = nullptr;
                action();
            }
            isConnect = true;
            Platform::Log::Info("fish: complete success connect");
            break;
        case StatusCode::Disconnected:
            isConnect = false;
            StartCoroutine(DropRoutine());
            break;
        case StatusCode::SendError:
            // With the table open and the link already down, DropRoutine is the one that asks, so
            // a failed send adds no second question.
            if (ScreenIs(SCREEN_CODE::IN_GAME_SCREEN) && !isConnect) break;
            if (!s) break;
            s->HiddenLoadingScreen();
            // On the plain menu, with no lobby open, nothing depends on the link and the player is
            // not asked.
            if (!(ScreenIs(SCREEN_CODE::MENU_SCREEN) && s->GetLobbyType() == LOBBY_TYPE::NONE))
                s->ShowConfirmPopup("CONTENT_DISCONNECT", [this] { HandleReconnect(); }, [this] { QuitGame(); },
                                    "BUTTON_ACCEPT");
            break;
        case StatusCode::ExceptionOnReceive:
            if (s)
                s->ShowOnlinePopup(10, "EXCEPTION_ON_RECEIVE", "BUTTON_YES", ONLINE_STATE::NO_CHOOSE,
                                   [this] { QuitGame(); }, [this] { QuitGame(); }, 2);
            break;
        case StatusCode::TimeoutDisconnect:
            if (s)
                s->ShowConfirmPopup("CONTENT_NOT_DOWNLOAD", [this] { HandleReconnect(); }, [this] { BackToMenu(); },
                                    "BUTTON_ACCEPT_DISCONNECT");
            break;
        case StatusCode::ServerUserLimit:
            if (s) s->ShowCommandPopup(translate("USER_LIMIT"), COMMAND_SERVER::NONE);
            break;
        case StatusCode::DisconnectedByServerLogic:
            if (!s) break;
            s->HiddenLoadingScreen();
            // Only a lobby open on the menu screen gets this popup; elsewhere just the loading
            // panel is removed.
            if (ScreenIs(SCREEN_CODE::MENU_SCREEN) && s->GetLobbyType() != LOBBY_TYPE::NONE)
                s->ShowCommandPopup(translate("CONTENT_DISCONNECT"), COMMAND_SERVER::BLOCK_USER);
            break;
        default: break;
    }
}

Platform::Routine PhotonServer::DropRoutine() {
    // Screen, table and popup are all looked up after the wait, so the decision rests on where the
    // player is a second after the drop.
    co_await Platform::WaitForSeconds(1);
    IScreenManager* s = Screens();
    if (!s) co_return;
    s->HiddenLoadingScreen();
    IGameLogic* table = IGameLogic::instance();
    const bool playing = ScreenIs(SCREEN_CODE::IN_GAME_SCREEN) && table && table->IsGameStarted();
    // The question is held back while a command popup is up, so that a message such as the reason
    // for a kick is not covered.
    if ((playing || ScreenIs(SCREEN_CODE::WAITING_ROOM_SCREEN)) && s->IsCommandPopupIdle())
        s->ShowConfirmPopup("CONTENT_DISCONNECT", [this] { HandleReconnect(); }, [this] { QuitGame(); },
                            "BUTTON_ACCEPT_DISCONNECT");
}

std::string PhotonServer::Describe() const {
    std::string d = std::string("PhotonServer ") + (isConnect ? "connected" : "not connected");
    if (callbackConnected) d += ", connect action pending";
    return d;
}

}  // namespace Vurev
