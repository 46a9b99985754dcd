/*
 * Plays a FishScenario to clients over ENet on the loopback address, with frames sealed after a
 * handshake. Service does the work and has to be called again and again: it takes in network
 * events, writes delayed messages that are due, fires timers and closes connections. A client
 * moves from AwaitHello through AwaitConnect to Ready, and only then are its requests matched with
 * the rules. Scripted messages go through Script, now or by the schedule, then Encode, SendFrame
 * and SendRaw. Drop erases the client, so a Client reference must not be used after it. Nothing
 * here takes a lock, so calls must not overlap.
 */
#include "FishServer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "platform/engine/core/Log.h"
#include "platform/realtime/EnetSupport.h"
#include "platform/realtime/Handshake.h"
#include "platform/realtime/MessageCodec.h"
#include "platform/realtime/SecureChannel.h"

namespace Sandbox {

using namespace Platform::Realtime;
using Link::DisconnectReason;
using Link::FrameType;
using Platform::Log;
using Platform::Nanos;

namespace {

// Milliseconds since 1970 on the wall clock (UTC).
double WallClockMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// Fish game A's time text of a wall-clock time: "dd/MM/yyyy HH:mm:ss.ffff".
std::string FishTimeText(double msSince1970) {
    // Works in tenths of a millisecond, the four decimals of the text. 1500.25 ms gives 15002
    // ticks: 1 whole second and the fraction 5002, so "01/01/1970 00:00:01.5002".
    const auto ticks = static_cast<int64_t>(std::floor(msSince1970 * 10));  // 1/10000 s
    const std::time_t seconds = static_cast<std::time_t>(ticks / 10000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    char out[40];
    std::snprintf(out, sizeof out, "%02d/%02d/%04d %02d:%02d:%02d.%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(ticks % 10000));
    return out;
}

// Fills the placeholders of a stamped message's texts (see ScenarioMessage::stamped).
// The text under a request key, or one comma-separated field of it (-1: all); none when absent.
std::optional<std::string> RequestField(const OperationRequest& request, uint8_t key, int32_t field) {
    // In "7,abc,,9" field 1 is "abc", field 2 is an empty text that still counts as present, and
    // field 4 gives none because the commas run out.
    const std::string* text = request.parameters.Get<std::string>(key);
    if (!text) return std::nullopt;
    if (field < 0) return *text;
    size_t start = 0;
    for (int32_t i = 0; i < field; ++i) {
        start = text->find(',', start);
        if (start == std::string::npos) return std::nullopt;
        ++start;
    }
    const size_t end = text->find(',', start);
    return text->substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Stamp(std::string text, double nowMs, int64_t count) {
    // The counts go in first, so one can be part of an offset: at the third sending
    // "@SERVERTIME+@N@000@" becomes "@SERVERTIME+3000@", three seconds ahead. The loop ends
    // because a number contains no "@".
    for (size_t at; (at = text.find("@N@")) != std::string::npos;) text.replace(at, 3, std::to_string(count));
    for (size_t at; (at = text.find("@SERVERTIME")) != std::string::npos;) {
        const size_t end = text.find('@', at + 1);
        // Without a closing "@" the text stays as it is; going on would find the same place for
        // ever.
        if (end == std::string::npos) break;
        double offset = 0;
        // "@SERVERTIME" is 11 characters long, so this is what stands between it and the closing
        // "@": "-500" in "@SERVERTIME-500@", nothing in the plain form.
        const std::string sign = text.substr(at + 11, end - at - 11);
        if (!sign.empty()) offset = std::strtod(sign.c_str(), nullptr);
        text.replace(at, end - at + 1, FishTimeText(nowMs + offset));
    }
    return text;
}

void StampTable(ParameterTable& table, double nowMs, int64_t count) {
    // The keys are copied first because Set changes the table that Entries lists. Values other
    // than texts and text arrays are left alone.
    std::vector<uint8_t> keys;
    for (const auto& entry : table.Entries()) keys.push_back(entry.key);
    for (uint8_t key : keys) {
        const ParameterValue* v = table.Find(key);
        if (const auto* text = std::get_if<std::string>(&v->Raw())) {
            table.Set(key, Stamp(*text, nowMs, count));
        } else if (const auto* texts = std::get_if<StringArray>(&v->Raw())) {
            StringArray filled;
            for (const auto& t : *texts) filled.push_back(Stamp(t, nowMs, count));
            table.Set(key, std::move(filled));
        }
    }
}

// A peer carries its client's id and not a pointer, so an event for a client already erased finds
// nothing in the map. Null data reads as id 0, which must therefore not belong to a client.
uint32_t IdOf(ENetPeer* peer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(peer->data)); }

}  // namespace

FishServer::FishServer(FishScenario scenario) : FishServer(std::move(scenario), Options{}) {}

// The scenario must stay unchanged once clients are served: the rule counts, the send counts and
// the delayed writes all hold addresses of its rules and messages.
FishServer::FishServer(FishScenario scenario, Options options)
    : scenario_(std::move(scenario)), options_(std::move(options)) {}

FishServer::~FishServer() {
    if (host_) {
        // The immediate form of disconnect is used because no later Service call will come to
        // carry out a queued one.
        for (auto& [id, c] : clients_) enet_peer_disconnect_now(c.peer, static_cast<enet_uint32>(DisconnectReason::Closed));
        enet_host_destroy(host_);
    }
}

// Drives timers and idle checks, and can be replaced through the options. The time texts sent to
// clients come from the wall clock instead.
Nanos FishServer::Now() const { return options_.clock ? options_.clock->Now() : realClock_.Now(); }

bool FishServer::Start(std::string* error) {
    if (!EnsureEnet() || !EnsureSodium()) {
        if (error) *error = "the network library did not start";
        return false;
    }
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = options_.port;
    // Room for more connections than users, so that a full server can still say so.
    host_ = enet_host_create(&address, scenario_.maxUsers + 8, Link::kChannelCount, 0, 0);
    if (!host_) {
        if (error) *error = "cannot bind 127.0.0.1:" + std::to_string(options_.port);
        return false;
    }
    // ENet refuses to queue a packet above this size, in which case SendRaw returns false.
    host_->maximumPacketSize = Link::kMaxPacketSize;
    host_->maximumWaitingData = Link::kMaxWaitingData;
    ENetAddress bound{};
    // Read back from the socket because with port 0 the system picks a free one, and clients need
    // the real number.
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    Log::Info("fish server: listening on " + Address());
    return true;
}

std::vector<uint32_t> FishServer::Clients() const {
    std::vector<uint32_t> out;
    // Clients still in the handshake are left out, since messages cannot be pushed to them yet.
    for (const auto& [id, c] : clients_)
        if (c.stage == Stage::Ready) out.push_back(id);
    return out;
}

FishServer::Client* FishServer::Find(uint32_t id) {
    auto it = clients_.find(id);
    return it == clients_.end() ? nullptr : &it->second;
}

void FishServer::Service() {
    // While silent the server neither reads nor writes, so to its clients it looks like one that
    // has stopped answering.
    if (!host_ || silent_) return;
    ENetEvent event;
    while (enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer, event.data); break;
            case ENET_EVENT_TYPE_RECEIVE:
                // OnReceive may drop the client, so `c` is not touched afterwards. The packet
                // belongs to this loop and is destroyed even when its peer has no client.
                if (Client* c = Find(IdOf(event.peer))) OnReceive(*c, event.channelID, event.packet->data, event.packet->dataLength);
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (Client* c = Find(IdOf(event.peer))) {
                    Log::Info("fish server: client " + std::to_string(c->id) + " left");
                    clients_.erase(c->id);
                }
                event.peer->data = nullptr;
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    // Runs after the events, so a request received in this call is handled before delayed messages
    // and timers are looked at.
    schedule_.Run(NowMs());
    Nanos now = Now();
    std::vector<uint32_t> idle;
    // Clients to close are collected here and dropped after the loop, because Drop erases from the
    // map being walked. No id gets into both lists: an idle client skips its timers.
    std::vector<std::pair<uint32_t, DisconnectReason>> closing;
    for (auto& [id, c] : clients_) {
        // Checked before the stage, so a peer that connects and never finishes the handshake is
        // dropped too.
        if (now - c.lastReceived > Platform::SecondsToNanos(options_.idleTimeout)) {
            idle.push_back(id);
            continue;
        }
        if (c.stage != Stage::Ready) continue;
        for (auto& t : c.timers) {
            if (t.due < 0 || now < t.due) continue;
            const ScenarioTimer& timer = scenario_.timers[t.index];
            if (timer.message) Script(c, *timer.message, nullptr);
            // Counts on from the due time, not from now, so late calls do not shift the rhythm.
            // Due at 10 s with an interval of 5 s and served at 21 s, it writes once and moves to
            // 15 s; the next two calls catch up, and then it waits for 25 s. -1 marks a timer that
            // is not running.
            t.due = timer.every > 0 ? t.due + Platform::SecondsToNanos(timer.every) : -1;
            if (timer.disconnect) {
                closing.emplace_back(id, *timer.disconnect);
                // The connection is about to close, so the client's remaining timers are not
                // fired.
                break;
            }
        }
    }
    // Puts the last messages on the wire before the disconnects are asked for.
    if (!closing.empty()) enet_host_flush(host_);
    for (const auto& [id, reason] : closing) Drop(clients_.at(id), reason);
    for (uint32_t id : idle) {
        Log::Info("fish server: client " + std::to_string(id) + " went silent");
        Drop(clients_.at(id), DisconnectReason::IdleTimeout);
    }
    // Sends what the schedule, the timers and the drops queued in this call; otherwise it would
    // wait for the next one.
    enet_host_flush(host_);
}

void FishServer::OnConnect(ENetPeer* peer, uint32_t data) {
    // Cleared first so that a peer refused below has no client, and whatever it still sends is
    // ignored.
    peer->data = nullptr;
    if (data != Link::kProtocolVersion) {
        Log::Warning("fish server: refused a client of protocol version " + std::to_string(data));
        enet_peer_disconnect(peer, static_cast<enet_uint32>(DisconnectReason::VersionMismatch));
        return;
    }
    // Counts clients still in the handshake as well as the ready ones. A refused peer never enters
    // the map, so it takes no user's place while its disconnect is under way.
    if (clients_.size() >= scenario_.maxUsers) {
        Log::Info("fish server: full, refused a client");
        enet_peer_disconnect(peer, static_cast<enet_uint32>(DisconnectReason::UserLimit));
        return;
    }
    Client c;
    c.id = nextId_++;
    c.peer = peer;
    // Starts the idle time at the connection, before anything has been received.
    c.lastReceived = Now();
    peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(c.id));
    clients_.emplace(c.id, std::move(c));
}

void FishServer::OnReceive(Client& c, uint8_t channel, const uint8_t* data, size_t size) {
    c.lastReceived = Now();
    if (c.stage == Stage::AwaitHello) {
        std::vector<uint8_t> reply;
        SessionKeys keys;
        std::string error;
        // The hello must come on the reliable channel; on another one the handshake is not tried
        // and the logged error stays empty.
        if (channel != Link::kReliableChannel || !ServerHandshake::Answer(options_.key, data, size, reply, keys, &error)) {
            Log::Warning("fish server: client " + std::to_string(c.id) + " failed the handshake: " + error);
            Drop(c, DisconnectReason::ProtocolError);
            return;
        }
        ENetPacket* p = enet_packet_create(reply.data(), reply.size(), ENET_PACKET_FLAG_RELIABLE);
        // Sent straight through ENet because there is no secure channel yet, and SendFrame does
        // nothing without one.
        enet_peer_send(c.peer, Link::kReliableChannel, p);
        c.channel = std::make_unique<SecureChannel>(keys, SecureChannel::Side::Server);
        c.stage = Stage::AwaitConnect;
        return;
    }
    std::vector<uint8_t> frame;
    auto result = c.channel->Open(channel, data, size, frame);
    // A replayed datagram costs only itself, while one that fails authentication below ends the
    // connection.
    if (result == SecureChannel::OpenResult::Replayed) {
        Log::Warning("fish server: dropped a replayed datagram of client " + std::to_string(c.id));
        return;
    }
    // The test for an empty frame also protects the read of the type byte, the first byte of every
    // frame.
    if (result == SecureChannel::OpenResult::Forged || frame.empty()) {
        Log::Warning("fish server: a datagram of client " + std::to_string(c.id) + " did not authenticate");
        Drop(c, DisconnectReason::ProtocolError);
        return;
    }
    auto type = static_cast<FrameType>(frame[0]);
    if (c.stage == Stage::AwaitConnect && type == FrameType::Connect) {
        std::string app(frame.begin() + 1, frame.end());
        if (std::find(scenario_.applications.begin(), scenario_.applications.end(), app) ==
            scenario_.applications.end()) {
            Log::Warning("fish server: client " + std::to_string(c.id) + " asked for an unknown application");
            Drop(c, DisconnectReason::UnknownApplication);
            return;
        }
        Log::Info("fish server: client " + std::to_string(c.id) + " connected to " + app);
        c.application = app;
        // The application has to be set by now: Accept picks the timers by it, and messages pushed
        // on connect take their clock offset from it.
        Accept(c);
        return;
    }
    if (c.stage == Stage::Ready && type == FrameType::KeepAlive) {
        SendFrame(c, FrameType::KeepAlive, {}, false);
        return;
    }
    if (c.stage == Stage::Ready && type == FrameType::Message) {
        std::string error;
        auto message = MessageCodec::Decode(frame.data() + 1, frame.size() - 1, &error);
        // A client may send requests only. A response or an event that decodes well is still a
        // protocol error.
        if (!message || !std::holds_alternative<OperationRequest>(*message)) {
            Log::Warning("fish server: a malformed request of client " + std::to_string(c.id) + ": " +
                         (message ? "not a request" : error));
            Drop(c, DisconnectReason::ProtocolError);
            return;
        }
        auto& request = std::get<OperationRequest>(*message);
        // Recorded before the rules run, so a request that gets its client disconnected is on the
        // list as well. `request` refers to the local message, which outlives OnRequest even if
        // the client does not.
        received_.push_back({c.id, request, channel == Link::kReliableChannel});
        OnRequest(c, request);
        return;
    }
    Log::Warning("fish server: a frame out of place from client " + std::to_string(c.id));
    // Reached by a valid frame at the wrong stage, such as a second Connect or a message sent
    // before the first.
    Drop(c, DisconnectReason::ProtocolError);
}

void FishServer::Accept(Client& c) {
    c.stage = Stage::Ready;
    // Queued before the pushes below, so the client hears that it was accepted ahead of the
    // reliable ones.
    SendFrame(c, FrameType::Accept, {}, true);
    for (const auto& m : scenario_.onConnect) Script(c, m, nullptr);
    Nanos now = Now();
    for (size_t i = 0; i < scenario_.timers.size(); ++i) {
        const ScenarioTimer& timer = scenario_.timers[i];
        if (timer.application && *timer.application != c.application) continue;
        // Holds the timer's index in the scenario, its due time and the number of starting
        // requests seen. One that waits for a request begins at -1, not running; one with `after`
        // 0 is due in the same Service call.
        c.timers.push_back({i, timer.startedBy ? -1 : now + Platform::SecondsToNanos(timer.after), 0});
    }
}

void FishServer::StartStopTimers(Client& c, int32_t code) {
    for (auto& t : c.timers) {
        const ScenarioTimer& timer = scenario_.timers[t.index];
        // Stopping is looked at before starting, so a code that does both leaves the timer running
        // afresh.
        if (std::find(timer.stoppedBy.begin(), timer.stoppedBy.end(), code) != timer.stoppedBy.end()) t.due = -1;
        if (timer.startedBy && *timer.startedBy == code) {
            // With startNth 2 and startEvery 3, requests 2, 5 and 8 start the timer: n is 0, 3 and
            // 6 for them. Request 1 gives -1, and a request that does not count leaves a running
            // timer as it was.
            const int64_t n = ++t.starts - timer.startNth;
            if (n >= 0 && n % timer.startEvery == 0) t.due = Now() + Platform::SecondsToNanos(timer.after);
        }
    }
}

void FishServer::OnRequest(Client& c, const OperationRequest& request) {
    const int32_t* code = request.parameters.Get<int32_t>(200);
    // Codes only: request parameters may hold tokens and account records.
    Log::Debug("fish server: client " + std::to_string(c.id) + " operation " + std::to_string(request.operationCode) +
               " request " + (code ? std::to_string(*code) : std::string("-")));
    // Timers react to the code whether or not a rule matches, and before a rule can close the
    // connection.
    if (code) StartStopTimers(c, *code);
    for (const auto& rule : scenario_.rules) {
        if (rule.application && *rule.application != c.application) continue;
        if (rule.operation && *rule.operation != request.operationCode) continue;
        if (rule.requestCode && (!code || *code != *rule.requestCode)) continue;
        if (rule.nth) {
            std::string by;
            if (rule.countBy) {
                auto value = RequestField(request, rule.countBy->first, rule.countBy->second);
                // A request without the text to count by is not counted and goes on to the later
                // rules.
                if (!value) continue;
                by = *value;
            }
            // The count rises only for requests that get as far as this rule. With one rule for
            // nth 1 and a second for nth 2 on the same request, the first answers request 1 and
            // returns, so the second counts 1 at request 2 and answers request 3.
            if (++ruleCounts_[{c.id, &rule, by}] != *rule.nth) continue;
        }
        if (rule.echo) {
            ScenarioMessage echo;
            echo.response.operationCode = request.operationCode;
            echo.response.parameters = request.parameters;
            echo.reliable = rule.echoReliable;
            // Uses SendMessage and not Script, because `echo` is a local and a delayed write would
            // keep its address.
            SendMessage(c, echo, &request);
        }
        for (const auto& m : rule.respond) Script(c, m, &request);
        if (rule.disconnect) {
            enet_host_flush(host_);
            Drop(c, *rule.disconnect);
        }
        // The first matching rule ends the search, and after a disconnect `c` no longer exists. A
        // request that matches no rule gets no answer.
        return;
    }
}

namespace {
// Reads the message as scripted, so a code that is only copied in from the request while encoding
// counts as -1 here.
int32_t CodeOf(const ScenarioMessage& m) {
    const auto& table = m.isEvent ? m.event.parameters : m.response.parameters;
    const int32_t* code = table.Get<int32_t>(200);
    return code ? *code : -1;
}
}  // namespace

// `m` must belong to the stored scenario, since a delayed write keeps its address until it runs.
void FishServer::Script(Client& c, const ScenarioMessage& m, const OperationRequest* answering) {
    if (m.timing.Immediate()) {
        SendMessage(c, m, answering);
        return;
    }
    if (m.timing.drop) {
        // A dropped message is still recorded, marked by the last value, so a test can see that
        // its turn came.
        sent_.push_back({NowMs(), c.id, CodeOf(m), 1, true});
        return;
    }
    // Written later from Service; the copy of the request fills the answer then. A message sent
    // twice goes out the second time (its gap later, as the schedule adds it) as the same bytes.
    auto write = [this, id = c.id, message = &m,
                  request = answering ? std::optional<OperationRequest>(*answering) : std::nullopt,
                  first = std::make_shared<std::optional<std::vector<uint8_t>>>()] {
        // The client is looked up again by id because it may have left since the message was
        // scheduled.
        Client* to = Find(id);
        if (!to || to->stage != Stage::Ready) return;
        // Set by the first writing and shared with the second, which sends the same body sealed
        // anew. Clock texts and counts are therefore not filled a second time.
        if (*first) {
            sent_.push_back({NowMs(), id, CodeOf(*message), 2, false});
            SendFrame(*to, FrameType::Message, **first, message->reliable);
            return;
        }
        std::vector<uint8_t> body;
        // Encoding happens at the moment of writing, so a server time in a delayed message shows
        // when it went out, not when it was asked for.
        if (!Encode(*to, *message, request ? &*request : nullptr, body)) return;
        sent_.push_back({NowMs(), id, CodeOf(*message), 1, false});
        SendFrame(*to, FrameType::Message, body, message->reliable);
        *first = std::move(body);
    };
    schedule_.Add(NowMs(), c.id, std::to_string(CodeOf(m)), m.timing, std::move(write));
}

bool FishServer::SendMessage(Client& c, const ScenarioMessage& m, const OperationRequest* answering) {
    std::vector<uint8_t> body;
    if (!Encode(c, m, answering, body)) return false;
    // Recorded before sending, so the entry is there even when SendFrame then fails; a message
    // that cannot be encoded is not recorded.
    sent_.push_back({NowMs(), c.id, CodeOf(m), 1, false});
    const bool sent = SendFrame(c, FrameType::Message, body, m.reliable);
    // A message written at once releases those held until it, as one the schedule writes does.
    if (schedule_.Pending() > 0) schedule_.Wrote(NowMs(), c.id, std::to_string(CodeOf(m)));
    return sent;
}

bool FishServer::Encode(Client& c, const ScenarioMessage& m, const OperationRequest* answering, std::vector<uint8_t>& body) {
    std::string error;
    bool ok;
    if (m.fromRequest.empty() && m.fromRequestField.empty() && m.serverTime.empty() && !m.stamped) {
        ok = m.isEvent ? MessageCodec::Encode(m.event, body, &error) : MessageCodec::Encode(m.response, body, &error);
    } else {
        // Works on a copy because the scripted message is a template that serves other clients and
        // later requests too.
        ScenarioMessage filled = m;
        auto& table = filled.isEvent ? filled.event.parameters : filled.response.parameters;
        for (auto [to, from] : m.fromRequest)
            if (answering)
                if (const ParameterValue* v = answering->parameters.Find(from)) table.Set(to, *v);
        for (const auto& copy : m.fromRequestField) {
            auto value = answering ? RequestField(*answering, copy.from, copy.field) : std::nullopt;
            // Without a request, or without that field in it, the key is left as the script has
            // it. The same goes for a field wanted as int32 that does not begin with a number: it
            // does not become 0.
            if (!value) continue;
            int32_t number = 0;
            if (!copy.asInt32) table.Set(copy.to, *value);
            else if (std::sscanf(value->c_str(), "%d", &number) == 1) table.Set(copy.to, number);
        }
        const double serverNowMs = WallClockMs() + scenario_.ClockOffsetMs(c.application);
        // Both offsets add up: a clock offset of 2500 and a "serverTime" of -1000 give a time 1.5
        // seconds ahead of the wall clock.
        for (auto [to, offset] : m.serverTime) table.Set(to, FishTimeText(serverNowMs + offset));
        // Runs last, so it also sees texts just copied from the request. The count belongs to the
        // scripted message and is shared by all clients.
        if (m.stamped) StampTable(table, serverNowMs, ++sendCounts_[&m]);
        ok = filled.isEvent ? MessageCodec::Encode(filled.event, body, &error)
                            : MessageCodec::Encode(filled.response, body, &error);
    }
    if (!ok) Log::Error("fish server: cannot encode a scripted message: " + error);
    return ok;
}

// Builds what OnReceive takes apart: one type byte, then the body, sealed as a whole. The channel
// number used for sealing must be the one the packet travels on, because the receiving side opens
// a datagram with the channel it came by.
bool FishServer::SendFrame(Client& c, FrameType type, const std::vector<uint8_t>& body, bool reliable) {
    if (!c.channel) return false;
    std::vector<uint8_t> frame;
    frame.reserve(body.size() + 1);
    frame.push_back(static_cast<uint8_t>(type));
    frame.insert(frame.end(), body.begin(), body.end());
    std::vector<uint8_t> sealed;
    uint8_t ch = reliable ? Link::kReliableChannel : Link::kUnreliableChannel;
    c.channel->Seal(ch, frame.data(), frame.size(), sealed);
    return SendRaw(c.id, ch, sealed, reliable);
}

// Sends the bytes as given, unsealed, to a client at whatever stage. True means that ENet has
// queued the packet, not that it has arrived.
bool FishServer::SendRaw(uint32_t client, uint8_t channel, const std::vector<uint8_t>& bytes, bool reliable) {
    Client* c = Find(client);
    if (!c || channel >= Link::kChannelCount) return false;
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!p) return false;
    if (enet_peer_send(c->peer, channel, p) < 0) {
        // ENet takes over a packet only when the send succeeds; after a failure it is still ours
        // to free.
        enet_packet_destroy(p);
        return false;
    }
    return true;
}

// The bytes skip the message encoder but are sealed as usual, so a test can send a body the
// encoder would not produce. They are not added to the record of sent messages.
bool FishServer::SendRawMessage(uint32_t client, const std::vector<uint8_t>& bytes, bool reliable) {
    Client* c = Find(client);
    return c && c->stage == Stage::Ready && SendFrame(*c, FrameType::Message, bytes, reliable);
}

bool FishServer::Push(uint32_t client, const OperationResponse& response, bool reliable) {
    Client* c = Find(client);
    if (!c || c->stage != Stage::Ready) return false;
    ScenarioMessage m;
    m.response = response;
    m.reliable = reliable;
    // Goes past Script for the same reason as the echo: the message is a local. With no request to
    // answer and no placeholders, it is encoded directly.
    return SendMessage(*c, m, nullptr);
}

bool FishServer::PushEvent(uint32_t client, const ServerEvent& event, bool reliable) {
    Client* c = Find(client);
    if (!c || c->stage != Stage::Ready) return false;
    ScenarioMessage m;
    m.isEvent = true;
    m.event = event;
    m.reliable = reliable;
    return SendMessage(*c, m, nullptr);
}

void FishServer::Kick(uint32_t client, DisconnectReason reason) {
    if (Client* c = Find(client)) {
        // Sends what is already queued for the client before the disconnect is asked for.
        enet_host_flush(host_);
        Drop(*c, reason);
    }
}

void FishServer::Drop(Client& c, DisconnectReason reason) {
    if (reason == DisconnectReason::ProtocolError) ++protocolFaults_;
    // A graceful disconnect: queued messages go first, and the client learns the reason.
    enet_peer_disconnect_later(c.peer, static_cast<enet_uint32>(reason));
    // Cleared before the erase, while `c` can still be read. ENet's own disconnect event for this
    // peer then finds no client and only resets the data. Delayed messages may still be scheduled;
    // they look the id up and do nothing.
    c.peer->data = nullptr;
    clients_.erase(c.id);
}

}  // namespace Sandbox
