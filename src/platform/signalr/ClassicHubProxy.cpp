/*
 * Keeps the handlers of one hub in a table keyed by lower-cased method name and runs them when the
 * connection hands over a server push. Calls to the server go straight to the connection with the
 * hub's name added. Registration, removal and delivery use the table without a lock, so they must
 * not run at the same time.
 */
#include "platform/signalr/ClassicHubProxy.h"

#include "platform/engine/core/Log.h"
#include "platform/signalr/CallbackSupport.h"
#include "platform/signalr/ClassicConnectionCore.h"

namespace Platform::SignalR {

using Detail::Lower;

ClassicHubProxy::ClassicHubProxy(ClassicConnectionCore& connection, std::string name)
    : connection_(connection), name_(std::move(name)) {}

SubscriptionId ClassicHubProxy::OnArguments(std::string_view method, ArgumentsHandler handler) {
    const SubscriptionId id = nextHandler_++;
    handlers_[Lower(method)].push_back(std::make_shared<HandlerEntry>(HandlerEntry{id, std::move(handler)}));
    return id;
}

void ClassicHubProxy::Off(std::string_view method) {
    auto it = handlers_.find(Lower(method));
    if (it == handlers_.end()) return;
    // A Deliver under way iterates over its own copy of the list, so erasing alone would not stop
    // it; the flag makes it skip these entries.
    for (auto& e : it->second) e->removed = true;
    handlers_.erase(it);
}

void ClassicHubProxy::Call(std::string_view method, Json arguments, std::function<void(const Json&)> onResult,
                           std::function<void(const std::string&)> onError) {
    connection_.Call(name_, method, std::move(arguments), std::move(onResult), std::move(onError));
}

void ClassicHubProxy::Deliver(const std::string& method, const Json& arguments, const std::string& logName) {
    auto it = handlers_.find(Lower(method));
    if (it == handlers_.end() || it->second.empty()) {
        Log::Warning(logName + ": no handler for '" + name_ + "." + method + "'");
        return;
    }
    auto entries = it->second;  // a handler may add or remove handlers
    for (auto& e : entries) {
        if (e->removed) continue;
        try {
            e->fn(arguments);
        } catch (const ConversionError& ex) {
            Log::Error(logName + ": '" + name_ + "." + method + "': " + ex.what());
        } catch (const std::exception& ex) {
            Log::Error(logName + ": handler of '" + name_ + "." + method + "' failed: " + ex.what());
        } catch (...) {
            Log::Error(logName + ": handler of '" + name_ + "." + method + "' failed");
        }
        // A handler may have caused the connection to be abandoned, and the handlers after it must
        // then not run.
        if (connection_.abandoned) return;
    }
}

}  // namespace Platform::SignalR
