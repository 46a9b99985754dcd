#pragma once
// The two ways the hub clients reach a server, both on the shared IoService and both with
// certificate verification for https/wss: one HTTP request on a connection of its own (negotiate,
// start, abort) and a WebSocket that carries text messages. Callbacks run on the main thread from
// the engine's pump; neither object calls back after Cancel/Abort. Time-outs are the owner's
// business (it keeps them on the engine clock and aborts).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/signalr/Url.h"

namespace Platform::SignalR {

class IoService;

using Headers = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    Url url;
    Headers headers;
    std::string body;
    std::string contentType;  // sent when not empty
};

struct HttpResponse {
    int status = 0;     // 0 when the request failed in transport
    std::string body;
    std::string error;  // transport failure, empty otherwise
};

class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    // The body limit keeps a hostile server from filling memory.
    static std::shared_ptr<HttpExchange> Start(IoService& io, HttpRequest request,
                                               std::function<void(HttpResponse)> done, size_t bodyLimit = 1 << 20);
    virtual void Cancel() = 0;
};

class WebSocketTransport {
public:
    struct Callbacks {
        std::function<void()> opened;
        std::function<void(std::string_view)> message;
        // Exactly once after Open unless aborted: `error` false for a close handshake (either
        // side's), true for a failure (also a failure to open, with the reason in `reason`).
        std::function<void(const std::string& reason, bool error)> closed;
    };

    virtual ~WebSocketTransport() = default;
    // Starts opening a WebSocket to `url` (ws or wss; http and https are taken as their socket
    // schemes). The callbacks never run inside Open.
    static std::shared_ptr<WebSocketTransport> Open(IoService& io, const Url& url, const Headers& headers,
                                                    Callbacks callbacks, size_t maxMessageBytes = 16 << 20);

    // Queues a text frame; `done` (may be empty) learns whether it was written.
    virtual void Send(std::string text, std::function<void(bool)> done) = 0;
    // Starts the close handshake; `closed` follows.
    virtual void Close() = 0;
    // Drops the connection at once; no callback runs afterwards.
    virtual void Abort() = 0;
};

// True when no header value could break the request (no CR, LF or NUL).
bool HeadersAreSafe(const Headers& headers);

// A peer in memory in place of the network, for tests of the hub clients on a manual clock:
// while one is installed, every request and WebSocket started goes to it instead of a socket.
// It keeps the transports' rules: its callbacks run from the IoService's pump, never inside the
// call that caused them. Main thread only.
class TransportOverride {
public:
    virtual ~TransportOverride() = default;
    virtual std::shared_ptr<HttpExchange> StartExchange(IoService& io, HttpRequest request,
                                                        std::function<void(HttpResponse)> done) = 0;
    virtual std::shared_ptr<WebSocketTransport> OpenWebSocket(IoService& io, const Url& url, const Headers& headers,
                                                              WebSocketTransport::Callbacks callbacks) = 0;

    // Serves the exchanges and sockets started from now on; none restores the network.
    static void Install(std::shared_ptr<TransportOverride> peer);
    static TransportOverride* Installed();
};

}  // namespace Platform::SignalR
