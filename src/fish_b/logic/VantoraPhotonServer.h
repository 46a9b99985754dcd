#pragma once
// VantoraPhotonServer: the game's real-time client, a component of the scene's root. It owns
// the peer (made at the first connect, dropped at "disconnected"), connects to the address the
// start-up chain found for the application "Darorud2Application" against the server public key
// of the deployment (none: the connect fails and the loading popup's time-out follows), services
// the peer once a frame, hands operation-100 responses to the router and turns status changes
// into popups. There is no automatic reconnect.
//
// The after-connect action is first-set-wins and runs once, on the first "connected" while not
// yet connected. Logs carry status numbers and ParameterTable::Describe() only, never the login
// table or the token.

#include <functional>
#include <memory>
#include <string>

#include "fish_b/logic/IMyNetwork.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/realtime/RealtimePeer.h"

namespace Vantora {

class VantoraPhotonServer : public Platform::Component, public IMyNetwork, public Platform::Realtime::IPeerListener {
public:
    static constexpr const char* APP_NAME = "Darorud2Application";
    static constexpr uint8_t kOperation = 100;
    static constexpr uint8_t kTag = 200;

    ~VantoraPhotonServer() override;

    std::string CONNECTION_STRING = "127.0.0.1:5055";
    std::function<void()> callbackConnected;
    bool isConnect = false;
    // Peer settings; a missing key is taken from the deployment at connect time.
    Platform::Realtime::PeerSettings peerSettings;

    // IMyNetwork
    void HandleConnect() override;
    void HandleDisconnect() override;
    void SendMsg(REQUEST_CODE code, Platform::Realtime::ParameterTable& table, bool reliable) override;
    void SetConnectCallback(std::function<void()> action) override;
    bool IsConnecting() const override { return isConnect; }
    void ChangeConnectString(const std::string& address) override { CONNECTION_STRING = address; }

    // RECONNECT (8) with the five login keys; the 1 s disconnect check; leaving the game.
    void SendRequestReconnect();
    void HandleReDisconnect();
    void HandleCancle();

    Platform::Realtime::RealtimePeer* Peer() const { return peer_.get(); }

    // IPeerListener
    void DebugReturn(Platform::LogLevel level, const std::string& message) override;
    void OnOperationResponse(const Platform::Realtime::OperationResponse& response) override;
    void OnStatusChanged(Platform::Realtime::StatusCode status) override;
    void OnEvent(const Platform::Realtime::ServerEvent&) override {}

    std::string Describe() const override;
    std::string TypeName() const override { return "VantoraPhotonServer"; }

    // The five login keys: user name, bearer token, platform code, merchant, currency.
    static Platform::Realtime::ParameterTable LoginTable();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Platform::Routine DisconnectProgress();
    void ShowDisconnectPopup(const char* key);

    std::unique_ptr<Platform::Realtime::RealtimePeer> peer_;
    bool dropPeer_ = false;
};

}  // namespace Vantora
