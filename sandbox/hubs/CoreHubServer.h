#pragma once
// CoreHubServer: SignalR Core hubs on loopback for tests and the demo, one HubScenario per hub
// path, all on one port (a game portal's card, casino and chat hubs side by side). For each path
// it answers POST <path>/negotiate (negotiate versions 0 and 1, WebSockets only), upgrades
// GET <path>?id=<token> (or without an id, for clients that skip negotiation), speaks the JSON hub
// protocol (handshake, invocations, completions, pings every 15 s, close messages) and records
// what the clients sent, so tests can assert it. Calls from the test thread are safe; the hub
// itself runs on its host's thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <atomic>
#include <utility>
#include <vector>

#include "sandbox/hubs/HubHost.h"
#include "sandbox/hubs/HubScenario.h"
#include "sandbox/hubs/TimedSender.h"

namespace Sandbox {

struct CoreHubOptions {
    bool tls = false;
    std::string path = "/hub";  // the hub of the one-scenario constructor
    bool answerPings = true;           // reply to each client ping with one of its own
    int keepAliveMs = 15000;           // the server's own pings
    std::optional<std::string> requiredToken;  // refuse (401) requests whose bearer differs
    // Refuse (401) requests whose bearer token this does not accept (checked after requiredToken).
    std::function<bool(const std::string& token)> tokenCheck;
    // An HTTP server ("http://127.0.0.1:<port>", the demo's sandbox) that answers every request
    // outside the hubs: the portal asks the slot servers' REST operations at the hubs' address.
    std::string restFallback;
    // Raises a mark of the HTTP sandbox for the scenario messages that set one ("sets"); see
    // HttpMarkRaiser. None: such marks are not raised.
    std::function<void(const std::string& mark)> raiseMark;
    // Keeps a scenario rule's or push's "books" (an account's balance changes) on the HTTP
    // sandbox; see HttpBooksKeeper. None: the books are not kept.
    std::function<void(const Json& books)> keepBooks;
    // Told of every scenario message a hub makes, before its timing rule: the hub's path, whether
    // it is a call's answer (else a push) and the method or the push target. Host thread.
    std::function<void(const std::string& path, bool answer, const std::string& name)> noteMessage;
    // Told of each message held by its timing ("after") as it is let go: its name (as "after"
    // names it) and whether only the settling let it go. Host thread.
    std::function<void(const std::string& name, bool atSettle)> noteRelease;
};

// One hub of a CoreHubServer: its path and what it does.
struct CoreHubRoute {
    std::string path;
    HubScenario scenario;
};

class CoreHubServer : private HubHost::Handler {
public:
    explicit CoreHubServer(HubScenario scenario, CoreHubOptions options = {});
    // Several hubs at their own paths (options.path is not used).
    CoreHubServer(std::vector<CoreHubRoute> routes, CoreHubOptions options);
    ~CoreHubServer() override;

    // http(s)://127.0.0.1:<port><path> of the first hub, or of the hub at `path`.
    std::string Url() const;
    std::string Url(const std::string& path) const;
    // http(s)://127.0.0.1:<port>
    std::string BaseUrl() const;
    std::vector<std::string> Paths() const;
    uint16_t Port() const { return host_.Port(); }
    const std::string& CertificatePem() const { return host_.CertificatePem(); }

    struct Request {
        std::string method, path, query, authorization;
        bool upgrade = false;
    };
    struct Message {
        int connection = 0;  // 1 for the first client connection, and so on
        std::string path;    // the hub it was sent to
        int type = 0;        // the hub protocol's message type
        std::string target;
        std::optional<std::string> invocationId;
        Json arguments;
    };
    std::vector<Request> Requests() const;
    std::vector<Message> Messages() const;
    // Invocations (type 1) with this target, on every hub or on the hub at `path`.
    std::vector<Message> Invocations(const std::string& target) const;
    std::vector<Message> Invocations(const std::string& target, const std::string& path) const;
    int ConnectionsOpened() const;
    int OpenConnections() const;
    int HandshakesDone() const;

    // The scenario messages that went by a timing rule (delayed, twice, held, dropped): when, to
    // which connection (its socket's id for Core hubs, its number for classic ones), which copy.
    std::vector<SendSchedule::Sent> TimedMessages() const { return sender_.Timed(); }
    // Lets go of every message held by a timing rule ("after"), from any thread.
    void Settle() { sender_.Settle(); }

    // Cues from the test.
    void Push(const std::string& target, Json arguments);
    // Sends `frame` as it stands (records with their separators, or anything else) to every client.
    void SendRaw(std::string frame);
    void CloseAll(std::optional<std::string> error = std::nullopt);
    void DropAll();
    // A muted hub sends nothing at all (no replies, pings or pushes) but keeps its sockets.
    void SetMuted(bool muted);

private:
    struct Connection;
    struct Call;

    HttpReply OnHttp(const HttpRequestInfo& request) override;
    // Requests for the REST server are passed on from a thread of their own, so that an answer the
    // HTTP sandbox holds (until a hub message) never stops the hub.
    void OnHttpLater(const HttpRequestInfo& request, std::function<void(HttpReply)> done) override;
    std::optional<HttpReply> OnUpgrade(const HttpRequestInfo& request) override;
    void OnOpen(const std::shared_ptr<ServerSocket>& socket, const HttpRequestInfo& request) override;
    void OnMessage(const std::shared_ptr<ServerSocket>& socket, std::string_view text) override;
    void OnClosed(const std::shared_ptr<ServerSocket>& socket) override;

    void Record(const HttpRequestInfo& request, bool upgrade);
    bool Authorized(const HttpRequestInfo& request) const;
    void OnRecord(Connection& c, std::string_view record);
    void OnMessageRecord(Connection& c, std::string_view record);
    void OnCall(Connection& c, const Call& call);
    void SendTo(Connection& c, const Json& message);
    void SendText(Connection& c, std::string text);
    // Reads the records kept since the last look into `messages_` (mutex_ held).
    void ReadRecorded() const;
    void PushAfter(uint64_t connectionId, const HubPush& push);
    void CloseAfter(uint64_t connectionId, const HubClose& close);
    // Round `round` of a rule's loop on a connection, which schedules the next round.
    void LoopRound(uint64_t connectionId, const HubRule* rule, int64_t round);
    void KeepAlive(uint64_t connectionId);
    Connection* Find(uint64_t id);
    // The hub whose path is `path`, or none.
    const CoreHubRoute* RouteAt(const std::string& path) const;

    HubHost host_;
    std::vector<CoreHubRoute> routes_;
    CoreHubOptions options_;

    // Host thread only.
    TimedSender sender_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<std::pair<std::string, std::string>> tokens_;  // connection token, hub path
    bool muted_ = false;

    std::mutex forwardLock_;
    // The threads passing requests on, each with its "finished" flag: the finished ones are joined
    // when the next starts, the rest by the destructor.
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> forwards_;

    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    // What clients sent is kept as text and read into messages only when a test asks: a burst of
    // calls then costs the hub a copy a record instead of a parse and a tree. The records go into
    // blocks that never move, each record after a header (connection, hub, size), so keeping them
    // costs no copies of what was kept before.
    mutable std::vector<std::string> recorded_;
    mutable std::vector<Message> messages_;
    int opened_ = 0, open_ = 0, handshakes_ = 0;
};

}  // namespace Sandbox
