#pragma once
// RealtimePeer: the client end of a game's real-time link. It connects over ENet to a named
// server application, sends operation requests (an operation code and a parameter table) on a
// reliable or an unreliable channel, and reports operation responses, events and numbered status
// changes to one listener.
//
// The owner calls Service() once a frame on the main thread. Service sends what is queued and
// delivers every callback; no callback ever runs outside Service or on another thread. A
// callback may disconnect, connect again, send, or destroy the peer itself.
//
// The link is encrypted and authenticated (Handshake, SecureChannel) against the server's public
// key given in the settings; a server that cannot prove that key never reaches Connected, and a
// datagram that does not authenticate closes the link. The peer logs what went wrong through the
// engine log (never parameter contents) and hands the same notes to the listener's DebugReturn.
//
// After a disconnect the peer may connect again; a new peer works just as well.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Log.h"
#include "platform/realtime/LinkKeys.h"
#include "platform/realtime/LinkProtocol.h"
#include "platform/realtime/Operation.h"
#include "platform/realtime/StatusCode.h"

struct _ENetHost;
struct _ENetPeer;

namespace Platform::Realtime {

class ClientHandshake;
class SecureChannel;

class IPeerListener {
public:
    virtual ~IPeerListener() = default;
    virtual void DebugReturn(LogLevel level, const std::string& message) = 0;
    virtual void OnOperationResponse(const OperationResponse& response) = 0;
    virtual void OnStatusChanged(StatusCode status) = 0;
    virtual void OnEvent(const ServerEvent& event) = 0;
};

struct PeerSettings {
    // The server's static public key from the deployment. Without it the peer does not connect.
    std::optional<PublicKey> serverKey;
    // Seconds from Connect() to the server's acceptance.
    double connectTimeout = 10;
    // Seconds without a datagram from the server before the link counts as lost.
    double disconnectTimeout = 10;
    // Seconds between the keep-alives that let both sides notice silence.
    double keepAliveInterval = 1;
    // The clock of the three times above; null: the current engine's clock, or real time when no
    // engine runs.
    const IClock* clock = nullptr;
};

enum class PeerState { Disconnected, Connecting, Connected };

class RealtimePeer {
public:
    RealtimePeer(IPeerListener& listener, PeerSettings settings);
    ~RealtimePeer();
    RealtimePeer(const RealtimePeer&) = delete;
    RealtimePeer& operator=(const RealtimePeer&) = delete;

    // Starts connecting to "host:port" for `applicationName`. False when the peer is not
    // disconnected (nothing changes) or the attempt cannot start (then ConnectFailed and
    // Disconnected follow in the next Service).
    bool Connect(std::string_view address, std::string_view applicationName);
    // Closes the link at once; Disconnected follows in the next Service. Nothing when disconnected.
    void Disconnect();
    // Once a frame: receives, checks time-outs, delivers callbacks, sends what is queued.
    void Service();

    // Queues one operation request. False when not connected (SendError follows in the next
    // Service) or the table cannot be encoded (too large, too deep, a string not UTF-8).
    bool SendOperation(uint8_t operationCode, const ParameterTable& parameters, bool reliable);
    bool SendOperation(const OperationRequest& request, bool reliable) {
        return SendOperation(request.operationCode, request.parameters, reliable);
    }

    PeerState State() const;
    bool IsConnected() const { return phase_ == Phase::Connected; }
    const std::string& ServerAddress() const { return address_; }
    const std::string& ApplicationName() const { return application_; }

private:
    enum class Phase { Idle, Connecting, AwaitReply, AwaitAccept, Connected };
    struct DebugNote {
        LogLevel level;
        std::string text;
    };
    using Pending = std::variant<StatusCode, OperationResponse, ServerEvent, DebugNote>;

    Nanos Now() const;
    void Note(LogLevel level, std::string text);
    void Queue(Pending item) { pending_.push_back(std::move(item)); }
    // Ends the connection: the cause (when given), then Disconnected.
    void Close(std::optional<StatusCode> cause, Link::DisconnectReason sent);
    void Teardown(Link::DisconnectReason sent);
    void OnReceive(uint8_t channel, const uint8_t* data, size_t size);
    void OnFrame(const std::vector<uint8_t>& frame);
    void OnServerDisconnect(uint32_t reason);
    void CheckTimers();
    bool SendFrame(Link::FrameType type, const uint8_t* body, size_t size, bool reliable);
    // Seals and queues `frame_`.
    bool SendPreparedFrame(bool reliable);
    void Deliver(const std::shared_ptr<bool>& alive);

    IPeerListener& listener_;
    PeerSettings settings_;
    RealClock realClock_;
    Phase phase_ = Phase::Idle;
    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    std::unique_ptr<ClientHandshake> handshake_;
    std::unique_ptr<SecureChannel> channel_;
    std::string address_;
    std::string application_;
    Nanos connectStarted_ = 0;
    Nanos lastReceived_ = 0;
    Nanos lastKeepAlive_ = 0;
    bool sendErrorQueued_ = false;
    std::deque<Pending> pending_;
    std::vector<uint8_t> frame_;   // scratch: a frame before sealing
    std::vector<uint8_t> sealed_;  // scratch: a sealed frame
    std::vector<uint8_t> opened_;  // scratch: an opened frame
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Platform::Realtime
