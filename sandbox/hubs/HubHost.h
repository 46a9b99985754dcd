#pragma once
// HubHost: the HTTP and WebSocket listener under the sandbox hubs. It listens on 127.0.0.1 on an
// ephemeral port (plain or TLS with a fresh test certificate), runs on a thread of its own, reads
// HTTP requests and hands them to its handler, and upgrades the requests the handler accepts to
// WebSockets. Every handler call runs on the host's thread; other threads reach it with Post.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace boost::asio {
class io_context;
}

namespace Sandbox {

struct HttpRequestInfo {
    std::string method;
    std::string target;  // path and query as sent
    std::string path;
    std::string query;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    std::string Header(const std::string& lowerName) const;
    // The percent-decoded value of a query parameter, or empty.
    std::string QueryValue(std::string_view name) const;
    bool HasQuery(std::string_view name) const;
};

struct HttpReply {
    int status = 200;
    std::string contentType = "application/json; charset=UTF-8";
    std::string body;
};

// One accepted WebSocket. Its methods may be called from the host's thread only.
class ServerSocket {
public:
    virtual ~ServerSocket() = default;
    virtual void Send(std::string text) = 0;
    // Sends what is queued, then the close handshake.
    virtual void Close(std::string reason) = 0;
    // Cuts the TCP connection without a close handshake.
    virtual void Drop() = 0;
    uint64_t Id() const { return id_; }

protected:
    uint64_t id_ = 0;
};

class HubHost {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual HttpReply OnHttp(const HttpRequestInfo& request) = 0;
        // The same, for a reply that may come later: `done` is called once, from any thread.
        // By default the reply of OnHttp at once.
        virtual void OnHttpLater(const HttpRequestInfo& request, std::function<void(HttpReply)> done) {
            done(OnHttp(request));
        }
        // Nothing to accept the upgrade, or the reply that refuses it.
        virtual std::optional<HttpReply> OnUpgrade(const HttpRequestInfo& request) = 0;
        virtual void OnOpen(const std::shared_ptr<ServerSocket>& socket, const HttpRequestInfo& request) = 0;
        virtual void OnMessage(const std::shared_ptr<ServerSocket>& socket, std::string_view text) = 0;
        virtual void OnClosed(const std::shared_ptr<ServerSocket>& socket) = 0;
    };

    HubHost(Handler& handler, bool tls);
    ~HubHost();
    HubHost(const HubHost&) = delete;
    HubHost& operator=(const HubHost&) = delete;

    uint16_t Port() const { return port_; }
    bool Tls() const { return tls_; }
    // The certificate clients must trust to reach a TLS host.
    const std::string& CertificatePem() const { return certificatePem_; }

    // Runs `fn` on the host's thread, now or after `delayMs`.
    void Post(std::function<void()> fn, int delayMs = 0);
    // Stops the thread; no handler call happens afterwards. Idempotent.
    void Stop();

private:
    struct State;
    Handler& handler_;
    bool tls_;
    std::string certificatePem_;
    uint16_t port_ = 0;
    std::unique_ptr<State> state_;
    std::thread thread_;
};

}  // namespace Sandbox
