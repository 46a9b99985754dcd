#pragma once
// BSignalRCore: the base component of every hub client that speaks SignalR Core (chat, mini
// games, card and casino tables, slots). It owns one hub connection, opens it with the JSON hub
// protocol and the player's bearer token as it is at that moment, lets the derived hub register
// its server-to-client methods with typed arguments (ClientListener), offers fire-and-forget and
// typed-result calls, and turns the connection's connected, closed and error events into virtual
// operations that the derived hubs extend. There is no reconnection of its own: a closed
// connection stays closed until Init is called again.
//
// One connection at a time: Init does nothing while a connection is connected or still being
// opened (a second one would deliver every push twice). Reset closes the connection on purpose:
// it is forgotten at once, IsInit drops at once, and its later closed event reaches nobody, so a
// derived hub never mistakes it for a lost game; Init afterwards connects anew.
//
// Calls made while not connected are not sent (the log line "Hub error: " and the method name);
// nothing is queued or retried and the callback never runs, but Call returns false so the caller
// can tell the player. A server error on a call runs no callback. Main thread only: events,
// handlers and completions arrive from the engine's pump.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/hubs/HubRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"
#include "platform/signalr/HubConnection.h"

class BSignalRCore : public Platform::Component {
public:
    using HubConnection = Platform::SignalR::HubConnection;

    // The callback type of the five-argument handlers.
    template <class T1, class T2, class T3, class T4, class T5>
    using Action = std::function<void(T1, T2, T3, T4, T5)>;

    // The callback of Call: a bool for calls without a result, else the result type.
    template <class T>
    struct CallCallbackOf {
        using type = std::function<void(T)>;
    };
    template <class T>
    using CallCallback = typename CallCallbackOf<T>::type;

    // True from the connection's connected event until it closes, fails or is reset.
    bool IsInit = false;
    // The current connection; none before Init and after Reset.
    std::unique_ptr<HubConnection> _hub;

    // Opens a connection to the full hub address (see the class comment for when it does not).
    virtual void Init(const std::string& hubUrl);
    // Where a derived hub registers its server-to-client methods with On; Init calls it after
    // wiring the events and before connecting. Empty here.
    virtual void ClientListener() {}
    virtual void OnConnected(HubConnection& connection);
    virtual void OnClosed(HubConnection& connection);
    // Logs the error and runs the close handling (OnClosed), so a failure looks like a close.
    virtual void OnError(HubConnection& connection, const std::string& error);
    virtual void Reset();

    // A connection exists and is being opened.
    bool IsConnecting() const;

    // Calls hub method `methodName` with `args` (each written by the JSON mapper). Call<void>
    // (the default) runs `callback` with true once the server completed the call without an
    // error; Call<T> runs it with the result converted to T. Without a callback a void call is
    // sent without waiting for a completion. False when nothing was sent (not connected, or the
    // arguments cannot be written).
    template <class T = void, class... A>
    bool Call(std::string_view methodName, std::type_identity_t<CallCallback<T>> callback, const A&... args);

    // Registers a server-to-client method. Without type arguments the callback runs whatever
    // arguments arrive; with them each argument is converted in order (a null record, list or
    // text given as std::optional arrives absent). A delivery whose arguments do not convert, or
    // whose callback throws, is logged and dropped. Nothing happens while there is no connection.
    template <class... A>
    void On(std::string_view methodName, std::type_identity_t<std::function<void(A...)>> callback);

    // The bearer token of the app core's connector as it is now; empty when there is none.
    static std::string CurrentToken();

    std::string Describe() const override;
    std::string TypeName() const override { return "BSignalRCore"; }

protected:
    void OnDestroy() override;

private:
    static bool IsConnected(const HubConnection* hub);
    // Keeps a connection that is no longer the current one until it has finished closing.
    void Retire(std::unique_ptr<HubConnection> hub);
    void ReleaseClosed();

    std::vector<std::unique_ptr<HubConnection>> retired_;
};

template <>
struct BSignalRCore::CallCallbackOf<void> {
    using type = std::function<void(bool)>;
};

template <class T, class... A>
bool BSignalRCore::Call(std::string_view methodName, std::type_identity_t<CallCallback<T>> callback,
                        const A&... args) {
    if (!IsConnected(_hub.get())) {
        Platform::Log::Warning("Hub error: " + std::string(methodName));
        return false;
    }
    Platform::SignalR::Json arguments;
    try {
        arguments = Platform::SignalR::Arguments(args...);
    } catch (const std::exception& e) {
        Platform::Log::Error("hub call '" + std::string(methodName) + "': the arguments cannot be written: " + e.what());
        return false;
    }
    if constexpr (std::is_void_v<T>) {
        if (!callback) {
            _hub->Send(methodName, std::move(arguments));
            return true;
        }
        _hub->Invoke(methodName, std::move(arguments),
                     [callback = std::move(callback)](const Platform::SignalR::InvocationResult& r) {
                         if (r.ok) callback(true);
                     });
    } else {
        _hub->Invoke<T>(methodName, std::move(arguments), [callback = std::move(callback)](T value) {
            if (callback) callback(std::move(value));
        });
    }
    return true;
}

template <class... A>
void BSignalRCore::On(std::string_view methodName, std::type_identity_t<std::function<void(A...)>> callback) {
    if (!_hub) return;
    try {
        if constexpr (sizeof...(A) == 0) {
            _hub->OnArguments(methodName, [callback = std::move(callback)](const Platform::SignalR::Json&) {
                if (callback) callback();
            });
        } else {
            _hub->On<A...>(methodName, std::move(callback));
        }
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string(e.what()));
    }
}
