/*
 * Runs the client end of a real-time link over ENet as a state machine, advanced by calls to
 * Service. Connect opens the socket, then the phase moves from Connecting through AwaitReply and
 * AwaitAccept to Connected as the handshake reply and the server's acceptance come in. From the
 * handshake on, frames pass through the secure channel in both directions. Status changes,
 * responses, events and notes are queued as they arise, and the listener hears them when Service
 * reaches Deliver. Teardown returns the peer to Idle from any phase, so code that runs after a
 * possible close must check host_ or return.
 */
#include "platform/realtime/RealtimePeer.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/realtime/EnetSupport.h"
#include "platform/realtime/Handshake.h"
#include "platform/realtime/MessageCodec.h"
#include "platform/realtime/SecureChannel.h"

namespace Platform::Realtime {

using Link::DisconnectReason;
using Link::FrameType;

namespace {

// The number comes from the other end, so it may match no enumerator; the text after the switch
// covers that.
const char* ReasonName(uint32_t reason) {
    switch (static_cast<DisconnectReason>(reason)) {
        case DisconnectReason::TimedOut: return "timed out";
        case DisconnectReason::Closed: return "closed";
        case DisconnectReason::UserLimit: return "user limit";
        case DisconnectReason::ServerLogic: return "server logic";
        case DisconnectReason::UnknownApplication: return "unknown application";
        case DisconnectReason::VersionMismatch: return "protocol version mismatch";
        case DisconnectReason::ProtocolError: return "protocol error";
        case DisconnectReason::IdleTimeout: return "idle time-out";
    }
    return "unknown reason";
}

// Clamping first keeps the result between 100 and 3,600,000 ms, so a setting of zero, a negative
// one or a huge one still converts to a valid unsigned number.
enet_uint32 Millis(double seconds) { return static_cast<enet_uint32>(std::clamp(seconds, 0.1, 3600.0) * 1000); }

}  // namespace

const char* StatusCodeName(StatusCode status) {
    switch (status) {
        case StatusCode::HandshakeFailed: return "HandshakeFailed";
        case StatusCode::ConnectFailed: return "ConnectFailed";
        case StatusCode::Connected: return "Connected";
        case StatusCode::Disconnected: return "Disconnected";
        case StatusCode::SendError: return "SendError";
        case StatusCode::ExceptionOnReceive: return "ExceptionOnReceive";
        case StatusCode::TimeoutDisconnect: return "TimeoutDisconnect";
        case StatusCode::DisconnectedByServer: return "DisconnectedByServer";
        case StatusCode::ServerUserLimit: return "ServerUserLimit";
        case StatusCode::DisconnectedByServerLogic: return "DisconnectedByServerLogic";
    }
    return "Unknown";
}

RealtimePeer::RealtimePeer(IPeerListener& listener, PeerSettings settings)
    : listener_(listener), settings_(std::move(settings)) {}

// The flag is cleared first for the case where a listener callback destroys the peer: Service
// further up the stack holds its own reference to the flag and stops before touching a member.
// Teardown queues nothing, so the listener hears nothing of this close.
RealtimePeer::~RealtimePeer() {
    *alive_ = false;
    Teardown(DisconnectReason::Closed);
}

// A clock from the settings wins over the engine's, and the real clock serves when there is no
// engine. The time-outs compare stamps taken here, so the source must stay the same while a link
// is up.
Nanos RealtimePeer::Now() const {
    if (settings_.clock) return settings_.clock->Now();
    if (Engine* e = Engine::CurrentOrNull()) return e->Clock().Now();
    return realClock_.Now();
}

void RealtimePeer::Note(LogLevel level, std::string text) {
    text.insert(0, "realtime: ");
    // Logged before the move below, which leaves the text unspecified.
    Log::Write(level, text);
    Queue(DebugNote{level, std::move(text)});
}

PeerState RealtimePeer::State() const {
    switch (phase_) {
        case Phase::Idle: return PeerState::Disconnected;
        case Phase::Connected: return PeerState::Connected;
        default: return PeerState::Connecting;
    }
}

// True means that the attempt has begun; the outcome comes later as a status through Service. A
// refusal leaves the peer Idle and ready for another try. A call made while a link exists gets a
// note and false, but no status, since that link goes on.
bool RealtimePeer::Connect(std::string_view address, std::string_view applicationName) {
    if (phase_ != Phase::Idle) {
        Note(LogLevel::Warning, "connect to " + std::string(address) + " ignored: the peer is not disconnected");
        return false;
    }
    address_ = std::string(address);
    application_ = std::string(applicationName);
    Note(LogLevel::Info, "connecting to " + address_ + " for " + application_);
    auto refuse = [this](const std::string& why) {
        Note(LogLevel::Error, "cannot connect to " + address_ + ": " + why);
        Queue(StatusCode::ConnectFailed);
        Queue(StatusCode::Disconnected);
        return false;
    };
    // Checked before any resource is taken; the handshake created further down dereferences this
    // key.
    if (!settings_.serverKey) return refuse("no server key is configured");
    if (application_.empty() || application_.size() > Link::kMaxApplicationNameSize)
        return refuse("the application name is empty or too long");
    if (!EnsureEnet() || !EnsureSodium()) return refuse("the network library did not start");
    ENetAddress target{};
    std::string error;
    if (!ResolveEndpoint(address_, target, &error)) return refuse(error);
    // No address makes this a client host with a single outgoing peer, and the two zeros leave
    // bandwidth unlimited.
    host_ = enet_host_create(nullptr, 1, Link::kChannelCount, 0, 0);
    if (!host_) return refuse("no UDP socket");
    host_->maximumPacketSize = Link::kMaxPacketSize;
    host_->maximumWaitingData = Link::kMaxWaitingData;
    // Returns at once; the connection is complete when Service sees the CONNECT event. The last
    // argument travels with the request, so the server learns the protocol version before any
    // data.
    peer_ = enet_host_connect(host_, &target, Link::kChannelCount, Link::kProtocolVersion);
    if (!peer_) {
        // Without this, the host would stay open while the phase is Idle, and the next Connect
        // would overwrite the pointer and leak it.
        enet_host_destroy(host_);
        host_ = nullptr;
        return refuse("no ENet peer");
    }
    // ENet's own time-out is a backstop behind the peer's clock-driven one.
    enet_peer_timeout(peer_, 0, Millis(settings_.disconnectTimeout), Millis(2 * settings_.disconnectTimeout));
    handshake_ = std::make_unique<ClientHandshake>(*settings_.serverKey);
    channel_.reset();
    phase_ = Phase::Connecting;
    // connectStarted_ is not moved again during the attempt, so the connect time-out covers the
    // ENet connection, the handshake and the acceptance together.
    connectStarted_ = lastReceived_ = lastKeepAlive_ = Now();
    sendErrorQueued_ = false;
    return true;
}

void RealtimePeer::Disconnect() {
    // Keeps a repeated call from queuing a second Disconnected.
    if (phase_ == Phase::Idle) return;
    Note(LogLevel::Info, "disconnecting from " + address_);
    Close(std::nullopt, DisconnectReason::Closed);
}

// `sent` is the reason given to the server and `cause` the status for the listener, queued ahead
// of Disconnected. An intentional disconnect has no cause. By the time the listener hears either,
// the phase is Idle, so it may call Connect from the callback.
void RealtimePeer::Close(std::optional<StatusCode> cause, DisconnectReason sent) {
    Teardown(sent);
    if (cause) Queue(*cause);
    Queue(StatusCode::Disconnected);
}

// May be called in any phase and more than once. The peer goes before the host, whose memory it
// lives in. A peer that is not fully connected is reset without notice to the server. Items
// already queued for the listener stay queued.
void RealtimePeer::Teardown(DisconnectReason sent) {
    if (peer_) {
        // Tells the server once, without waiting for its answer.
        if (peer_->state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(peer_, static_cast<enet_uint32>(sent));
        else enet_peer_reset(peer_);
        peer_ = nullptr;
    }
    if (host_) {
        enet_host_destroy(host_);
        host_ = nullptr;
    }
    handshake_.reset();
    channel_.reset();
    phase_ = Phase::Idle;
}

void RealtimePeer::Service() {
    // A copy of the shared flag, which outlives the peer if a callback destroys it.
    auto alive = alive_;
    if (host_) {
        ENetEvent event;
        int got = 0;
        // Zero wait, so the call never blocks on the network. host_ is tested again each round
        // because handling an event may have torn the link down.
        while (host_ && (got = enet_host_service(host_, &event, 0)) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    if (phase_ == Phase::Connecting) {
                        lastReceived_ = Now();
                        phase_ = Phase::AwaitReply;
                        const auto& hello = handshake_->Hello();
                        ENetPacket* p = enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE);
                        // ENet takes over the packet only when the send succeeds; after a failure
                        // it is still ours to destroy.
                        if (!p || enet_peer_send(peer_, Link::kReliableChannel, p) < 0) {
                            if (p) enet_packet_destroy(p);
                            Note(LogLevel::Error, "could not send the handshake to " + address_);
                            Close(StatusCode::ConnectFailed, DisconnectReason::Closed);
                        }
                    }
                    break;
                case ENET_EVENT_TYPE_RECEIVE:
                    OnReceive(event.channelID, event.packet->data, event.packet->dataLength);
                    // A received packet belongs to the caller, apart from the host, so it is
                    // released here even when OnReceive has closed the link.
                    enet_packet_destroy(event.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    OnServerDisconnect(event.data);
                    break;
                case ENET_EVENT_TYPE_NONE: break;
            }
        }
        if (host_ && got < 0) {
            Note(LogLevel::Error, "the socket to " + address_ + " failed");
            Close(StatusCode::ExceptionOnReceive, DisconnectReason::Closed);
        }
        // Timers come after the events, so that data which waited in the socket during a long
        // frame refreshes lastReceived_ before the silence is judged.
        if (host_) CheckTimers();
    }
    // Outside the host check, because a refused Connect or a Disconnect leaves statuses to deliver
    // but no host.
    Deliver(alive);
    if (!*alive) return;
    // Sends what callbacks have just queued, and a keep-alive if one was due, without waiting for
    // the next Service. A callback may have disconnected, hence the check.
    if (host_) enet_host_flush(host_);
}

void RealtimePeer::Deliver(const std::shared_ptr<bool>& alive) {
    // Only what was pending when delivery began: a callback that reconnects and fails at once
    // hears about it in the next frame, not in a loop within this one.
    size_t n = pending_.size();
    // Cleared before the callbacks run, so a send that fails inside one can queue a fresh
    // SendError for the next delivery.
    sendErrorQueued_ = false;
    // With three items pending and a callback that adds two, this call delivers three and leaves
    // two. The empty test covers a callback that drains the queue by calling Service itself.
    for (size_t i = 0; i < n && !pending_.empty(); ++i) {
        // Taken out of the queue before the call, so the listener may add items or destroy the
        // peer while it still reads this one.
        Pending item = std::move(pending_.front());
        pending_.pop_front();
        if (auto* s = std::get_if<StatusCode>(&item)) listener_.OnStatusChanged(*s);
        else if (auto* r = std::get_if<OperationResponse>(&item)) listener_.OnOperationResponse(*r);
        else if (auto* e = std::get_if<ServerEvent>(&item)) listener_.OnEvent(*e);
        else if (auto* d = std::get_if<DebugNote>(&item)) listener_.DebugReturn(d->level, d->text);
        // Once the flag is false, pending_ no longer exists and the loop must not look at it
        // again.
        if (!*alive) return;
    }
}

void RealtimePeer::CheckTimers() {
    Nanos now = Now();
    if (phase_ != Phase::Connected) {
        if (now - connectStarted_ > SecondsToNanos(settings_.connectTimeout)) {
            Note(LogLevel::Error, "no connection to " + address_ + " within " +
                                      std::to_string(static_cast<int>(settings_.connectTimeout)) + " s");
            Close(StatusCode::ConnectFailed, DisconnectReason::TimedOut);
        }
        return;
    }
    if (now - lastReceived_ > SecondsToNanos(settings_.disconnectTimeout)) {
        Note(LogLevel::Warning, "the server at " + address_ + " stopped answering");
        Close(StatusCode::TimeoutDisconnect, DisconnectReason::IdleTimeout);
        // The channel is gone after Close, so the keep-alive step below must not run.
        return;
    }
    // Measured from the previous keep-alive, whatever else was sent meanwhile. With a 5 s interval
    // and Service called every 2 s, the first goes out at 6 s and the next is counted from there.
    // It travels unreliably and a failed send is ignored, as another follows.
    if (now - lastKeepAlive_ >= SecondsToNanos(settings_.keepAliveInterval)) {
        lastKeepAlive_ = now;
        SendFrame(FrameType::KeepAlive, nullptr, 0, false);
    }
}

void RealtimePeer::OnReceive(uint8_t channel, const uint8_t* data, size_t size) {
    lastReceived_ = Now();
    if (phase_ == Phase::AwaitReply) {
        SessionKeys keys;
        std::string error;
        // The channel is tested first, so on a mismatch Finish does not run and `error` stays
        // empty, which is how the note below picks its text.
        if (channel != Link::kReliableChannel || !handshake_->Finish(data, size, keys, &error)) {
            Note(LogLevel::Error, "the server at " + address_ + " failed the handshake: " +
                                      (error.empty() ? "reply on the wrong channel" : error));
            Close(StatusCode::HandshakeFailed, DisconnectReason::ProtocolError);
            return;
        }
        handshake_.reset();
        // The channel must exist before SendFrame, which seals with it. The application name is
        // the first sealed frame. If it cannot be sent, the phase stays at AwaitAccept until the
        // connect time-out closes the link.
        channel_ = std::make_unique<SecureChannel>(keys, SecureChannel::Side::Client);
        phase_ = Phase::AwaitAccept;
        SendFrame(FrameType::Connect, reinterpret_cast<const uint8_t*>(application_.data()), application_.size(), true);
        return;
    }
    if (!channel_) return;  // nothing is expected before the handshake
    // A replayed datagram costs only itself, while one that fails authentication ends the link.
    // The status then depends on how far the link had come: HandshakeFailed before the acceptance,
    // ExceptionOnReceive after it.
    switch (channel_->Open(channel, data, size, opened_)) {
        case SecureChannel::OpenResult::Ok: OnFrame(opened_); return;
        case SecureChannel::OpenResult::Replayed:
            Note(LogLevel::Warning, "dropped a replayed datagram from " + address_);
            return;
        case SecureChannel::OpenResult::Forged:
            Note(LogLevel::Error, "a datagram from " + address_ + " did not authenticate; closing the link");
            Close(phase_ == Phase::Connected ? StatusCode::ExceptionOnReceive : StatusCode::HandshakeFailed,
                  DisconnectReason::ProtocolError);
            return;
    }
}

// Takes a decrypted frame: one type byte, then the body. What a type may do depends on the phase,
// and a combination not handled above the end closes the link; a second Accept while Connected is
// one such case.
void RealtimePeer::OnFrame(const std::vector<uint8_t>& frame) {
    if (frame.empty()) {
        Note(LogLevel::Error, "an empty frame from " + address_ + "; closing the link");
        Close(StatusCode::ExceptionOnReceive, DisconnectReason::ProtocolError);
        return;
    }
    auto type = static_cast<FrameType>(frame[0]);
    // Its work is done already: OnReceive stamped lastReceived_ when it arrived.
    if (type == FrameType::KeepAlive) return;
    if (type == FrameType::Accept && phase_ == Phase::AwaitAccept) {
        phase_ = Phase::Connected;
        // Counts the first keep-alive from the acceptance instead of from the start of Connect.
        lastKeepAlive_ = Now();
        Note(LogLevel::Info, "connected to " + address_ + " (" + application_ + ")");
        Queue(StatusCode::Connected);
        return;
    }
    if (type == FrameType::Message && phase_ == Phase::Connected) {
        std::string error;
        auto message = MessageCodec::Decode(frame.data() + 1, frame.size() - 1, &error);
        if (!message) {
            // The frame was authentic and only its content is unusable, so the message is dropped
            // and the link stays up.
            Note(LogLevel::Error, "dropped a malformed message from " + address_ + ": " + error);
            return;
        }
        if (auto* r = std::get_if<OperationResponse>(&*message)) Queue(std::move(*r));
        else if (auto* e = std::get_if<ServerEvent>(&*message)) Queue(std::move(*e));
        else Note(LogLevel::Error, "dropped an operation request sent by the server " + address_);
        return;
    }
    if (type == FrameType::Message && phase_ == Phase::AwaitAccept) {
        // An unreliable message may overtake the acceptance, which travels on the other channel;
        // unreliable means it may be lost, so it is.
        Note(LogLevel::Warning, "dropped a message from " + address_ + " that came before the acceptance");
        return;
    }
    Note(LogLevel::Error, "an unexpected frame (type " + std::to_string(frame[0]) + ") from " + address_ +
                              "; closing the link");
    Close(phase_ == Phase::Connected ? StatusCode::ExceptionOnReceive : StatusCode::ConnectFailed,
          DisconnectReason::ProtocolError);
}

// ENet reports a refused or timed-out connection attempt by the same event as the end of a working
// link, so the phase decides between them. It has to be read before Teardown resets it to Idle.
void RealtimePeer::OnServerDisconnect(uint32_t reason) {
    bool wasConnected = phase_ == Phase::Connected;
    // With the pointer cleared, Teardown makes no call on the peer and just destroys the host.
    peer_ = nullptr;  // ENet has already let it go
    Teardown(DisconnectReason::Closed);
    std::optional<StatusCode> cause;
    auto r = static_cast<DisconnectReason>(reason);
    // The user limit comes first so that it is reported even when the link was never up.
    // ServerLogic during AwaitAccept, by contrast, becomes ConnectFailed. Each branch sets a
    // cause, which the dereference below relies on.
    if (r == DisconnectReason::UserLimit) cause = StatusCode::ServerUserLimit;
    else if (!wasConnected) cause = StatusCode::ConnectFailed;
    else if (r == DisconnectReason::TimedOut) cause = StatusCode::TimeoutDisconnect;
    else if (r == DisconnectReason::ServerLogic) cause = StatusCode::DisconnectedByServerLogic;
    else cause = StatusCode::DisconnectedByServer;
    Note(wasConnected ? LogLevel::Info : LogLevel::Error,
         std::string(wasConnected ? "disconnected by " : "no connection to ") + address_ + ": " + ReasonName(reason));
    Queue(*cause);
    Queue(StatusCode::Disconnected);
}

// A null body is allowed with size 0, as for the keep-alive: the inserted range is then empty.
bool RealtimePeer::SendFrame(FrameType type, const uint8_t* body, size_t size, bool reliable) {
    frame_.clear();
    frame_.push_back(static_cast<uint8_t>(type));
    frame_.insert(frame_.end(), body, body + size);
    return SendPreparedFrame(reliable);
}

// Seals and sends what is in frame_. Needs a live channel_ and peer_, so callers run it in
// AwaitAccept or Connected. The channel number given to Seal must be the one the packet travels
// on, since opening a datagram takes that number too.
bool RealtimePeer::SendPreparedFrame(bool reliable) {
    sealed_.clear();
    uint8_t ch = reliable ? Link::kReliableChannel : Link::kUnreliableChannel;
    channel_->Seal(ch, frame_.data(), frame_.size(), sealed_);
    // ENet copies the bytes, so sealed_ can be reused for the next frame at once.
    ENetPacket* p = enet_packet_create(sealed_.data(), sealed_.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!p) return false;
    if (enet_peer_send(peer_, ch, p) < 0) {
        enet_packet_destroy(p);
        return false;
    }
    return true;
}

// True means ENet accepted the packet, not that the server received it.
bool RealtimePeer::SendOperation(uint8_t operationCode, const ParameterTable& parameters, bool reliable) {
    auto sendError = [this] {
        // Several failed sends between two deliveries give one SendError, though each adds its own
        // note.
        if (!sendErrorQueued_) Queue(StatusCode::SendError);
        sendErrorQueued_ = true;
        return false;
    };
    if (phase_ != Phase::Connected) {
        Note(LogLevel::Warning, "operation " + std::to_string(operationCode) + " not sent: not connected");
        return sendError();
    }
    frame_.clear();
    frame_.push_back(static_cast<uint8_t>(FrameType::Message));
    std::string error;
    // The encoder appends behind the type byte already in frame_. A failure here concerns the
    // parameters and not the link, so the caller gets false and a note but no SendError.
    if (!MessageCodec::EncodeRequest(operationCode, parameters, frame_, &error)) {
        Note(LogLevel::Error, "operation " + std::to_string(operationCode) + " not sent: " + error);
        return false;
    }
    if (!SendPreparedFrame(reliable)) {
        Note(LogLevel::Error, "operation " + std::to_string(operationCode) + " not sent: the link refused it");
        return sendError();
    }
    return true;
}

}  // namespace Platform::Realtime
