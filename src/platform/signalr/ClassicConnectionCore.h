/*
 * Holds what one connection shares between its public face, its hub proxies and its network
 * callbacks. Start and Stop come from the owner and Call sends a hub invocation; the private On...
 * methods take what the network delivers, and Tick takes the passing of time. All of them act on
 * the one state field and the same request, socket and table of waiting calls.
 */
#pragma once
// The inside of ClassicConnection, shared with its hub proxies. It outlives the ClassicConnection
// while a completion that is running holds it; once abandoned it calls nothing back.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/signalr/ClassicConnection.h"
#include "platform/signalr/ClassicProtocol.h"
#include "platform/signalr/IoService.h"
#include "platform/signalr/Transport.h"
#include "platform/signalr/Url.h"

namespace Platform::SignalR {

// Must be owned by a shared_ptr: the callbacks are built from weak_from_this and would do nothing
// without an owner.
class ClassicConnectionCore : public std::enable_shared_from_this<ClassicConnectionCore> {
public:
    ClassicConnectionCore(std::string address, ClassicConnectionOptions options, std::shared_ptr<IoService> io);

    ClassicHubProxy& CreateHubProxy(std::string_view name);
    void Start();
    void Stop();
    void Abandon();
    void Call(const std::string& hub, std::string_view method, Json arguments,
              std::function<void(const Json&)> onResult, std::function<void(const std::string&)> onError);

    std::string address, logName;
    ClassicConnectionState state = ClassicConnectionState::Initial;
    // Set once by Abandon and never cleared; callbacks check it before touching anything else.
    bool abandoned = false;

    Event<> connected, closed, reconnecting, reconnected;
    Event<const std::string&> error;
    Event<ClassicConnectionState, ClassicConnectionState> stateChanged;
    Event<const Json&> nonHubMessage;

private:
    // Exactly one of the two runs when a call is settled, and neither after Abandon.
    struct PendingCall {
        std::function<void(const Json&)> onResult;
        std::function<void(const std::string&)> onError;
    };

    void Post(std::function<void(ClassicConnectionCore&)> fn);
    void SetState(ClassicConnectionState next);
    std::vector<std::pair<std::string, std::string>> TransportQuery() const;
    Url Endpoint(std::string_view segment, bool socket, bool withToken) const;
    void OnNegotiated(HttpResponse response);
    void OpenSocket(bool reconnect);
    void OnSocketOpened(bool reconnect);
    void OnMessage(std::string_view text);
    void OnPersistent(ClassicMessage& m);
    void OnResult(const ClassicMessage& m);
    void SendStart();
    void OnTransportClosed(const std::string& reason, bool failed);
    void TransportLost(const std::string& why);
    void ScheduleReconnect();
    void GiveUp(const std::string& why);
    void FailStart(const std::string& why);
    void CloseNow(bool tellServer);
    void FailPending(const std::string& why);
    void DropTransport();
    void StartTick();
    void StopTick();
    void Tick(Nanos now);

    // Empty when the address could not be parsed; urlError_ then holds the reason.
    std::optional<Url> url_;
    std::string urlError_;
    ClassicConnectionOptions options_;
    std::shared_ptr<IoService> io_;
    std::vector<std::unique_ptr<ClassicHubProxy>> proxies_;

    ClassicNegotiateResponse negotiated_;
    // The latest values received, sent back when reconnecting.
    std::optional<std::string> messageId_, groupsToken_;
    // The negotiate or "start" request under way; abort requests are not kept here.
    std::shared_ptr<HttpExchange> request_;
    std::shared_ptr<WebSocketTransport> transport_;
    bool socketOpen_ = false;
    bool startSent_ = false;
    // Keyed by the call id as text, as the server sends it back.
    std::unordered_map<std::string, PendingCall> pending_;
    uint64_t nextCallId_ = 0;
    // Raised by Start and by each close; a callback holding an older value does nothing.
    uint64_t generation_ = 0;
    unsigned transportId_ = 0;
    Nanos deadline_ = 0;         // of the current opening step
    Nanos lastReceived_ = 0;
    Nanos lostAt_ = 0;           // when reconnecting began
    Nanos nextAttempt_ = 0;      // when the next reconnection attempt starts; 0 while one runs
    IoService::TickId tick_ = 0;
};

}  // namespace Platform::SignalR
