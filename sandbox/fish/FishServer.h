#pragma once
// FishServer: a stand-in for the fish games' real-time servers, for tests and the demo. An ENet
// host on 127.0.0.1 that speaks the link's handshake and encryption with its own key pair,
// accepts the applications its scenario names, refuses users past its limit, answers requests by
// the scenario's rules and pushes its scripted messages.
//
// It runs on the thread that calls Service() (a test's engine pump, or the sandbox program's
// loop). Tests also drive it directly: push a message, kick a client, go silent, look at what
// arrived and on which channel.

#include <cstdint>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "FishScenario.h"
#include "platform/engine/core/Clock.h"
#include "platform/realtime/LinkKeys.h"
#include "platform/realtime/LinkProtocol.h"
#include "platform/realtime/Operation.h"

struct _ENetHost;
struct _ENetPeer;

namespace Platform::Realtime {
class SecureChannel;
}

namespace Sandbox {

class FishServer {
public:
    struct Options {
        Platform::Realtime::KeyPair key;  // a fresh pair unless given
        uint16_t port = 0;                // 0: any free port
        double idleTimeout = 30;          // seconds of silence before a client is dropped
        const Platform::IClock* clock = nullptr;  // null: real time
    };
    struct Received {
        uint32_t client;
        Platform::Realtime::OperationRequest request;
        bool reliable;
    };

    explicit FishServer(FishScenario scenario = {});
    FishServer(FishScenario scenario, Options options);
    ~FishServer();
    FishServer(const FishServer&) = delete;
    FishServer& operator=(const FishServer&) = delete;

    // Binds 127.0.0.1 and starts listening.
    bool Start(std::string* error = nullptr);
    uint16_t Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    const Platform::Realtime::PublicKey& ServerKey() const { return options_.key.Public(); }
    // Messages still waiting on their timing are forgotten with the old scenario.
    void SetScenario(FishScenario scenario) {
        scenario_ = std::move(scenario);
        auto onRelease = std::move(schedule_.onRelease);
        schedule_ = {};
        schedule_.onRelease = std::move(onRelease);
    }
    // Told of each held message's release (SendSchedule::onRelease): its code as the schedule
    // names it, and whether only the settling let it go.
    void OnRelease(std::function<void(const SendSchedule::Released&)> note) { schedule_.onRelease = std::move(note); }

    // Once a frame: accepts, answers, pushes timed messages, drops silent clients.
    void Service();

    // While silent the server does nothing at all, not even acknowledge datagrams: a server that
    // stopped answering.
    void SetSilent(bool silent) { silent_ = silent; }

    // Accepted clients, oldest first.
    std::vector<uint32_t> Clients() const;
    bool Push(uint32_t client, const Platform::Realtime::OperationResponse& response, bool reliable = true);
    bool PushEvent(uint32_t client, const Platform::Realtime::ServerEvent& event, bool reliable = true);
    // Closes a client's connection with that reason.
    void Kick(uint32_t client, Platform::Realtime::Link::DisconnectReason reason);
    // Sends bytes as they are on the client's link (for tests of hostile datagrams).
    bool SendRaw(uint32_t client, uint8_t channel, const std::vector<uint8_t>& bytes, bool reliable);
    // Seals bytes as a message frame, whatever they hold (for tests of malformed messages).
    bool SendRawMessage(uint32_t client, const std::vector<uint8_t>& bytes, bool reliable);

    const std::vector<Received>& ReceivedRequests() const { return received_; }
    // The scripted messages written (or dropped by their timing): when on the server's clock
    // (milliseconds), to which client, the code under key 200 (-1 without one), which copy.
    struct Sent {
        int64_t atMs = 0;
        uint32_t client = 0;
        int32_t code = -1;
        int copy = 1;
        bool dropped = false;
        bool operator==(const Sent&) const = default;
    };
    const std::vector<Sent>& SentMessages() const { return sent_; }
    // Lets go of every message held by its timing ("after"): due now, or at its own time if later.
    void Settle() { schedule_.ReleaseAll(NowMs()); }
    void ClearReceived() { received_.clear(); }
    // Connections refused or dropped for a protocol fault (handshake, authentication, framing).
    int ProtocolFaults() const { return protocolFaults_; }

private:
    enum class Stage { AwaitHello, AwaitConnect, Ready };
    struct TimerState {
        size_t index;
        Platform::Nanos due;
        int64_t starts = 0;  // the requests that could have started it
    };
    struct Client {
        uint32_t id = 0;
        _ENetPeer* peer = nullptr;
        Stage stage = Stage::AwaitHello;
        std::string application;  // the application it connected to
        std::unique_ptr<Platform::Realtime::SecureChannel> channel;
        Platform::Nanos lastReceived = 0;
        std::vector<TimerState> timers;
    };

    Platform::Nanos Now() const;
    void OnConnect(_ENetPeer* peer, uint32_t data);
    void OnReceive(Client& c, uint8_t channel, const uint8_t* data, size_t size);
    void OnRequest(Client& c, const Platform::Realtime::OperationRequest& request);
    void Accept(Client& c);
    // The client's timers that a request with `code` starts or stops.
    void StartStopTimers(Client& c, int32_t code);
    bool SendFrame(Client& c, Platform::Realtime::Link::FrameType type, const std::vector<uint8_t>& body,
                   bool reliable);
    // A scripted message by its timing: at once, or later from Service.
    void Script(Client& c, const ScenarioMessage& m, const Platform::Realtime::OperationRequest* answering);
    bool SendMessage(Client& c, const ScenarioMessage& m, const Platform::Realtime::OperationRequest* answering);
    // The message's bytes as sent now, its copies and placeholders filled.
    bool Encode(Client& c, const ScenarioMessage& m, const Platform::Realtime::OperationRequest* answering,
                std::vector<uint8_t>& body);
    int64_t NowMs() const { return Now() / 1'000'000; }
    void Drop(Client& c, Platform::Realtime::Link::DisconnectReason reason);
    Client* Find(uint32_t id);

    FishScenario scenario_;
    Options options_;
    Platform::RealClock realClock_;
    _ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    bool silent_ = false;
    uint32_t nextId_ = 1;
    std::map<uint32_t, Client> clients_;
    std::vector<Received> received_;
    std::vector<Sent> sent_;
    SendSchedule schedule_;
    int protocolFaults_ = 0;
    std::map<const ScenarioMessage*, int64_t> sendCounts_;  // for the "@N@" placeholder
    // Matches of the rules with "nth": by client, rule and counted value.
    std::map<std::tuple<uint32_t, const ScenarioRule*, std::string>, int64_t> ruleCounts_;
};

}  // namespace Sandbox
