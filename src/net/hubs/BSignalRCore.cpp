/*
 * Runs the life of one hub connection: Init builds it, wires its events to the virtual handlers
 * and starts it, and Reset or a later Init moves it to a retired list. Each event lambda compares
 * its own connection with the current one, so a replaced connection can finish closing without
 * touching IsInit. Retired connections are freed once they report Disconnected, at the next
 * retirement or when the component is destroyed.
 */
#include "net/hubs/BSignalRCore.h"

#include "net/rest/Connector.h"

using Platform::SignalR::HubConnectionState;

void BSignalRCore::Init(const std::string& hubUrl) {
    // With IsInit false, a hub in the Disconnected state is replaced, while one in another state,
    // such as connecting, blocks a second Init.
    if (IsInit || (_hub && _hub->State() != HubConnectionState::Disconnected)) return;
    Platform::SignalR::HubConnectionOptions options;
    options.accessToken = CurrentToken();
    auto hub = std::make_unique<HubConnection>(hubUrl, std::move(options));
    HubConnection* connection = hub.get();
    Retire(std::move(_hub));
    _hub = std::move(hub);
    // Events of a connection that is no longer the current one reach nobody.
    connection->Connected() += [this, connection] {
        if (_hub.get() == connection) OnConnected(*connection);
    };
    connection->Closed() += [this, connection](const std::string& reason) {
        if (_hub.get() != connection) return;
        if (!reason.empty()) Platform::Log::Info(connection->Address() + ": " + reason);
        OnClosed(*connection);
    };
    connection->Error() += [this, connection](const std::string& error) {
        if (_hub.get() == connection) OnError(*connection, error);
    };
    // Handlers are registered before Start and after _hub is set, because On does nothing without
    // a current connection.
    ClientListener();
    connection->Start();
}

void BSignalRCore::OnConnected(HubConnection& connection) {
    IsInit = true;
    Platform::Log::Info(connection.Address() + " connected");
}

void BSignalRCore::OnClosed(HubConnection& connection) {
    IsInit = false;
    Platform::Log::Info(connection.Address() + " disconnected");
}

void BSignalRCore::OnError(HubConnection& connection, const std::string& error) {
    Platform::Log::Error(connection.Address() + ": " + error);
    OnClosed(connection);
}

void BSignalRCore::Reset() {
    IsInit = false;
    if (!_hub) return;
    _hub->Stop();
    // The move empties _hub, which is what makes later events of this connection fail the
    // current-connection check.
    Retire(std::move(_hub));
}

bool BSignalRCore::IsConnecting() const { return _hub && _hub->State() == HubConnectionState::Connecting; }

bool BSignalRCore::IsConnected(const HubConnection* hub) {
    return hub && hub->State() == HubConnectionState::Connected;
}

std::string BSignalRCore::CurrentToken() {
    Connector* connector = Connector::Current().Get();
    return connector && connector->AuthenToken ? *connector->AuthenToken : std::string();
}

void BSignalRCore::Retire(std::unique_ptr<HubConnection> hub) {
    // Only connections that reach nobody any more are released here, never one whose event is
    // being raised (that is always the current one).
    ReleaseClosed();
    if (hub) retired_.push_back(std::move(hub));
}

void BSignalRCore::ReleaseClosed() {
    // A retired connection that is still closing stays for a later sweep.
    std::erase_if(retired_, [](const std::unique_ptr<HubConnection>& h) {
        return h->State() == HubConnectionState::Disconnected;
    });
}

void BSignalRCore::OnDestroy() {
    IsInit = false;
    _hub.reset();
    retired_.clear();
}

std::string BSignalRCore::Describe() const {
    if (IsInit) return "connected";
    return IsConnecting() ? "connecting" : "not connected";
}
