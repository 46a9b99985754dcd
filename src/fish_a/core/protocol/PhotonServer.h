#pragma once
// PhotonServer: fish game A's one real-time connection to its game server. It connects to the
// address the start-up chain found, for the application "ServerApplication", against the server
// public key of the deployment (none: the connect fails and the failure path runs); services the
// peer once a frame; hands every operation-100 response to the response reader; turns status
// changes into popups and reconnects; runs a one-shot action once a connection is established
// (the login or the reconnect request); and sends the ping that sets the server clock, again
// until one is answered. A ping's answer counts once, by the send time it echoes, and only when
// its ping was sent after the one whose answer set the clock; when none is answered within
// kPingDeadlineSeconds the player is told the server did not answer and asked to reconnect or
// leave.
//
// The one-shot action is first-set-wins: it stays pending through failed connects, runs on the
// first 1024 that finds the game not yet connected, and only then can another be set.
//
// Logs carry status codes and ParameterTable::Describe() only, never a token or account text.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/BSingleton.h"
#include "core/MessageContext.h"
#include "fish_a/core/protocol/Codes.h"
#include "platform/engine/core/Routine.h"
#include "platform/realtime/RealtimePeer.h"

namespace Vurev {

class PhotonServer : public BSingleton<PhotonServer>, public Platform::Realtime::IPeerListener {
public:
    using CALLBACK_CONNECTED = std::function<void()>;
    static constexpr const char* APP_NAME = "ServerApplication";
    // The request's key of the message code, and the operation code of every message.
    static constexpr uint8_t kTag = static_cast<uint8_t>(REQUEST_CODE::REQUEST_TAG);
    static constexpr uint8_t kOperation = static_cast<uint8_t>(REQUEST_CODE::REQUEST_CODE);

    ~PhotonServer() override;

    std::string CONNECTION_STRING;
    CALLBACK_CONNECTED callbackConnected;
    bool isConnect = false;
    // Peer settings besides the key (tests shorten nothing here; the clock is the engine's).
    Platform::Realtime::PeerSettings peerSettings;

    void Connect();
    void Disconnect();
    void setCallbackConnect(CALLBACK_CONNECTED action);
    // Writes `requestCode` under key 200 (replacing any) and sends the table as operation 100.
    bool sendMsg(REQUEST_CODE requestCode, Platform::Realtime::ParameterTable table, bool sendReliable);
    // Leaves the table and the server: lobby, popups hidden.
    void QuitGame();
    // Leaves the table, keeps the connection.
    void BackToMenu();
    void HandleReconnect();
    void SendRequestReconnect();
    // Sends the ping, and again every kPingRetrySeconds until one is answered on the table.
    void SendPing();
    static constexpr double kPingRetrySeconds = 1;
    // Past the loading panel's own time-out (Config::TIMEOUT_LOADING), which leads a table that
    // never opened back to the lobby first.
    static constexpr double kPingDeadlineSeconds = 25;
    void HandlePing(const Platform::Realtime::OperationResponse& response);
    // The fish scene came back to the foreground: on the table or in the waiting room with a live
    // connection, ask the server for the player's current state.
    void OnApplicationResume();

    Platform::Realtime::RealtimePeer* Peer() const { return peer_.get(); }
    std::string Describe() const override;

    // The listener of the peer.
    void DebugReturn(Platform::LogLevel level, const std::string& message) override;
    void OnOperationResponse(const Platform::Realtime::OperationResponse& response) override;
    void OnStatusChanged(Platform::Realtime::StatusCode status) override;
    void OnEvent(const Platform::Realtime::ServerEvent&) override {}

protected:
    void Update() override;

private:
    Platform::Routine DropRoutine();
    Platform::Routine ReconnectRoutine();
    void LeaveTable();
    void SendPingOnce();

    static constexpr const char* kPingRetry = "PingRetry";
    static constexpr size_t kPingsKept = 32;
    bool pingAnswered_ = true;
    // The pings sent, by the text they carry, newest last; the answer of the newest ping whose
    // answer set the clock stands.
    std::deque<std::pair<std::string, RequestGate::Ticket>> pingsSent_;
    NewestAnswer pingClock_{"fish table clock"};
    // The table waiting for its clock: from the first ping of a series to its first answer.
    MessageContext pingWait_{"fish table clock"};
    MessageKey pingSeries_ = 0;

    std::unique_ptr<Platform::Realtime::RealtimePeer> peer_;
};

}  // namespace Vurev
