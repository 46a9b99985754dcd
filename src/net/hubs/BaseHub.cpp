/*
 * Drives a classic SignalR client: InitClient opens the connection and its proxy, wires the events
 * through a current-connection check, starts it and registers the common notifications. Pushes
 * reach their handlers through the proxy, and calls go out through CallWith while the hub is
 * connected. IsInit rises in OnConnected and drops in OnClosed, Reset or a new InitClient. A
 * connection that closes or is replaced moves to retired_ and stays there until the next one takes
 * its place.
 */
#include "net/hubs/BaseHub.h"

using Platform::SignalR::ClassicConnectionStateName;

BaseHub::BaseHub(std::string hubName) : proxyName_(std::move(hubName)) {}

BaseHub::~BaseHub() = default;

void BaseHub::InitClient(const std::string& hubName, const std::string& hubUrl) {
    HubName = hubName;
    HubUrl = std::string(IsUseSsl ? "https://" : "http://") + hubUrl + "/signalr";
    if (_connection) {
        // A second connection would deliver every push twice.
        _connection->Stop();
        // This frees whichever connection was retired earlier, so at most one old connection is
        // held.
        retired_ = std::move(_connection);
    }
    IsInit = false;
    auto connection = std::make_unique<ClassicConnection>(HubUrl);
    ClassicConnection* c = connection.get();
    // A name given at construction wins over hubName, which then only fills HubName. The proxy
    // pointer comes from the connection, so it is renewed with it here and cleared in OnClosed.
    proxy_ = &c->CreateHubProxy(proxyName_.empty() ? hubName : proxyName_);
    _connection = std::move(connection);

    // Events of a connection that is no longer the current one reach nobody.
    auto current = [this, c] { return _connection.get() == c; };
    c->Connected() += [this, current] {
        if (current()) OnConnected();
    };
    c->Closed() += [this, current] {
        if (current()) OnClosed();
    };
    c->Error() += [this, current](const std::string& error) {
        if (current()) OnError(error);
    };
    c->Reconnecting() += [this, current] {
        if (current()) OnReconnecting();
    };
    c->Reconnected() += [this, current] {
        if (current()) OnReconnected();
    };
    c->StateChanged() += [this, current](ConnectionState oldState, ConnectionState newState) {
        if (current()) OnStateChanged(oldState, newState);
    };
    c->NonHubMessage() += [this, current](const Json& data) {
        if (current()) OnNonHubMessage(data);
    };
    c->Start();
    OnCommonHubMessage();
}

void BaseHub::Reset() {
    IsInit = false;
    // The connection stays in _connection, so its closed event still passes the current check and
    // reaches OnClosed.
    if (_connection) _connection->Stop();
}

bool BaseHub::IsHubReady() const {
    // OnReconnecting leaves IsInit true, so the connection's own state is tested too and a hub
    // that is reconnecting does not count as ready.
    return IsInit && _connection && _connection->State() == ConnectionState::Connected;
}

std::optional<MessageObj> BaseHub::ReadMessage(const Json& argument, std::string* error) {
    if (argument.is_null()) {
        if (error) *error = "no notification";
        return std::nullopt;
    }
    if (argument.is_string()) return MessageObj(MessageObj::FreeText, std::nullopt, argument.get<std::string>());
    if (!argument.is_object()) {
        if (error) *error = std::string("a notification is an object or a text, not ") + argument.type_name();
        return std::nullopt;
    }
    return Platform::Json::Read<MessageObj>(Platform::SignalR::DumpJson(argument), error);
}

void BaseHub::OnCommonHubMessage() {
    if (!proxy_) return;
    // Whatever InitClient ran before, each notification has exactly one handler.
    proxy_->Off("message");
    proxy_->Off("buyManual");
    On<Json>("message", [this](const Json& argument) {
        // A null "message" is ignored without a log line, while a null "buyManual" goes through
        // ReadMessage and is logged as "no notification".
        if (argument.is_null()) return;
        std::string error;
        if (auto m = ReadMessage(argument, &error)) {
            // This push carries no duration, so 3 seconds are passed; "buyManual" brings its own.
            OnMessageServer(*m, 3);
        } else {
            Platform::Log::Error("message: " + error);
        }
    });
    On<Json, int32_t>("buyManual", [this](const Json& argument, int32_t seconds) {
        std::string error;
        if (auto m = ReadMessage(argument, &error)) {
            OnMessageServer(*m, seconds);
        } else {
            Platform::Log::Error("buyManual: " + error);
        }
    });
}

void BaseHub::RegisterArguments(std::string_view method, std::function<void(const Json&)> handler) {
    if (!proxy_) return;
    proxy_->OnArguments(method, std::move(handler));
}

void BaseHub::CallWith(std::string_view method, ResultCallback onResult, ErrorCallback onError, Json arguments) {
    // Returns without running onError, so a caller that must know whether the call went out has to
    // test IsHubReady first.
    if (!IsInit || !_connection || !proxy_) return;
    if (_connection->State() != ConnectionState::Connected) return;
    try {
        proxy_->Call(method, std::move(arguments), std::move(onResult), std::move(onError));
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string(method) + ": " + e.what());
    }
}

void BaseHub::OnMessageServer(const MessageObj&, int32_t) {}

void BaseHub::OnNonHubMessage(const Json& data) {
    Platform::Log::Info("Message from server with non hub: " + Platform::SignalR::DumpJson(data));
}

void BaseHub::OnStateChanged(ConnectionState oldState, ConnectionState newState) {
    Platform::Log::Info(HubName + " State Changed: " + ClassicConnectionStateName(oldState) + " --> " +
                        ClassicConnectionStateName(newState));
}

void BaseHub::OnReconnected() { Platform::Log::Info("BaseHub " + HubName + ": Reconnected!"); }

void BaseHub::OnReconnecting() { Platform::Log::Info(HubName + ": Reconnecting...."); }

void BaseHub::OnError(const std::string& err) { Platform::Log::Error(HubName + ": " + err); }

void BaseHub::OnClosed() {
    IsInit = false;
    // Kept, not freed: this connection is raising the event that got us here.
    retired_ = std::move(_connection);
    // The proxy came from the connection just retired; with it cleared, CallWith and
    // RegisterArguments return early until InitClient runs again.
    proxy_ = nullptr;
    Platform::Log::Info("BaseHub " + HubName + ": Disconnected");
}

void BaseHub::OnConnected() {
    Platform::Log::Info("BaseHub " + HubName + ": Connected");
    // Set before InitDone, so that calls a derived hub makes there pass the IsInit check in
    // CallWith.
    IsInit = true;
    InitDone();
}
