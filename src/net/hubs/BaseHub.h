#pragma once
// BaseHub: the base of the hub clients that speak classic SignalR (the legacy slot hub and the
// Oan Tu Ti hub). InitClient builds the address ("https://" or "http://", the configured host and
// path, "/signalr"), opens a connection that carries this one hub, routes the connection's events
// to virtual operations, and turns the servers' common notifications "message" and "buyManual"
// into a MessageObj handed to OnMessageServer. The classic client reconnects by itself; the base
// only logs the reconnect events, and the derived hubs report them to the app core.
//
// One connection at a time: a repeated InitClient closes the previous connection first, so no
// push arrives twice. Calls made while not connected are dropped without a word. Typed handlers
// convert each argument with the portal's JSON mapper; handlers of one or two arguments read a
// missing argument as zero or absent, handlers of three to five refuse a message that carries
// fewer. A refused or unconvertible message, or a handler that throws, is logged and dropped.
//
// Not an engine component: the object that owns a BaseHub owns its connection (destroying it
// drops the connection and silences every callback). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "net/hubs/HubRecords.h"
#include "net/hubs/MessageObj.h"
#include "platform/engine/core/Log.h"
#include "platform/signalr/ClassicConnection.h"

// True when the first of the types is a callable taking an error text (the failure callback of
// BaseHub::Call rather than a hub argument).
template <class... A>
constexpr bool StartsWithErrorCallback = false;
template <class F, class... R>
constexpr bool StartsWithErrorCallback<F, R...> = std::is_invocable_v<const F&, const std::string&>;

class BaseHub {
public:
    using ClassicConnection = Platform::SignalR::ClassicConnection;
    using ConnectionState = Platform::SignalR::ClassicConnectionState;
    using Json = Platform::SignalR::Json;
    using ResultCallback = std::function<void(const Json& result)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    explicit BaseHub(std::string hubName);
    virtual ~BaseHub();
    BaseHub(const BaseHub&) = delete;
    BaseHub& operator=(const BaseHub&) = delete;

    // The proxy's hub name (given at construction).
    const std::string& ProxyName() const { return proxyName_; }

    std::string HubName;
    // The full connection address built by InitClient.
    std::string HubUrl;
    // True from the connected event until the connection closes or Reset.
    bool IsInit = false;
    // "https://" rather than "http://"; the deployment's hubs are secure.
    bool IsUseSsl = true;
    // The current connection; none before InitClient and after its closed event.
    std::unique_ptr<ClassicConnection> _connection;

    // Where a derived hub starts its connection. Empty here.
    virtual void Init() {}
    // Opens the connection to `hubUrl` (host and path without scheme) carrying this hub as
    // `hubName`, then registers the common notifications.
    void InitClient(const std::string& hubName, const std::string& hubUrl);
    // IsInit := false at once; closes the connection (its closed event then drops it).
    void Reset();

    // Registers a server push. Without type arguments the callback runs whatever arrives.
    template <class... A>
    void On(std::string_view method, std::type_identity_t<std::function<void(A...)>> callback);

    // Calls a hub method when ready; otherwise nothing happens.
    template <class... A>
        requires(!StartsWithErrorCallback<A...>)
    void Call(std::string_view method, ResultCallback onResult, const A&... args) {
        CallWith(method, std::move(onResult), {}, Platform::SignalR::Arguments(args...));
    }
    template <class... A>
    void Call(std::string_view method, ResultCallback onResult, ErrorCallback onError, const A&... args) {
        CallWith(method, std::move(onResult), std::move(onError), Platform::SignalR::Arguments(args...));
    }

    // IsInit, a connection, and that connection connected.
    bool IsHubReady() const;

    // A result value as T: null gives T's zero or absent value. Throws
    // Platform::SignalR::ConversionError for a value that is not a T.
    template <class T>
    static T ConvertReturn(const Json& obj) {
        if (obj.is_null()) return T{};
        return Platform::SignalR::FromJson<T>(obj);
    }

    // Shows a notification; `timeOut` in seconds. Empty here.
    virtual void OnMessageServer(const MessageObj& messageObj, int32_t timeOut);
    // Runs once the connection is up. Empty here.
    virtual void InitDone() {}
    virtual void OnNonHubMessage(const Json& data);
    virtual void OnStateChanged(ConnectionState oldState, ConnectionState newState);
    virtual void OnReconnected();
    virtual void OnReconnecting();
    virtual void OnError(const std::string& err);
    virtual void OnClosed();
    virtual void OnConnected();

    // A push argument as a notification: a JSON text becomes free text (code 9999), anything else
    // is read as MessageObj; none for null or an unreadable value (`error` says why).
    static std::optional<MessageObj> ReadMessage(const Json& argument, std::string* error = nullptr);

private:
    void OnCommonHubMessage();
    void CallWith(std::string_view method, ResultCallback onResult, ErrorCallback onError, Json arguments);
    void RegisterArguments(std::string_view method, std::function<void(const Json&)> handler);
    template <class... A>
    static void Dispatch(const std::string& method, const Json& arguments, const std::function<void(A...)>& callback);

    std::string proxyName_;
    Platform::SignalR::ClassicHubProxy* proxy_ = nullptr;
    // The connection that closed or was replaced last, kept until the next one is retired so that
    // no connection is freed while it raises an event.
    std::unique_ptr<ClassicConnection> retired_;
};

template <class... A>
void BaseHub::Dispatch(const std::string& method, const Json& arguments, const std::function<void(A...)>& callback) {
    constexpr size_t n = sizeof...(A);
    const size_t given = arguments.is_array() ? arguments.size() : 0;
    if (n >= 3 && given < n) {
        Platform::Log::Error(method + " ArgumentNullException");
        return;
    }
    try {
        // A position the message does not hold is the type's zero or absent value.
        auto convert = [&]<class T>(size_t i, std::type_identity<T>) -> T {
            if (i >= given) return T{};
            try {
                return Platform::SignalR::FromJson<T>(arguments[i]);
            } catch (const Platform::SignalR::ConversionError& e) {
                throw Platform::SignalR::ConversionError("argument " + std::to_string(i) + ": " + e.what());
            }
        };
        [&]<size_t... I>(std::index_sequence<I...>) {
            std::tuple<std::remove_cvref_t<A>...> values{
                convert(I, std::type_identity<std::remove_cvref_t<A>>{})...};
            std::apply(callback, std::move(values));
        }(std::index_sequence_for<A...>{});
    } catch (const std::exception& e) {
        Platform::Log::Error(method + ": " + e.what());
    }
}

template <class... A>
void BaseHub::On(std::string_view method, std::type_identity_t<std::function<void(A...)>> callback) {
    if (!callback) return;
    if constexpr (sizeof...(A) == 0) {
        RegisterArguments(method, [callback = std::move(callback), name = std::string(method)](const Json&) {
            try {
                callback();
            } catch (const std::exception& e) {
                Platform::Log::Error(name + ": " + e.what());
            }
        });
    } else {
        RegisterArguments(method, [callback = std::move(callback), name = std::string(method)](const Json& args) {
            Dispatch<A...>(name, args, callback);
        });
    }
}
