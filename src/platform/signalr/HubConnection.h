#pragma once
// HubConnection: a SignalR Core client over a WebSocket with the JSON hub protocol.
//
// Start negotiates (POST to the hub address + "/negotiate?negotiateVersion=1"), opens the
// WebSocket with the connection token the server gave (or the hub address itself when negotiation
// is skipped), and shakes hands. Every request carries "Authorization: Bearer " and the token given
// in the options. While connected it pings after 15 s without sending and closes when the server
// has sent nothing for 30 s. There is no automatic reconnection: a closed connection stays closed
// until Start is called again.
//
// Everything runs on the main thread: events, handlers and completions come from the engine's pump
// of the shared IoService, never from inside the call that caused them. Exactly one of Closed or
// Error ends each Start: Error when the connection could not be opened, Closed (with a reason, empty
// for a normal close) when an open or opening connection ends. A handler that throws, or whose
// arguments do not convert, ends that one delivery (logged); the connection carries on. Destroying
// the HubConnection drops the connection at once and silences every callback.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Log.h"
#include "platform/signalr/JsonConvert.h"

namespace Platform::SignalR {

class IoService;
class HubConnectionCore;

enum class HubConnectionState { Disconnected, Connecting, Connected, Disconnecting };
const char* HubConnectionStateName(HubConnectionState state);

struct HubConnectionOptions {
    std::string accessToken;  // sent as "Authorization: Bearer <token>"; empty sends "Bearer "
    bool skipNegotiation = false;
    double keepAliveInterval = 15;  // seconds without sending before a ping
    double serverTimeout = 30;      // seconds without receiving before the connection is closed
    double connectTimeout = 30;     // seconds for negotiation, WebSocket and handshake together
    double closeTimeout = 5;        // seconds Stop waits for the close handshake
    size_t maxMessageBytes = 16 << 20;
    std::shared_ptr<IoService> io;  // default: the shared service of the current engine
};

struct InvocationResult {
    bool ok = false;
    Json result;        // the method's return value (null for none) when ok
    std::string error;  // the server's error, or why the call failed here, when not ok
};

class HubConnection {
public:
    explicit HubConnection(std::string url, HubConnectionOptions options = {});
    ~HubConnection();
    HubConnection(const HubConnection&) = delete;
    HubConnection& operator=(const HubConnection&) = delete;

    void Start();
    // Closes an open connection (Closed follows once the server has answered the close) or
    // abandons an opening one (Closed follows on the next pump).
    void Stop();
    HubConnectionState State() const;
    const std::string& Address() const;

    Event<>& Connected();
    Event<const std::string&>& Closed();  // the reason; empty for a normal close
    Event<const std::string&>& Error();   // why the connection could not be opened

    // Server-to-client methods, matched by name without regard to letter case. Several handlers
    // may share a method; they run in registration order.
    using ArgumentsHandler = std::function<void(const Json& arguments)>;
    SubscriptionId OnArguments(std::string_view method, ArgumentsHandler handler);
    // Typed positional arguments: On<int32_t, std::optional<Room>>("roomData", ...). Fewer
    // arguments than declared is a conversion error; extra ones are ignored.
    template <class... A>
    SubscriptionId On(std::string_view method, std::type_identity_t<std::function<void(A...)>> handler) {
        return OnDelivery(method, [h = std::move(handler)](const Json& args, const std::vector<std::string>& texts) {
            auto values = ConvertArguments<std::remove_cvref_t<A>...>(args, MissingArguments::Refuse, &texts);
            std::apply(h, std::move(values));
        });
    }
    void Off(std::string_view method);
    void Remove(SubscriptionId handler);

    // A call without a reply (no invocation id). `onSent` learns whether it was written.
    void Send(std::string_view method, Json arguments, std::function<void(bool sent)> onSent = {});
    // A call whose completion is awaited; `onCompleted` runs once with the result or the error
    // (also when the connection closes before the server answered).
    void Invoke(std::string_view method, Json arguments, std::function<void(const InvocationResult&)> onCompleted);
    // The same with the result converted to T; a conversion failure goes to `onError`.
    template <class T>
    void Invoke(std::string_view method, Json arguments, std::type_identity_t<std::function<void(T)>> onResult,
                std::function<void(const std::string&)> onError = {}) {
        Invoke(method, std::move(arguments),
               [m = std::string(method), onResult = std::move(onResult), onError = std::move(onError)](
                   const InvocationResult& r) {
                   if (!r.ok) {
                       if (onError) onError(r.error);
                       return;
                   }
                   std::optional<std::remove_cvref_t<T>> value;
                   try {
                       value.emplace(FromJson<std::remove_cvref_t<T>>(r.result));
                   } catch (const ConversionError& e) {
                       Log::Error("hub method '" + m + "': the result does not convert: " + e.what());
                       if (onError) onError(std::string("the result does not convert: ") + e.what());
                       return;
                   }
                   if (onResult) onResult(std::move(*value));
               });
    }

private:
    // A delivery with the text of each argument as received (empty when not available).
    using DeliveryHandler = std::function<void(const Json& arguments, const std::vector<std::string>& texts)>;
    SubscriptionId OnDelivery(std::string_view method, DeliveryHandler handler);

    std::shared_ptr<IoService> io_;
    std::shared_ptr<HubConnectionCore> core_;
};

}  // namespace Platform::SignalR
