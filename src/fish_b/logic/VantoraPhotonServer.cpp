/*
 * Runs the real-time connection of the game and turns what the peer reports into a login, a routed
 * answer or a popup. Requests leave through SendMsg as one operation, told apart by the code in
 * their parameter table. Update services the peer, and a lost connection is only flagged in the
 * status callback, so that the peer is destroyed after its service call has returned. The connect
 * action, isConnect and the drop flag carry the state between these steps.
 */
#include "fish_b/logic/VantoraPhotonServer.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/ReceiveResponse.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "net/config/Deployment.h"
#include "platform/engine/core/Log.h"
#include "platform/realtime/ServerKeySetting.h"

namespace Vantora {

using Platform::Realtime::StatusCode;

VantoraPhotonServer::~VantoraPhotonServer() = default;

void VantoraPhotonServer::Awake() { MyNetworkManager::Bind(this); }

void VantoraPhotonServer::OnDestroy() {
    MyNetworkManager::Unbind(this);
    if (peer_) peer_->Disconnect();
}

void VantoraPhotonServer::Update() {
    if (peer_) peer_->Service();
    // The peer reported "disconnected" from inside its own service; it goes now.
    if (dropPeer_) {
        dropPeer_ = false;
        peer_.reset();
    }
}

void VantoraPhotonServer::HandleConnect() {
    // An existing peer is used again. The server key is read only when a peer is made, so a
    // changed key takes effect with the next new one.
    if (!peer_)
        peer_ = std::make_unique<Platform::Realtime::RealtimePeer>(
            *this, Platform::Realtime::WithServerKey(peerSettings, Deployment::Current().FishBServerKey, "fish b"));
    // A connect asked for after the "disconnected" status but before the drop reuses the flagged
    // peer; with the flag left set, Update would destroy it in mid-connect.
    dropPeer_ = false;
    Platform::Log::Info("fish b: connecting to " + CONNECTION_STRING + " " + APP_NAME);
    peer_->Connect(CONNECTION_STRING, APP_NAME);
}

void VantoraPhotonServer::HandleDisconnect() {
    if (peer_) peer_->Disconnect();
}

void VantoraPhotonServer::SendMsg(REQUEST_CODE code, Platform::Realtime::ParameterTable& table, bool reliable) {
    // The code is written into the caller's own table, and this happens even when the message is
    // then not sent.
    table.Set(kTag, static_cast<int32_t>(code));
    // A peer waiting to be dropped counts as gone, so the player gets the popup instead of a
    // request on a closed connection.
    if (!peer_ || dropPeer_) {
        ShowDisconnectPopup("VTR_DISCONNECT");
        return;
    }
    peer_->SendOperation(kOperation, table, reliable);
}

void VantoraPhotonServer::SetConnectCallback(std::function<void()> action) {
    if (!callbackConnected) callbackConnected = std::move(action);
}

// Missing sources still give a full table: an empty token without a connector or token, and
// currency 1 without a manager.
Platform::Realtime::ParameterTable VantoraPhotonServer::LoginTable() {
    auto gm = GameManager::Instance();
    const ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    return Platform::Realtime::ParameterTable{
        {1, VantoraMainPlayerInfo::Instance().userName},
        {2, connector && connector->AuthenToken ? *connector->AuthenToken : std::string()},
        {3, AppUtils::GetPlatformId()},
        {4, CONFIG::Merchant},
        {5, gm ? gm->CurrencyId : int32_t{1}}};
}

void VantoraPhotonServer::SendRequestReconnect() {
    auto table = LoginTable();
    SendRequest::MST_Client_Reconnect(table);
}

void VantoraPhotonServer::HandleReDisconnect() { StartCoroutine(DisconnectProgress()); }

void VantoraPhotonServer::HandleCancle() {
    if (IScreenManager* screens = UIManager::ScreenManager()) screens->ShowScreen(SCREEN_CODE::LOGIN);
}

void VantoraPhotonServer::DebugReturn(Platform::LogLevel level, const std::string& message) {
    Platform::Log::Write(level, "fish b: " + message);
}

void VantoraPhotonServer::OnOperationResponse(const Platform::Realtime::OperationResponse& response) {
    if (response.operationCode == kOperation) ReceiveResponse::Instance().handleOperation(response);
}

void VantoraPhotonServer::ShowDisconnectPopup(const char* key) {
    if (IPopupPanel* popups = UIManager::PopupPanel()) {
        popups->HideLoading();
        popups->ShowCommandPopup(VerrinLocalization::GetTranslationText(key), COMMAND_SERVER::DISCONNECT_FROM_CLIENT,
                                 POPUP_LEVEL_PRIORITY::LEVEL_3);
    }
}

void VantoraPhotonServer::OnStatusChanged(StatusCode status) {
    Platform::Log::Info("fish b: status " + std::to_string(static_cast<int32_t>(status)));
    switch (status) {
        case StatusCode::Connected: {
            // The connect action is the login: the loading waits on for its answer (which ends
            // it) or its deadline, so a login never answered does not leave a lobby that looks usable.
            const bool loggingIn = !isConnect && callbackConnected;
            if (loggingIn) {
                // The action is moved out and the member emptied before the call, so the action
                // can itself register a successor; SetConnectCallback would refuse it while the
                // slot is full. isConnect is still false while the action runs.
                auto action = std::move(callbackConnected);
                callbackConnected = nullptr;
                action();
            }
            isConnect = true;
            if (!loggingIn)
                if (IPopupPanel* popups = UIManager::PopupPanel()) popups->HideLoading();
            break;
        }
        case StatusCode::Disconnected:
            isConnect = false;
            // The callback may be running inside this peer's Service, so the peer cannot be reset
            // here.
            dropPeer_ = true;
            HandleReDisconnect();
            break;
        case StatusCode::SendError:
        case StatusCode::ExceptionOnReceive: ShowDisconnectPopup("VTR_DISCONNECT"); break;
        case StatusCode::TimeoutDisconnect: ShowDisconnectPopup("VTR_TIMEOUT_DISCONNECT"); break;
        case StatusCode::DisconnectedByServerLogic: ShowDisconnectPopup("VTR_SERVER_DISCONNECT"); break;
        default: break;
    }
}

Platform::Routine VantoraPhotonServer::DisconnectProgress() {
    // The screen and the popup state are read after the wait: a player who left the game screen
    // within the second sees nothing, and a command popup already up, such as the time-out's, is
    // not covered by a second one.
    co_await Platform::WaitForSeconds(1);
    IPopupPanel* popups = UIManager::PopupPanel();
    if (UIManager::CurrentScreen() == SCREEN_CODE::INGAME && popups && !popups->CheckStatusShowCommandPopup())
        popups->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_DISCONNECT"),
                                 COMMAND_SERVER::DISCONNECT_FROM_CLIENT, POPUP_LEVEL_PRIORITY::LEVEL_3);
}

std::string VantoraPhotonServer::Describe() const {
    std::string d = isConnect ? "connected" : "not connected";
    if (callbackConnected) d += ", connect action pending";
    return d;
}

}  // namespace Vantora
