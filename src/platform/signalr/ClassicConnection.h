#pragma once
// ClassicConnection: a classic SignalR client (protocol 1.5) over the WebSocket transport. The
// address ends in "/signalr"; the connection carries the hub proxies made before Start.
//
// Start negotiates, connects the WebSocket, waits for the server's "initialised" message and
// confirms with "start"; then the connection is Connected. When the transport drops while
// connected (or the server's keep-alive stops for longer than the time-out it announced), the
// client reconnects by itself: Reconnecting, then attempts every 2 s on the "reconnect" address
// with the last message cursor, until one opens (Reconnected) or the server's disconnect time-out
// runs out (Error, then Closed). The connection sends no authentication of its own.
//
// States and their values: Initial 0, Authenticating 1, Negotiating 2, Connecting 3, Connected 4,
// Reconnecting 5, Closed 6. Every change raises StateChanged(old, new) before the event it leads
// to. Everything runs on the main thread from the engine's pump; time-outs run on the engine's
// unscaled clock. Destroying the ClassicConnection drops it at once and silences its callbacks.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/core/Event.h"
#include "platform/signalr/ClassicHubProxy.h"
#include "platform/signalr/JsonConvert.h"

namespace Platform::SignalR {

class IoService;

enum class ClassicConnectionState {
    Initial = 0,
    Authenticating = 1,
    Negotiating = 2,
    Connecting = 3,
    Connected = 4,
    Reconnecting = 5,
    Closed = 6,
};
const char* ClassicConnectionStateName(ClassicConnectionState state);

struct ClassicConnectionOptions {
    double connectTimeout = 30;  // seconds for negotiate, connect and start together
    double reconnectDelay = 2;   // seconds before each reconnection attempt
    size_t maxMessageBytes = 16 << 20;
    std::shared_ptr<IoService> io;  // default: the shared service of the current engine
};

class ClassicConnection {
public:
    explicit ClassicConnection(std::string url, ClassicConnectionOptions options = {});
    ~ClassicConnection();
    ClassicConnection(const ClassicConnection&) = delete;
    ClassicConnection& operator=(const ClassicConnection&) = delete;

    // The proxy of hub `name` (the same one for the same name); make proxies before Start.
    ClassicHubProxy& CreateHubProxy(std::string_view name);

    void Start();
    // Closes the connection (Closed follows on the next pump) and tells the server.
    void Stop();
    ClassicConnectionState State() const;
    const std::string& Address() const;

    Event<>& Connected();
    Event<>& Closed();
    Event<const std::string&>& Error();
    Event<>& Reconnecting();
    Event<>& Reconnected();
    Event<ClassicConnectionState, ClassicConnectionState>& StateChanged();  // old, new
    Event<const Json&>& NonHubMessage();

private:
    std::shared_ptr<IoService> io_;
    std::shared_ptr<ClassicConnectionCore> core_;
};

}  // namespace Platform::SignalR
