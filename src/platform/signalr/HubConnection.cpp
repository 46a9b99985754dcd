/*
 * Runs a hub connection over a WebSocket: an optional negotiate request, the socket, a handshake
 * record, then JSON records both ways until either side closes. The public class is a thin shell
 * over a shared core; asynchronous callbacks hold the core weakly and check that it is neither
 * abandoned nor, where it matters, in a later Start. Outgoing messages gather in one outbox and
 * leave in batches, while incoming bytes are cut into records and dispatched. A periodic tick
 * enforces the timeouts. There are no locks, so calls and callbacks must not overlap.
 */
#include "platform/signalr/HubConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/signalr/CallbackSupport.h"
#include "platform/signalr/HubProtocol.h"
#include "platform/signalr/IoService.h"
#include "platform/signalr/Transport.h"

namespace Platform::SignalR {

using Detail::Guarded;
using Detail::Lower;
using Detail::SecondsText;

const char* HubConnectionStateName(HubConnectionState state) {
    switch (state) {
    case HubConnectionState::Disconnected: return "Disconnected";
    case HubConnectionState::Connecting: return "Connecting";
    case HubConnectionState::Connected: return "Connected";
    case HubConnectionState::Disconnecting: return "Disconnecting";
    }
    // The switch has no default, so a compiler can warn when a new state is not named; this is
    // reached only by a value outside the enum.
    return "?";
}

// Holds all state of a connection, apart from the object the user owns, so that callbacks still in
// flight can outlive that object. It must be owned by a shared_ptr, as weak_from_this is used
// throughout.
class HubConnectionCore : public std::enable_shared_from_this<HubConnectionCore> {
public:
    HubConnectionCore(std::string address, HubConnectionOptions options, std::shared_ptr<IoService> io)
        : address(std::move(address)), options(std::move(options)), io(std::move(io)) {
        // A bad address does not throw here; the reason is kept and Start reports it through the
        // error event. `this->address` is needed because the parameter of the same name has been
        // moved from.
        std::string error;
        url = Url::Parse(this->address, &error);
        if (!url) urlError = error;
        logName = url ? url->ForLog() : this->address;
    }

    struct HandlerEntry {
        SubscriptionId id;
        std::function<void(const Json&, const std::vector<std::string>&)> fn;
        // Set on removal, so that a delivery already iterating over a copy of the list skips the
        // entry.
        bool removed = false;
    };

    std::string address, logName, urlError;
    std::optional<Url> url;
    HubConnectionOptions options;
    std::shared_ptr<IoService> io;

    HubConnectionState state = HubConnectionState::Disconnected;
    Event<> connected;
    Event<const std::string&> closed;
    Event<const std::string&> error;

    std::map<std::string, std::vector<std::shared_ptr<HandlerEntry>>> handlers;
    SubscriptionId nextHandler = 1;

    std::shared_ptr<HttpExchange> negotiate;
    std::shared_ptr<WebSocketTransport> transport;
    std::string outbox;  // messages waiting for the socket's current write
    // Who learns whether a message of the outbox was written, in the order sent: a sender's
    // callback, or an invocation (by id) that fails when its message could not be written.
    struct Sent {
        std::function<void(bool)> done;
        std::string invocationId;
    };
    // Entries belong to the messages now in the outbox; Flush takes both together, so the two must
    // be changed in step.
    std::vector<Sent> outboxDone;
    bool writing = false;
    std::string inbox;  // an incomplete record kept for the next frame
    bool handshakeDone = false;
    // Calls waiting for their completion, by invocation id. An entry is taken out before its
    // callback runs, so each callback runs at most once.
    std::unordered_map<std::string, std::function<void(const InvocationResult&)>> pending;
    // Not reset by Start, so a late answer cannot be taken for a call made after a restart.
    uint64_t nextInvocationId = 0;
    // `deadline` serves two states: the end of the connect time while Connecting and the end of
    // the close time while Disconnecting.
    Nanos lastSent = 0, lastReceived = 0, deadline = 0;
    IoService::TickId tick = 0;
    uint64_t generation = 0;  // one per Start, so stale completions are recognised
    // Set once by Abandon and never cleared; code that has run user callbacks tests it before
    // going on.
    bool abandoned = false;

    Headers RequestHeaders() const { return {{"Authorization", "Bearer " + options.accessToken}}; }

    // Runs `fn` later on the io context, so a method can return before the callback it causes. The
    // work is dropped if the core is gone or abandoned by then.
    void Post(std::function<void(HubConnectionCore&)> fn) {
        boost::asio::post(io->Context(), [weak = weak_from_this(), fn = std::move(fn)] {
            if (auto self = weak.lock(); self && !self->abandoned) fn(*self);
        });
    }

    void Start() {
        if (abandoned) return;
        if (state != HubConnectionState::Disconnected) {
            Log::Warning(logName + ": Start ignored, the connection is " + HubConnectionStateName(state));
            return;
        }
        if (!url) {
            // Reported later rather than from inside Start, and the state stays Disconnected, so
            // Start can be called again.
            Post([e = "bad hub address: " + urlError](HubConnectionCore& c) { c.error.Raise(e); });
            return;
        }
        if (!HeadersAreSafe(RequestHeaders())) {
            Post([](HubConnectionCore& c) { c.error.Raise("the access token cannot be sent in a header"); });
            return;
        }
        state = HubConnectionState::Connecting;
        // From here on, callbacks of an earlier attempt see a different number and do nothing to
        // this one.
        ++generation;
        inbox.clear();
        handshakeDone = false;
        // One deadline covers negotiation, opening the socket and the handshake together: with a
        // connectTimeout of 15, a negotiation of 10 seconds leaves 5 for the rest.
        deadline = io->Now() + SecondsToNanos(options.connectTimeout);
        StartTick();
        if (options.skipNegotiation) {
            // Without negotiation there is no connection token, so no "id" is added to the query.
            OpenSocket(url->WithSocketScheme());
            return;
        }
        HttpRequest request;
        request.method = "POST";
        request.url = url->WithWebScheme().WithPathSegment("negotiate").WithQuery("negotiateVersion", "1");
        request.headers = RequestHeaders();
        request.contentType = "text/plain;charset=UTF-8";
        negotiate = HttpExchange::Start(*io, std::move(request),
                                        [weak = weak_from_this(), gen = generation](HttpResponse response) {
                                            auto self = weak.lock();
                                            if (!self || self->abandoned || self->generation != gen) return;
                                            self->OnNegotiated(std::move(response));
                                        });
    }

    void OnNegotiated(HttpResponse response) {
        negotiate.reset();
        // A Stop during negotiation changes the state but not the generation, so the generation
        // test alone would not catch it.
        if (state != HubConnectionState::Connecting) return;
        if (!response.error.empty()) return FailStart("negotiation failed: " + response.error);
        if (response.status != 200)
            return FailStart("negotiation failed: the server answered " + std::to_string(response.status));
        std::string parseError;
        auto answer = HubProtocol::ParseNegotiateResponse(response.body, &parseError);
        if (!answer) return FailStart("negotiation failed: " + parseError);
        if (answer->redirectUrl) return FailStart("negotiation failed: the server redirects, which is not supported");
        if (!answer->webSocketsText) return FailStart("negotiation failed: the server offers no WebSocket transport");
        // The token from the negotiate answer goes in the query, which ties the socket to that
        // negotiation.
        OpenSocket(url->WithSocketScheme().WithQuery("id", answer->connectionToken));
    }

    void OpenSocket(const Url& socketUrl) {
        WebSocketTransport::Callbacks cb;
        const uint64_t gen = generation;
        auto weak = weak_from_this();
        // An open socket is not yet a connected hub: the state stays Connecting until OnData has
        // read the answer to this handshake.
        cb.opened = [weak, gen] {
            auto self = weak.lock();
            if (!self || self->abandoned || self->generation != gen) return;
            self->SendRaw(HubProtocol::HandshakeRequest(), {});
        };
        cb.message = [weak, gen](std::string_view data) {
            auto self = weak.lock();
            if (!self || self->abandoned || self->generation != gen) return;
            self->OnData(data);
        };
        cb.closed = [weak, gen](const std::string& reason, bool failed) {
            auto self = weak.lock();
            if (!self || self->abandoned || self->generation != gen) return;
            self->OnTransportClosed(reason, failed);
        };
        transport = WebSocketTransport::Open(*io, socketUrl, RequestHeaders(), std::move(cb), options.maxMessageBytes);
    }

    void SendRaw(std::string_view text, std::function<void(bool)> done) {
        if (!transport) {
            // The failure is posted so that `done` does not run inside the caller's own call.
            if (done) Post([done](HubConnectionCore&) { done(false); });
            return;
        }
        outbox += text;
        Queued({std::move(done), {}});
    }

    // Takes note of a message just added to the outbox and of who waits on it, and writes it out
    // unless a write is under way.
    void Queued(Sent sent) {
        // Any outgoing message restarts the keep-alive interval, so pings go out only when nothing
        // else does.
        lastSent = io->Now();
        // Pings and handshakes have nobody waiting, so they leave no entry.
        if (sent.done || !sent.invocationId.empty()) outboxDone.push_back(std::move(sent));
        if (!writing) Flush();
    }

    // Reports to the senders of written (or lost) messages.
    void Report(std::vector<Sent>& sent, bool ok) {
        for (auto& s : sent) {
            // A successful write says nothing about an invocation's outcome; it stays pending
            // until its completion arrives or the connection ends.
            if (s.done) s.done(ok);
            else if (!ok) FailUnsent(s.invocationId);
        }
    }

    void FailUnsent(const std::string& id) {
        auto it = pending.find(id);
        // The call may already have been answered or failed by other means, in which case there is
        // nothing left to report.
        if (it == pending.end()) return;
        auto cb = std::move(it->second);
        pending.erase(it);
        InvocationResult r;
        r.error = "the invocation could not be sent";
        Guarded(logName + ": invocation callback", cb, r);
    }

    // Hands what waits in the outbox to the socket as one frame; records carry their own
    // separators, so a burst of calls costs one write instead of one each.
    void Flush() {
        if (outbox.empty() || !transport) return;
        writing = true;
        std::string batch;
        batch.swap(outbox);
        // The moved-from vector is only guaranteed to be valid, hence the clear that follows.
        // Messages queued during the write start new lists and go out in the next batch.
        auto dones = std::move(outboxDone);
        outboxDone.clear();
        transport->Send(std::move(batch), [weak = weak_from_this(), gen = generation, dones = std::move(dones)](bool ok) mutable {
            auto self = weak.lock();
            // An invocation of an abandoned connection, or of an earlier Start, is not failed here.
            if (!self || self->abandoned || self->generation != gen) {
                for (auto& s : dones)
                    if (s.done) s.done(ok);
                return;
            }
            self->Report(dones, ok);
            // The callbacks run by Report may have stopped, restarted or destroyed the connection,
            // so everything is tested again before `writing` is touched.
            if (self->abandoned || self->generation != gen || !self->writing) return;
            self->writing = false;
            // Sends what gathered during the write. After a failed write nothing more is started
            // from here.
            if (ok) self->Flush();
        });
    }

    // Empties the outbox of a socket that is gone; with `fail` its senders learn that.
    void ClearOutbox(bool fail) {
        // All outbox state is reset before any callback runs, so a callback that sends again
        // starts from an empty outbox.
        auto dones = std::move(outboxDone);
        outboxDone.clear();
        outbox.clear();
        writing = false;
        if (fail) Report(dones, false);
    }

    void OnData(std::string_view data) {
        lastReceived = io->Now();
        std::vector<std::string_view> records;
        std::string buffered;
        std::string_view view = data;
        if (!inbox.empty()) {
            // Tested before appending, so the inbox never grows beyond the limit: with a limit of
            // 100, 60 kept bytes and a frame of 50 fail the connection.
            if (inbox.size() + data.size() > options.maxMessageBytes) return Fail("a hub message exceeded the size limit");
            inbox.append(data);
            // The record views must point into memory that handlers cannot change. `inbox` is
            // reassigned below and cleared when the transport is dropped, so its text moves to a
            // local string first.
            buffered.swap(inbox);
            view = buffered;
        }
        const size_t used = HubProtocol::SplitRecords(view, records);
        // Only the unfinished tail is measured: in a view of 150 bytes with 90 used by whole
        // records, the 60 left are kept.
        if (view.size() - used > options.maxMessageBytes) return Fail("a hub message exceeded the size limit");
        // The tail is stored before dispatching, because a handler may end the connection and
        // clear the inbox; storing it afterwards would leave old bytes for the next Start.
        inbox.assign(view.substr(used));
        const uint64_t gen = generation;
        for (std::string_view record : records) {
            // Each record may run user code, which can destroy the connection or start a new
            // attempt; the rest of this frame then belongs to nobody.
            if (abandoned || generation != gen) return;
            // The first record on a new socket is always taken as the handshake answer. Records
            // that follow it in the same frame are dispatched as ordinary messages.
            if (!handshakeDone) {
                if (state != HubConnectionState::Connecting) return;
                if (auto refusal = HubProtocol::ParseHandshakeResponse(record))
                    return FailStart("the handshake failed: " + *refusal);
                handshakeDone = true;
                state = HubConnectionState::Connected;
                // Both clocks start here, so that time spent connecting does not count towards the
                // server timeout or the keep-alive interval.
                lastSent = lastReceived = io->Now();
                Log::Debug(logName + ": connected");
                // Raised after the state has changed, so a handler can send at once.
                connected.Raise();
                continue;
            }
            // Once Stop has been called, from a handler for example, the remaining records are
            // dropped.
            if (state != HubConnectionState::Connected) return;
            Dispatch(record);
        }
    }

    void Dispatch(std::string_view record) {
        std::string parseError;
        auto message = HubProtocol::ParseMessage(record, &parseError);
        if (!message) {
            // One bad record is logged and skipped; the connection goes on.
            Log::Error(logName + ": unreadable hub message: " + parseError);
            return;
        }
        switch (message->type) {
        case HubMessageType::Invocation: return OnInvocation(*message);
        case HubMessageType::Completion: return OnCompletion(*message);
        // Needs no answer: OnData has already noted the time of arrival, which is all the server
        // timeout looks at.
        case HubMessageType::Ping: return;
        case HubMessageType::Close:
            // An empty reason stands for a close without error, and the closed event passes it on
            // as such.
            return Finish(message->error ? "the server closed the connection: " + *message->error : std::string());
        case HubMessageType::StreamItem:
        case HubMessageType::StreamInvocation:
        case HubMessageType::CancelInvocation:
            Log::Debug(logName + ": stream message ignored");
            return;
        default:
            Log::Debug(logName + ": message of type " + std::to_string(static_cast<int>(message->type)) + " ignored");
            return;
        }
    }

    void OnInvocation(const HubMessage& m) {
        auto it = handlers.find(Lower(m.target));
        if (it == handlers.end() || it->second.empty()) {
            Log::Warning(logName + ": no handler for hub method '" + m.target + "'");
        } else {
            auto entries = it->second;  // a handler may register or remove handlers
            const uint64_t gen = generation;
            for (auto& e : entries) {
                if (e->removed) continue;
                try {
                    e->fn(m.arguments, m.argumentTexts);
                } catch (const ConversionError& ex) {
                    Log::Error(logName + ": hub method '" + m.target + "': " + ex.what());
                } catch (const std::exception& ex) {
                    Log::Error(logName + ": handler of hub method '" + m.target + "' failed: " + ex.what());
                } catch (...) {
                    Log::Error(logName + ": handler of hub method '" + m.target + "' failed");
                }
                // Also skips the reply below, since the connection it would answer on is no longer
                // open.
                if (abandoned || generation != gen || state != HubConnectionState::Connected) return;
            }
        }
        // A server that waits for a client result must not wait forever.
        if (m.invocationId)
            SendRaw(HubProtocol::WriteCompletion(*m.invocationId, nullptr,
                                                 std::string("the client returns no result for this method")),
                    {});
    }

    void OnCompletion(HubMessage& m) {
        // Expects a completion to carry its id, which is read without a test.
        auto it = pending.find(*m.invocationId);
        if (it == pending.end()) {
            Log::Warning(logName + ": completion for an unknown invocation");
            return;
        }
        // The callback is moved out and the entry erased before it runs, because it may invoke
        // again and so change the map.
        auto cb = std::move(it->second);
        pending.erase(it);
        InvocationResult r;
        r.ok = !m.error;
        if (m.error) r.error = *m.error;
        else r.result = std::move(m.result);
        Guarded(logName + ": invocation callback", cb, r);
    }

    void OnTransportClosed(const std::string& reason, bool failed) {
        // Dropped first, so that a callback run by ClearOutbox that sends again is told of the
        // failure instead of writing to a dead socket.
        transport.reset();
        ClearOutbox(true);
        if (state == HubConnectionState::Connecting)
            return FailStart(reason.empty() ? std::string("the server closed the connection during the handshake") : reason);
        // A close that was asked for counts as a normal end, even if the socket reports a failure
        // while closing.
        if (state == HubConnectionState::Disconnecting) return Finish({});
        if (failed) return Finish("the connection was lost: " + reason);
        Finish(reason.empty() ? std::string("the server closed the connection") : "the server closed the connection: " + reason);
    }

    // A failure while opening: Error, never Closed.
    void FailStart(const std::string& why) {
        // The transport goes and the state is Disconnected before the event is raised, so an error
        // handler may call Start right away.
        DropTransport();
        state = HubConnectionState::Disconnected;
        Log::Debug(logName + ": could not connect: " + why);
        error.Raise(why);
    }

    // A protocol failure: ends the attempt whatever its stage.
    void Fail(const std::string& why) {
        if (state == HubConnectionState::Connecting) return FailStart(why);
        Finish(why);
    }

    // The end of an open (or closing) connection: Closed with the reason, pending calls fail.
    void Finish(const std::string& reason) {
        // Makes the end happen once: a later close report finds the state Disconnected and does
        // nothing.
        if (state == HubConnectionState::Disconnected) return;
        DropTransport();
        state = HubConnectionState::Disconnected;
        // Pending calls fail before Closed is raised, and with the state already Disconnected, so
        // an Invoke from their callbacks is refused rather than added to a dead connection.
        FailPending(reason.empty() ? std::string("the connection was closed before the invocation completed")
                                   : "the connection was closed before the invocation completed: " + reason);
        // One of those callbacks may have destroyed the HubConnection.
        if (abandoned) return;
        Log::Debug(logName + ": closed" + (reason.empty() ? std::string() : ": " + reason));
        closed.Raise(reason);
    }

    void FailPending(const std::string& why) {
        // Works on a local map, so that calls made by the callbacks do not disturb the loop. The
        // order of the callbacks is unspecified, as the map is unordered.
        auto calls = std::move(pending);
        pending.clear();
        InvocationResult r;
        r.error = why;
        for (auto& [id, cb] : calls) {
            if (abandoned) return;
            Guarded(logName + ": invocation callback", cb, r);
        }
    }

    void DropTransport() {
        // Each part may be absent, depending on how far the attempt got, so this can be called at
        // any stage and more than once.
        if (negotiate) negotiate->Cancel();
        negotiate.reset();
        if (transport) transport->Abort();
        transport.reset();
        // The senders are not told here; Finish fails the invocations through `pending`.
        ClearOutbox(false);
        inbox.clear();
        StopTick();
    }

    void Stop() {
        switch (state) {
        case HubConnectionState::Disconnected:
        case HubConnectionState::Disconnecting:
            return;
        case HubConnectionState::Connecting:
            // Nothing is open yet, so there is no close to wait for: the attempt is cut off at
            // once. Closed follows through Post with an empty reason, and no error is raised.
            DropTransport();
            state = HubConnectionState::Disconnected;
            Post([](HubConnectionCore& c) { c.closed.Raise(std::string()); });
            return;
        case HubConnectionState::Connected:
            state = HubConnectionState::Disconnecting;
            // If the socket has not reported its close by then, Tick ends the connection itself.
            deadline = io->Now() + SecondsToNanos(options.closeTimeout);
            writing = false;  // what was sent before Stop is queued ahead of the close
            Flush();
            transport->Close();
            return;
        }
    }

    void StartTick() {
        // A tick id of 0 means none is registered, so there is at most one per connection.
        if (tick) return;
        // The weak pointer keeps the io service from holding the core alive through its own tick.
        tick = io->AddTick([weak = weak_from_this()](Nanos now) {
            if (auto self = weak.lock(); self && !self->abandoned) self->Tick(now);
        });
    }

    void StopTick() {
        if (tick) io->RemoveTick(tick);
        tick = 0;
    }

    void Tick(Nanos now) {
        switch (state) {
        case HubConnectionState::Connecting:
            // Equality counts as expired. FailStart removes this tick from within its own call.
            if (now >= deadline) FailStart("the connection timed out after " + SecondsText(options.connectTimeout));
            return;
        case HubConnectionState::Connected:
            // With a serverTimeout of 30 and the last data at second 100, the first tick at or
            // after second 130 ends the connection. This comes before the ping, so a silent server
            // gets no further one.
            if (now - lastReceived >= SecondsToNanos(options.serverTimeout))
                return Finish("the server sent nothing for " + SecondsText(options.serverTimeout));
            if (now - lastSent >= SecondsToNanos(options.keepAliveInterval)) SendRaw(HubProtocol::WritePing(), {});
            return;
        case HubConnectionState::Disconnecting:
            if (now >= deadline) Finish({});
            return;
        case HubConnectionState::Disconnected:
            return;
        }
    }

    void Abandon() {
        // Set before anything else, so that callbacks set off by the teardown already see it and
        // stay out.
        abandoned = true;
        DropTransport();
        state = HubConnectionState::Disconnected;
        // The handlers, calls and event subscriptions are dropped without being run, which also
        // releases whatever they captured even if the core lives on for a while.
        handlers.clear();
        pending.clear();
        connected.Clear();
        closed.Clear();
        error.Clear();
    }

    void Send(std::string_view method, Json arguments, std::function<void(bool)> onSent) {
        if (state != HubConnectionState::Connected) {
            Log::Debug(logName + ": '" + std::string(method) + "' not sent, the connection is " + HubConnectionStateName(state));
            // A refused send is reported later, like any other outcome, so the callback does not
            // run inside Send.
            if (onSent) Post([onSent](HubConnectionCore& c) { Guarded(c.logName + ": send callback", onSent, false); });
            return;
        }
        std::function<void(bool)> done;
        // The wrapper keeps `onSent` from running once the connection is abandoned. True means
        // that the message was written, not that the server has handled it.
        if (onSent)
            done = [weak = weak_from_this(), onSent](bool ok) {
                auto self = weak.lock();
                if (!self || self->abandoned) return;
                Guarded(self->logName + ": send callback", onSent, ok);
            };
        // With no invocation id the server sends no completion, so nothing is added to `pending`.
        SendRaw(HubProtocol::WriteInvocation(method, arguments, std::nullopt), std::move(done));
    }

    void Invoke(std::string_view method, Json arguments, std::function<void(const InvocationResult&)> onCompleted) {
        if (state != HubConnectionState::Connected) {
            Log::Debug(logName + ": '" + std::string(method) + "' not invoked, the connection is " + HubConnectionStateName(state));
            Post([onCompleted](HubConnectionCore& c) {
                InvocationResult r;
                r.error = "the connection is not connected";
                Guarded(c.logName + ": invocation callback", onCompleted, r);
            });
            return;
        }
        std::string id = std::to_string(nextInvocationId++);
        // Registered before the message is queued, so a write failure or an answer finds the
        // entry.
        pending.emplace(id, std::move(onCompleted));
        // Written straight into the outbox (should the socket be gone already, the close that
        // follows fails the call).
        HubProtocol::AppendInvocation(outbox, method, arguments, id);
        // An empty `done` with an id tells Report to fail this invocation if the write fails.
        Queued({{}, std::move(id)});
    }
};

HubConnection::HubConnection(std::string url, HubConnectionOptions options) {
    // Read before `options` is moved into the core on the next line. Connections given no service
    // of their own share one.
    io_ = options.io ? options.io : IoService::Shared();
    core_ = std::make_shared<HubConnectionCore>(std::move(url), std::move(options), io_);
}

HubConnection::~HubConnection() {
    // Callbacks in flight may briefly hold the core after the reset, so it has to be silenced
    // first, not just released.
    core_->Abandon();
    core_.reset();
}

void HubConnection::Start() { core_->Start(); }
void HubConnection::Stop() { core_->Stop(); }
HubConnectionState HubConnection::State() const { return core_->state; }
const std::string& HubConnection::Address() const { return core_->address; }
Event<>& HubConnection::Connected() { return core_->connected; }
Event<const std::string&>& HubConnection::Closed() { return core_->closed; }
Event<const std::string&>& HubConnection::Error() { return core_->error; }

SubscriptionId HubConnection::OnArguments(std::string_view method, ArgumentsHandler handler) {
    // Registers through OnDelivery, so both kinds of handler share one list and one order; this
    // one leaves out the arguments' texts.
    return OnDelivery(method, [h = std::move(handler)](const Json& args, const std::vector<std::string>&) { h(args); });
}

SubscriptionId HubConnection::OnDelivery(std::string_view method, DeliveryHandler handler) {
    // Ids are unique across all methods of the connection, which lets Remove work from the id
    // alone. Handlers do not depend on the state: they can be added before Start and stay through
    // a Stop.
    const SubscriptionId id = core_->nextHandler++;
    core_->handlers[Lower(method)].push_back(
        std::make_shared<HubConnectionCore::HandlerEntry>(HubConnectionCore::HandlerEntry{id, std::move(handler)}));
    return id;
}

void HubConnection::Off(std::string_view method) {
    auto it = core_->handlers.find(Lower(method));
    if (it == core_->handlers.end()) return;
    // Stops a delivery in progress from running the handlers it has not reached yet.
    for (auto& e : it->second) e->removed = true;
    core_->handlers.erase(it);
}

void HubConnection::Remove(SubscriptionId handler) {
    // The id does not tell the method, so every list is searched; an unknown id changes nothing. A
    // list may be left empty, which OnInvocation treats like a missing one.
    for (auto& [name, list] : core_->handlers)
        std::erase_if(list, [&](const auto& e) {
            if (e->id != handler) return false;
            e->removed = true;
            return true;
        });
}

void HubConnection::Send(std::string_view method, Json arguments, std::function<void(bool sent)> onSent) {
    core_->Send(method, std::move(arguments), std::move(onSent));
}

void HubConnection::Invoke(std::string_view method, Json arguments,
                           std::function<void(const InvocationResult&)> onCompleted) {
    core_->Invoke(method, std::move(arguments), std::move(onCompleted));
}

}  // namespace Platform::SignalR
