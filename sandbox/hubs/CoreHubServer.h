#pragma once
// CoreHubServer: a SignalR Core hub on loopback for tests and the demo, driven by a HubScenario.
// It answers POST <path>/negotiate (negotiate versions 0 and 1, WebSockets only), upgrades
// GET <path>?id=<token> (or without an id, for clients that skip negotiation), speaks the JSON hub
// protocol (handshake, invocations, completions, pings every 15 s, close messages) and records
// what the clients sent, so tests can assert it. Calls from the test thread are safe; the hub
// itself runs on its host's thread.

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/hubs/HubHost.h"
#include "sandbox/hubs/HubScenario.h"

namespace Sandbox {

struct CoreHubOptions {
    bool tls = false;
    std::string path = "/hub";
    bool answerPings = true;           // reply to each client ping with one of its own
    int keepAliveMs = 15000;           // the server's own pings
    std::optional<std::string> requiredToken;  // refuse (401) requests whose bearer differs
};

class CoreHubServer : private HubHost::Handler {
public:
    explicit CoreHubServer(HubScenario scenario, CoreHubOptions options = {});
    ~CoreHubServer() override;

    // http(s)://127.0.0.1:<port><path>
    std::string Url() const;
    uint16_t Port() const { return host_.Port(); }
    const std::string& CertificatePem() const { return host_.CertificatePem(); }

    struct Request {
        std::string method, path, query, authorization;
        bool upgrade = false;
    };
    struct Message {
        int connection = 0;  // 1 for the first client connection, and so on
        int type = 0;        // the hub protocol's message type
        std::string target;
        std::optional<std::string> invocationId;
        Json arguments;
    };
    std::vector<Request> Requests() const;
    std::vector<Message> Messages() const;
    // Invocations (type 1) with this target.
    std::vector<Message> Invocations(const std::string& target) const;
    int ConnectionsOpened() const;
    int OpenConnections() const;
    int HandshakesDone() const;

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

    HttpReply OnHttp(const HttpRequestInfo& request) override;
    std::optional<HttpReply> OnUpgrade(const HttpRequestInfo& request) override;
    void OnOpen(const std::shared_ptr<ServerSocket>& socket, const HttpRequestInfo& request) override;
    void OnMessage(const std::shared_ptr<ServerSocket>& socket, std::string_view text) override;
    void OnClosed(const std::shared_ptr<ServerSocket>& socket) override;

    void Record(const HttpRequestInfo& request, bool upgrade);
    bool Authorized(const HttpRequestInfo& request) const;
    void OnRecord(Connection& c, std::string_view record);
    void OnInvocation(Connection& c, const Json& message);
    void SendTo(Connection& c, const Json& message);
    void PushAfter(uint64_t connectionId, const HubPush& push);
    void CloseAfter(uint64_t connectionId, const HubClose& close);
    void KeepAlive(uint64_t connectionId);
    Connection* Find(uint64_t id);

    HubHost host_;
    HubScenario scenario_;
    CoreHubOptions options_;

    // Host thread only.
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<std::string> tokens_;
    bool muted_ = false;

    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::vector<Message> messages_;
    int opened_ = 0, open_ = 0, handshakes_ = 0;
};

}  // namespace Sandbox
