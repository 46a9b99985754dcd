#pragma once
// ClassicHubServer: a classic SignalR (protocol 1.5) hub on loopback for tests and the demo,
// driven by a HubScenario. It serves <path>/negotiate, /connect and /reconnect (WebSockets),
// /start, /abort and /ping, sends the "initialised" message, keep-alives and persistent responses
// with message cursors, answers hub calls by the scenario and records what the clients sent.
// Calls from the test thread are safe; the hub itself runs on its host's thread.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/hubs/HubHost.h"
#include "sandbox/hubs/HubScenario.h"
#include "sandbox/hubs/TimedSender.h"

namespace Sandbox {

struct ClassicHubOptions {
    bool tls = false;
    std::string path = "/signalr";
    std::optional<double> keepAliveTimeout = 20;  // announced to clients, seconds
    double disconnectTimeout = 30;
    double transportConnectTimeout = 5;
    int keepAliveMs = 10000;  // the server's "{}" keep-alives
    // Raises a mark of the HTTP sandbox for the scenario messages that set one (HttpMarkRaiser).
    std::function<void(const std::string& mark)> raiseMark;
};

class ClassicHubServer : private HubHost::Handler {
public:
    explicit ClassicHubServer(HubScenario scenario, ClassicHubOptions options = {});
    ~ClassicHubServer() override;

    // http(s)://127.0.0.1:<port><path>
    std::string Url() const;
    // "127.0.0.1:<port>" followed by the path without "/signalr", as the hub bases are configured.
    std::string HostAndPath() const;
    uint16_t Port() const { return host_.Port(); }
    const std::string& CertificatePem() const { return host_.CertificatePem(); }

    struct Message {
        int connection = 0;  // 1 for the first negotiated connection, and so on
        std::string hub, method, id;
        Json arguments;
    };
    std::vector<HttpRequestInfo> Requests() const;
    // Requests whose path ends with "/<endpoint>" (negotiate, connect, start, reconnect, abort).
    std::vector<HttpRequestInfo> Requests(const std::string& endpoint) const;
    std::vector<Message> Messages() const;
    int OpenSockets() const;

    // The scenario messages that went by a timing rule (delayed, twice, held, dropped): when, to
    // which connection (its socket's id for Core hubs, its number for classic ones), which copy.
    std::vector<SendSchedule::Sent> TimedMessages() const { return sender_.Timed(); }
    // Lets go of every message held by a timing rule ("after"), from any thread.
    void Settle() { sender_.Settle(); }

    // Cues from the test.
    void Push(const std::string& method, Json arguments);
    // Sends plain data that is not a hub invocation.
    void PushRaw(Json data);
    // Cuts every transport but keeps the connections, so clients reconnect.
    void DropAll();
    // Tells every client to disconnect ("D": 1) and forgets the connections.
    void DisconnectAll();

private:
    struct Connection;

    HttpReply OnHttp(const HttpRequestInfo& request) override;
    std::optional<HttpReply> OnUpgrade(const HttpRequestInfo& request) override;
    void OnOpen(const std::shared_ptr<ServerSocket>& socket, const HttpRequestInfo& request) override;
    void OnMessage(const std::shared_ptr<ServerSocket>& socket, std::string_view text) override;
    void OnClosed(const std::shared_ptr<ServerSocket>& socket) override;

    void Record(const HttpRequestInfo& request);
    Connection* ByToken(const std::string& token);
    Connection* BySocket(uint64_t socketId);
    void SendPush(Connection& c, const std::string& hub, const std::string& method, const Json& arguments);
    void PushAfter(const std::string& token, const std::string& hub, const HubPush& push);
    void KeepAlive(uint64_t socketId);
    std::string PushHub(const Connection& c) const;

    HubHost host_;
    HubScenario scenario_;
    ClassicHubOptions options_;

    // Host thread only.
    TimedSender sender_;
    std::map<std::string, std::unique_ptr<Connection>> connections_;  // by token
    int nextIndex_ = 1;

    mutable std::mutex mutex_;
    std::vector<HttpRequestInfo> requests_;
    std::vector<Message> messages_;
    int openSockets_ = 0;
};

}  // namespace Sandbox
