/*
 * Drives one connection through its states. Start sends the negotiate request, OpenSocket opens
 * the WebSocket, and the server's "initialised" message leads to the "start" request whose answer
 * makes the connection Connected. Incoming text goes through OnMessage either to a hub proxy or to
 * the waiting call with the same id. Tick, run by the IoService, applies the time-outs and starts
 * reconnection attempts. Program handlers may stop, restart or destroy the connection while they
 * run, so code that continues after raising an event first compares abandoned and generation_ with
 * what it had before.
 */
#include "platform/signalr/ClassicConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "platform/engine/core/Log.h"
#include "platform/signalr/CallbackSupport.h"
#include "platform/signalr/ClassicConnectionCore.h"

namespace Platform::SignalR {

using Detail::Guarded;
using Detail::Lower;
using Detail::SecondsText;

namespace {
// Compares in place, folding only ASCII letters: "ChatHub" equals "chathub", while bytes outside
// A-Z must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

const char* ClassicConnectionStateName(ClassicConnectionState state) {
    switch (state) {
    case ClassicConnectionState::Initial: return "Initial";
    case ClassicConnectionState::Authenticating: return "Authenticating";
    case ClassicConnectionState::Negotiating: return "Negotiating";
    case ClassicConnectionState::Connecting: return "Connecting";
    case ClassicConnectionState::Connected: return "Connected";
    case ClassicConnectionState::Reconnecting: return "Reconnecting";
    case ClassicConnectionState::Closed: return "Closed";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new state is left out.
    return "?";
}

ClassicConnectionCore::ClassicConnectionCore(std::string address, ClassicConnectionOptions options,
                                             std::shared_ptr<IoService> io)
    : address(std::move(address)), options_(std::move(options)), io_(std::move(io)) {
    // The parameter hides the member and has been moved from, so the member is read through
    // this->. A bad address does not fail here: url_ stays empty and Start reports urlError_.
    url_ = Url::Parse(this->address, &urlError_);
    logName = url_ ? url_->ForLog() : this->address;
}

// The first spelling of a name is kept: asking for "chat" after "Chat" returns the proxy named
// "Chat". Returned references stay valid as hubs are added, because the vector holds pointers and
// not the proxies themselves.
ClassicHubProxy& ClassicConnectionCore::CreateHubProxy(std::string_view name) {
    for (auto& p : proxies_)
        if (SameName(p->Name(), name)) return *p;
    if (state != ClassicConnectionState::Initial && state != ClassicConnectionState::Closed)
        Log::Warning(logName + ": hub '" + std::string(name) + "' added while connected; it is announced on the next Start");
    proxies_.push_back(std::make_unique<ClassicHubProxy>(*this, std::string(name)));
    return *proxies_.back();
}

// Runs fn on a later turn of the io context, so a caller never gets its events from inside its own
// call. The queued function holds a weak pointer: it does not keep the core alive, and it is
// dropped if the core was abandoned meanwhile.
void ClassicConnectionCore::Post(std::function<void(ClassicConnectionCore&)> fn) {
    boost::asio::post(io_->Context(), [weak = weak_from_this(), fn = std::move(fn)] {
        if (auto self = weak.lock(); self && !self->abandoned) fn(*self);
    });
}

// Raises nothing when the state stays the same. The new state is stored before the event, so a
// handler that reads State sees it. After this returns the connection may already be stopped or
// restarted by a handler.
void ClassicConnectionCore::SetState(ClassicConnectionState next) {
    const ClassicConnectionState old = state;
    if (old == next) return;
    state = next;
    Log::Debug(logName + ": " + ClassicConnectionStateName(old) + " -> " + ClassicConnectionStateName(next));
    stateChanged.Raise(old, next);
}

// The order of the pairs matters: Endpoint takes the second one as connectionData. Hubs are read
// from proxies_ at each call.
std::vector<std::pair<std::string, std::string>> ClassicConnectionCore::TransportQuery() const {
    std::vector<std::string> hubs;
    for (auto& p : proxies_) hubs.push_back(p->Name());
    return {{"clientProtocol", ClassicProtocol::ProtocolVersion}, {"connectionData", ClassicProtocol::ConnectionData(hubs)}};
}

// Needs a parsed url_, which Start ensures before any request is made. The form without a token is
// for negotiate, which comes before the server has issued one; the later requests name the
// transport and carry the token.
Url ClassicConnectionCore::Endpoint(std::string_view segment, bool socket, bool withToken) const {
    Url u = (socket ? url_->WithSocketScheme() : url_->WithWebScheme()).WithPathSegment(segment);
    auto query = TransportQuery();
    if (withToken) {
        u = u.WithQuery("transport", "webSockets").WithQuery("clientProtocol", ClassicProtocol::ProtocolVersion);
        u = u.WithQuery("connectionToken", negotiated_.connectionToken).WithQuery("connectionData", query[1].second);
    } else {
        for (auto& [name, value] : query) u = u.WithQuery(name, value);
    }
    return u;
}

void ClassicConnectionCore::Start() {
    if (abandoned) return;
    if (state != ClassicConnectionState::Initial && state != ClassicConnectionState::Closed) {
        Log::Warning(logName + ": Start ignored, the connection is " + ClassicConnectionStateName(state));
        return;
    }
    std::string refusal;
    if (!url_) refusal = "bad hub address: " + urlError_;
    else if (proxies_.empty()) refusal = "the connection has no hub";
    if (!refusal.empty()) {
        // Posted so that the caller can finish setting up after Start returns. When the state is
        // already Closed, SetState raises nothing, but Error and Closed are still raised.
        Post([refusal](ClassicConnectionCore& c) {
            c.error.Raise(refusal);
            c.SetState(ClassicConnectionState::Closed);
            c.closed.Raise();
        });
        return;
    }
    // A new generation turns leftover completions of an earlier connection into no-ops. The old
    // token and message cursor are cleared too: FailStart takes a non-empty token to mean that the
    // server knows this connection, and a reconnect would otherwise resume from the earlier
    // connection's messages.
    const uint64_t gen = ++generation_;
    negotiated_ = {};
    messageId_.reset();
    groupsToken_.reset();
    startSent_ = false;
    // Set once for negotiate, connect and start together. With 30 s, a negotiation that takes 25 s
    // leaves 5 s for the other two.
    deadline_ = io_->Now() + SecondsToNanos(options_.connectTimeout);
    StartTick();
    SetState(ClassicConnectionState::Negotiating);
    // A StateChanged handler may have called Stop, which raises generation_; going on would send a
    // request for a closed connection.
    if (abandoned || generation_ != gen) return;
    HttpRequest request;
    request.url = Endpoint("negotiate", false, false);
    request_ = HttpExchange::Start(*io_, std::move(request), [weak = weak_from_this(), gen](HttpResponse r) {
        auto self = weak.lock();
        if (!self || self->abandoned || self->generation_ != gen) return;
        self->OnNegotiated(std::move(r));
    });
}

void ClassicConnectionCore::OnNegotiated(HttpResponse response) {
    request_.reset();
    // An answer counts only while negotiating.
    if (state != ClassicConnectionState::Negotiating) return;
    if (!response.error.empty()) return FailStart("negotiation failed: " + response.error);
    if (response.status != 200)
        return FailStart("negotiation failed: the server answered " + std::to_string(response.status));
    std::string parseError;
    auto answer = ClassicProtocol::ParseNegotiateResponse(response.body, &parseError);
    if (!answer) return FailStart("negotiation failed: " + parseError);
    if (answer->protocolVersion != ClassicProtocol::ProtocolVersion)
        return FailStart("negotiation failed: the server speaks protocol '" + answer->protocolVersion + "', not " +
                         ClassicProtocol::ProtocolVersion);
    if (!answer->tryWebSockets) return FailStart("negotiation failed: the server does not offer WebSockets");
    // Stored only after every check has passed. On the failures above the token is therefore still
    // empty, and FailStart sends no abort.
    negotiated_ = std::move(*answer);
    const uint64_t gen = generation_;
    SetState(ClassicConnectionState::Connecting);
    if (abandoned || generation_ != gen) return;
    OpenSocket(false);
}

// Opens the first socket of a connection or a later one that resumes it. Both use the token from
// the negotiation.
void ClassicConnectionCore::OpenSocket(bool reconnect) {
    Url u = Endpoint(reconnect ? "reconnect" : "connect", true, true);
    if (reconnect) {
        // The cursor and the groups token tell the server where to resume and which groups the
        // client was in. Either is left out if no message has carried it yet.
        if (messageId_) u = u.WithQuery("messageId", *messageId_);
        if (groupsToken_) u = u.WithQuery("groupsToken", *groupsToken_);
        // A reconnection attempt gets its own limit, announced by the server; a first connect
        // keeps the deadline set by Start.
        deadline_ = io_->Now() + SecondsToNanos(negotiated_.transportConnectTimeout);
    }
    // Cycles through 0 to 10: the first socket sends 0, the eleventh 10 and the twelfth 0 again.
    // Start does not reset the counter.
    u = u.WithQuery("tid", std::to_string(transportId_++ % 11));
    socketOpen_ = false;
    WebSocketTransport::Callbacks cb;
    auto weak = weak_from_this();
    const uint64_t gen = generation_;
    // Gives the callbacks a strong pointer for as long as they run, so the core survives a handler
    // that destroys the connection. The generation stays the same across reconnects, so it tells
    // connections apart, not the sockets of one connection.
    auto live = [weak, gen]() -> std::shared_ptr<ClassicConnectionCore> {
        auto self = weak.lock();
        if (!self || self->abandoned || self->generation_ != gen) return nullptr;
        return self;
    };
    cb.opened = [live, reconnect] {
        if (auto self = live()) self->OnSocketOpened(reconnect);
    };
    cb.message = [live](std::string_view text) {
        if (auto self = live()) self->OnMessage(text);
    };
    cb.closed = [live](const std::string& reason, bool failed) {
        if (auto self = live()) self->OnTransportClosed(reason, failed);
    };
    transport_ = WebSocketTransport::Open(*io_, u, {}, std::move(cb), options_.maxMessageBytes);
}

void ClassicConnectionCore::OnSocketOpened(bool reconnect) {
    socketOpen_ = true;
    // Silence is counted from the opening. After a reconnect the old time would still date from
    // before the loss, and the keep-alive check in Tick could drop the new socket at once.
    lastReceived_ = io_->Now();
    if (!reconnect) return;  // a new connection waits for the server's "initialised" message
    if (state != ClassicConnectionState::Reconnecting) return;
    const uint64_t gen = generation_;
    Log::Info(logName + ": reconnected");
    // A resumed connection needs no "start" request. Calls that were waiting when the transport
    // was lost have already been failed and are not sent again.
    SetState(ClassicConnectionState::Connected);
    if (abandoned || generation_ != gen) return;
    reconnected.Raise();
}

void ClassicConnectionCore::SendStart() {
    // Set before the request goes out, so a second "initialised" message does not send another
    // "start".
    startSent_ = true;
    HttpRequest request;
    request.url = Endpoint("start", false, true);
    const uint64_t gen = generation_;
    request_ = HttpExchange::Start(*io_, std::move(request), [weak = weak_from_this(), gen](HttpResponse r) {
        auto self = weak.lock();
        if (!self || self->abandoned || self->generation_ != gen) return;
        self->request_.reset();
        if (self->state != ClassicConnectionState::Connecting) return;
        if (!r.error.empty()) return self->FailStart("start failed: " + r.error);
        if (r.status != 200) return self->FailStart("start failed: the server answered " + std::to_string(r.status));
        Json j = ParseJson(r.body);
        // Status 200 alone is not enough: the body must be an object whose "Response" is exactly
        // "started".
        if (!j.is_object() || !j.contains("Response") || j["Response"] != "started")
            return self->FailStart("start failed: the server did not confirm the start");
        self->SetState(ClassicConnectionState::Connected);
        if (self->abandoned || self->generation_ != gen) return;
        self->connected.Raise();
    });
}

void ClassicConnectionCore::OnMessage(std::string_view text) {
    // Any text counts as a sign of life, a keep-alive or an unreadable message included. An
    // unreadable one is logged and skipped without closing the connection.
    lastReceived_ = io_->Now();
    std::string parseError;
    auto m = ClassicProtocol::ParseMessage(text, &parseError);
    if (!m) {
        Log::Error(logName + ": unreadable message: " + parseError);
        return;
    }
    switch (m->kind) {
    case ClassicMessage::Kind::KeepAlive: return;
    case ClassicMessage::Kind::HubResult: return OnResult(*m);
    case ClassicMessage::Kind::Persistent: return OnPersistent(*m);
    }
}

// Handles the parts of a message in a fixed order: cursor, hub invocations, other data, then the
// server's control flags. A message that asks for both disconnect and reconnect therefore closes
// the connection.
void ClassicConnectionCore::OnPersistent(ClassicMessage& m) {
    // A message without these fields leaves the earlier values in place. They are stored before
    // handlers run, so a reconnect resumes after this message even if a handler ends the loop
    // early.
    if (m.messageId) messageId_ = m.messageId;
    if (m.groupsToken) groupsToken_ = m.groupsToken;
    const uint64_t gen = generation_;
    auto gone = [&] { return abandoned || generation_ != gen; };
    for (auto& inv : m.invocations) {
        ClassicHubProxy* proxy = nullptr;
        for (auto& p : proxies_)
            if (SameName(p->Name(), inv.hub)) proxy = p.get();
        if (!proxy) {
            Log::Warning(logName + ": push for unknown hub '" + inv.hub + "'");
            continue;
        }
        // The proxy is looked up before delivery, so a handler may create further hubs without
        // disturbing the search through proxies_.
        proxy->Deliver(inv.method, inv.arguments, logName);
        // The handler may have stopped or destroyed the connection; the rest of the message is
        // then dropped.
        if (gone()) return;
    }
    for (auto& data : m.nonHubMessages) {
        nonHubMessage.Raise(data);
        if (gone()) return;
    }
    if (m.disconnect) {
        Log::Info(logName + ": the server ended the connection");
        // The server closed the connection itself, so no abort is sent to it.
        return CloseNow(false);
    }
    if (m.shouldReconnect && state == ClassicConnectionState::Connected)
        return TransportLost("the server asked the client to reconnect");
    // Only a first connect answers "initialised". After a reconnect the state is no longer
    // Connecting, so the message starts nothing.
    if (m.initialized && state == ClassicConnectionState::Connecting && socketOpen_ && !startSent_) SendStart();
}

void ClassicConnectionCore::OnResult(const ClassicMessage& m) {
    // Progress is not the answer, so the call stays in pending_ until its result or error arrives.
    if (m.progress) return;
    auto it = pending_.find(m.id);
    if (it == pending_.end()) {
        Log::Warning(logName + ": result for an unknown call");
        return;
    }
    // Taken out of the map before the callback runs: the callback may make new calls or stop the
    // connection, either of which can invalidate the iterator.
    PendingCall call = std::move(it->second);
    pending_.erase(it);
    if (m.error) Guarded(logName + ": call error callback", call.onError, *m.error);
    else Guarded(logName + ": call result callback", call.onResult, m.result);
}

// What a closed socket means depends on the state: while opening it fails the start, while
// connected it begins reconnecting, and while reconnecting it only ends one attempt.
void ClassicConnectionCore::OnTransportClosed(const std::string& reason, bool failed) {
    transport_.reset();
    socketOpen_ = false;
    const std::string why = reason.empty() ? std::string(failed ? "the transport failed" : "the server closed the transport")
                                           : reason;
    switch (state) {
    case ClassicConnectionState::Negotiating:
    case ClassicConnectionState::Connecting: return FailStart("connect failed: " + why);
    case ClassicConnectionState::Connected: return TransportLost(why);
    case ClassicConnectionState::Reconnecting: return ScheduleReconnect();
    default: return;
    }
}

void ClassicConnectionCore::TransportLost(const std::string& why) {
    Log::Info(logName + ": transport lost: " + why);
    DropTransport();
    // Marks the start of the disconnect window. Failed attempts do not move it, so the window
    // covers the whole outage.
    lostAt_ = io_->Now();
    const uint64_t gen = generation_;
    SetState(ClassicConnectionState::Reconnecting);
    if (abandoned || generation_ != gen) return;
    // Runs after the state change, so an error callback that calls again is refused at once
    // instead of waiting on a dead transport.
    FailPending("the connection was lost before the call was answered");
    if (abandoned || generation_ != gen) return;
    reconnecting.Raise();
    if (abandoned || generation_ != gen || state != ClassicConnectionState::Reconnecting) return;
    ScheduleReconnect();
}

// Plans the next attempt, or gives up once the window has passed. With a window of 30 s, a delay
// of 2 s and a loss at 100 s, an attempt failing at 129 s is followed by one planned for 131 s;
// Tick then finds 31 s gone and gives up instead of opening it.
void ClassicConnectionCore::ScheduleReconnect() {
    const Nanos now = io_->Now();
    if (now - lostAt_ >= SecondsToNanos(negotiated_.disconnectTimeout))
        return GiveUp("the connection could not be restored within " + SecondsText(negotiated_.disconnectTimeout));
    nextAttempt_ = now + SecondsToNanos(options_.reconnectDelay);
}

void ClassicConnectionCore::GiveUp(const std::string& why) {
    const uint64_t gen = generation_;
    DropTransport();
    // Error is raised while the state is still Reconnecting; CloseNow then raises StateChanged and
    // Closed.
    error.Raise(why);
    if (abandoned || generation_ != gen) return;
    CloseNow(true);
}

// Ends an opening that cannot succeed. Error comes before the state becomes Closed, so a Start
// from an Error handler is ignored, while one from a Closed handler works.
void ClassicConnectionCore::FailStart(const std::string& why) {
    const uint64_t gen = generation_;
    DropTransport();
    Log::Debug(logName + ": could not connect: " + why);
    error.Raise(why);
    if (abandoned || generation_ != gen) return;
    // A token means that negotiation succeeded and the server holds a connection to abort.
    CloseNow(!negotiated_.connectionToken.empty());
}

// Closes and raises the events before returning, unlike Stop, which posts them. Does nothing when
// already closed or never started.
void ClassicConnectionCore::CloseNow(bool tellServer) {
    if (state == ClassicConnectionState::Closed || state == ClassicConnectionState::Initial) return;
    if (tellServer && !negotiated_.connectionToken.empty()) {
        HttpRequest abort;
        abort.method = "POST";
        abort.url = Endpoint("abort", false, true);
        // Not kept in request_, so the DropTransport below does not cancel it. The answer is
        // ignored.
        HttpExchange::Start(*io_, std::move(abort), [](HttpResponse) {});
    }
    DropTransport();
    StopTick();
    // Raised before any callback so that completions still under way are ignored. The copy is
    // taken afterwards, so a change seen below can only come from a handler.
    ++generation_;
    const uint64_t gen = generation_;
    FailPending("the connection was closed before the call was answered");
    if (abandoned || generation_ != gen) return;
    SetState(ClassicConnectionState::Closed);
    if (abandoned || generation_ != gen) return;
    closed.Raise();
}

void ClassicConnectionCore::Stop() {
    if (abandoned || state == ClassicConnectionState::Initial || state == ClassicConnectionState::Closed) return;
    // The close happens now; its events follow on the next pump, never inside Stop.
    const bool tellServer = !negotiated_.connectionToken.empty();
    if (tellServer) {
        HttpRequest abort;
        abort.method = "POST";
        abort.url = Endpoint("abort", false, true);
        HttpExchange::Start(*io_, std::move(abort), [](HttpResponse) {});
    }
    DropTransport();
    StopTick();
    ++generation_;
    // The waiting calls travel with the posted function, which fails them before it raises
    // StateChanged and Closed. The state is set directly because SetState would raise its event
    // inside Stop.
    auto calls = std::move(pending_);
    pending_.clear();
    const ClassicConnectionState old = state;
    state = ClassicConnectionState::Closed;
    Post([calls = std::move(calls), old](ClassicConnectionCore& c) {
        for (auto& [id, call] : calls) {
            Guarded(c.logName + ": call error callback", call.onError,
                    std::string("the connection was closed before the call was answered"));
            if (c.abandoned) return;
        }
        Log::Debug(c.logName + ": " + ClassicConnectionStateName(old) + " -> Closed");
        c.stateChanged.Raise(old, ClassicConnectionState::Closed);
        if (c.abandoned) return;
        c.closed.Raise();
    });
}

void ClassicConnectionCore::FailPending(const std::string& why) {
    // The map is emptied first, so each call is failed once even if its callback makes new calls
    // or closes the connection. The order of the callbacks is unspecified, as the map is
    // unordered.
    auto calls = std::move(pending_);
    pending_.clear();
    for (auto& [id, call] : calls) {
        if (abandoned) return;
        Guarded(logName + ": call error callback", call.onError, why);
    }
}

// Cancels the current request, socket and planned attempt; it can be called repeatedly. State,
// generation, waiting calls and the tick are left to the caller.
void ClassicConnectionCore::DropTransport() {
    if (request_) request_->Cancel();
    request_.reset();
    if (transport_) transport_->Abort();
    transport_.reset();
    socketOpen_ = false;
    nextAttempt_ = 0;
}

void ClassicConnectionCore::StartTick() {
    if (tick_) return;
    tick_ = io_->AddTick([weak = weak_from_this()](Nanos now) {
        if (auto self = weak.lock(); self && !self->abandoned) self->Tick(now);
    });
}

void ClassicConnectionCore::StopTick() {
    if (tick_) io_->RemoveTick(tick_);
    tick_ = 0;
}

// The time-outs are noticed only here, so they take effect at the first tick at or after their
// moment.
void ClassicConnectionCore::Tick(Nanos now) {
    switch (state) {
    case ClassicConnectionState::Negotiating:
    case ClassicConnectionState::Connecting:
        if (now >= deadline_) FailStart("the connection timed out after " + SecondsText(options_.connectTimeout));
        return;
    case ClassicConnectionState::Connected:
        // If the server announced no keep-alive time-out, silence never ends the connection here.
        if (negotiated_.keepAliveTimeout && now - lastReceived_ >= SecondsToNanos(*negotiated_.keepAliveTimeout))
            TransportLost("the server's keep-alive stopped for " + SecondsText(*negotiated_.keepAliveTimeout));
        return;
    case ClassicConnectionState::Reconnecting:
        // Reconnecting alternates between two phases: a non-zero nextAttempt_ means waiting for
        // that moment, and zero means an attempt is running under deadline_.
        if (nextAttempt_ != 0) {
            if (now < nextAttempt_) return;
            nextAttempt_ = 0;
            if (now - lostAt_ >= SecondsToNanos(negotiated_.disconnectTimeout))
                return GiveUp("the connection could not be restored within " + SecondsText(negotiated_.disconnectTimeout));
            OpenSocket(true);
        } else if (transport_ && now >= deadline_) {
            // The attempt took too long. Only this socket is dropped, and the next attempt is
            // planned within the same window.
            transport_->Abort();
            transport_.reset();
            ScheduleReconnect();
        }
        return;
    default:
        return;
    }
}

void ClassicConnectionCore::Call(const std::string& hub, std::string_view method, Json arguments,
                                 std::function<void(const Json&)> onResult,
                                 std::function<void(const std::string&)> onError) {
    if (abandoned) return;
    // The transport is checked as well because CloseNow drops it and fails the waiting calls
    // before it leaves Connected; a call made from such a callback is refused here.
    if (state != ClassicConnectionState::Connected || !transport_) {
        Log::Debug(logName + ": '" + std::string(method) + "' not called, the connection is " +
                   ClassicConnectionStateName(state));
        Post([onError](ClassicConnectionCore& c) {
            Guarded(c.logName + ": call error callback", onError, std::string("the connection is not connected"));
        });
        return;
    }
    std::string id = std::to_string(nextCallId_++);
    // Stored before sending, so that the answer or a failed send finds it. The ids go on counting
    // across restarts, so a late answer cannot match a newer call.
    pending_.emplace(id, PendingCall{std::move(onResult), std::move(onError)});
    transport_->Send(ClassicProtocol::WriteInvocation(hub, method, arguments, id),
                     [weak = weak_from_this(), id, gen = generation_](bool ok) {
                         auto self = weak.lock();
                         // A successful send settles nothing: the call goes on waiting for its
                         // result.
                         if (ok || !self || self->abandoned || self->generation_ != gen) return;
                         auto it = self->pending_.find(id);
                         // The call may already have been answered, or failed by a lost transport;
                         // its callback must not run twice.
                         if (it == self->pending_.end()) return;
                         PendingCall call = std::move(it->second);
                         self->pending_.erase(it);
                         Guarded(self->logName + ": call error callback", call.onError,
                                 std::string("the call could not be sent"));
                     });
}

void ClassicConnectionCore::Abandon() {
    // Set first so that anything triggered by the steps below sees it and returns. Waiting calls
    // are discarded without their error callbacks, and the server gets no abort.
    abandoned = true;
    DropTransport();
    StopTick();
    pending_.clear();
    connected.Clear();
    closed.Clear();
    reconnecting.Clear();
    reconnected.Clear();
    error.Clear();
    stateChanged.Clear();
    nonHubMessage.Clear();
}

// ---- ClassicConnection ----

ClassicConnection::ClassicConnection(std::string url, ClassicConnectionOptions options) {
    // Read before options is moved into the core below.
    io_ = options.io ? options.io : IoService::Shared();
    core_ = std::make_shared<ClassicConnectionCore>(std::move(url), std::move(options), io_);
}

ClassicConnection::~ClassicConnection() {
    // A completion that is running may still hold the core, so releasing the pointer alone would
    // not silence it.
    core_->Abandon();
    core_.reset();
}

ClassicHubProxy& ClassicConnection::CreateHubProxy(std::string_view name) { return core_->CreateHubProxy(name); }
void ClassicConnection::Start() { core_->Start(); }
void ClassicConnection::Stop() { core_->Stop(); }
ClassicConnectionState ClassicConnection::State() const { return core_->state; }
const std::string& ClassicConnection::Address() const { return core_->address; }
Event<>& ClassicConnection::Connected() { return core_->connected; }
Event<>& ClassicConnection::Closed() { return core_->closed; }
Event<const std::string&>& ClassicConnection::Error() { return core_->error; }
Event<>& ClassicConnection::Reconnecting() { return core_->reconnecting; }
Event<>& ClassicConnection::Reconnected() { return core_->reconnected; }
Event<ClassicConnectionState, ClassicConnectionState>& ClassicConnection::StateChanged() { return core_->stateChanged; }
Event<const Json&>& ClassicConnection::NonHubMessage() { return core_->nonHubMessage; }

}  // namespace Platform::SignalR
