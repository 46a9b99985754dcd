#pragma once
// ClassicHubProxy: one hub of a classic SignalR connection, by name. It carries the handlers of the
// methods the server pushes on this hub and makes the calls to it. A proxy is made by
// ClassicConnection::CreateHubProxy and lives as long as its connection.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Event.h"
#include "platform/signalr/JsonConvert.h"

namespace Platform::SignalR {

class ClassicConnectionCore;

class ClassicHubProxy {
public:
    ClassicHubProxy(ClassicConnectionCore& connection, std::string name);
    ClassicHubProxy(const ClassicHubProxy&) = delete;
    ClassicHubProxy& operator=(const ClassicHubProxy&) = delete;

    const std::string& Name() const { return name_; }

    // Server pushes, matched by method name without regard to letter case; several handlers may
    // share a method and run in registration order. A handler that throws is logged and ends
    // only its own delivery.
    using ArgumentsHandler = std::function<void(const Json& arguments)>;
    SubscriptionId OnArguments(std::string_view method, ArgumentsHandler handler);
    // Typed positional arguments; a position the message lacks converts from null (zero, empty
    // or absent).
    template <class... A>
    SubscriptionId On(std::string_view method, std::type_identity_t<std::function<void(A...)>> handler) {
        return OnArguments(method, [h = std::move(handler)](const Json& args) {
            auto values = ConvertArguments<std::remove_cvref_t<A>...>(args, MissingArguments::AsNull);
            std::apply(h, std::move(values));
        });
    }
    void Off(std::string_view method);

    // Calls a hub method. Exactly one callback runs: `onResult` with the return value (null for
    // none) or `onError` with the server's error or why the call failed here (not connected,
    // connection lost before the answer).
    void Call(std::string_view method, Json arguments, std::function<void(const Json& result)> onResult = {},
              std::function<void(const std::string& error)> onError = {});

    // The connection delivers a server push here.
    void Deliver(const std::string& method, const Json& arguments, const std::string& logName);

private:
    struct HandlerEntry {
        SubscriptionId id;
        ArgumentsHandler fn;
        bool removed = false;
    };
    ClassicConnectionCore& connection_;
    std::string name_;
    std::map<std::string, std::vector<std::shared_ptr<HandlerEntry>>> handlers_;
    SubscriptionId nextHandler_ = 1;
};

}  // namespace Platform::SignalR
