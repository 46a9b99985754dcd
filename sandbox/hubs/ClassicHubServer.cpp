/*
 * Plays the server side of a classic SignalR conversation. Negotiation stores a Connection under a
 * random token, a WebSocket upgrade attaches a socket to it, and the start request schedules the
 * scenario's opening pushes. Incoming calls are recorded, matched to a rule and answered through
 * the timed sender. Deferred work carries a token or socket id and looks the connection up again,
 * since it may be gone by then. The connection table is used without a lock on the host thread, so
 * the public cues post their work there; mutex_ covers the request and message records and the
 * socket count.
 */
#include "sandbox/hubs/ClassicHubServer.h"

#include <random>

namespace Sandbox {

namespace {
std::string RandomText(size_t n) {
    // One generator per thread needs no lock. The alphabet has 64 characters, so the remainder
    // favours none of them; '+' and '/' can occur in a token.
    thread_local std::mt19937_64 rng{std::random_device{}()};
    static const char* digits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/";
    std::string t;
    for (size_t i = 0; i < n; ++i) t += digits[rng() % 64];
    return t;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Dump(const Json& j) { return ExactDump(j); }
}  // namespace

// Outlives its transport: socket is null before the first connect and after a loss, while the
// token, cursor and hubs stay for a reconnect. The entry goes on abort, a rule's close,
// DisconnectAll or destruction.
struct ClassicHubServer::Connection {
    std::string token, id;
    int index = 0;
    std::vector<std::string> hubs;  // from connectionData
    std::shared_ptr<ServerSocket> socket;
    uint64_t cursor = 0;  // the "C" of the last persistent response
    bool started = false;
};

// The host reads tls from the parameter before that is moved into options_; the sender takes
// raiseMark from the member, which is filled by then. This rests on the declaration order of the
// members in the class.
ClassicHubServer::ClassicHubServer(HubScenario scenario, ClassicHubOptions options)
    : host_(*this, options.tls), scenario_(std::move(scenario)), options_(std::move(options)),
      sender_(host_, options_.raiseMark) {}

ClassicHubServer::~ClassicHubServer() {
    // Stopped first, because the host's handlers and posted work use connections_.
    host_.Stop();
    connections_.clear();
}

std::string ClassicHubServer::Url() const {
    return std::string(host_.Tls() ? "https" : "http") + "://" + HostAndPath() + "/signalr";
}

std::string ClassicHubServer::HostAndPath() const {
    std::string base = options_.path;
    if (EndsWith(base, "/signalr")) base.resize(base.size() - 8);
    return "127.0.0.1:" + std::to_string(host_.Port()) + base;
}

std::vector<HttpRequestInfo> ClassicHubServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<HttpRequestInfo> ClassicHubServer::Requests(const std::string& endpoint) const {
    std::lock_guard lock(mutex_);
    std::vector<HttpRequestInfo> out;
    for (auto& r : requests_)
        if (EndsWith(r.path, "/" + endpoint)) out.push_back(r);
    return out;
}

std::vector<ClassicHubServer::Message> ClassicHubServer::Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

int ClassicHubServer::OpenSockets() const {
    std::lock_guard lock(mutex_);
    return openSockets_;
}

void ClassicHubServer::Record(const HttpRequestInfo& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
}

// Returns null for an unknown token. The pointer stays valid while other entries come and go, but
// not past the erasure of its own.
ClassicHubServer::Connection* ClassicHubServer::ByToken(const std::string& token) {
    auto it = connections_.find(token);
    return it == connections_.end() ? nullptr : it->second.get();
}

// Finds the connection that holds this socket now. A socket replaced by a reconnect no longer
// matches, which keeps its late events away from the new one.
ClassicHubServer::Connection* ClassicHubServer::BySocket(uint64_t socketId) {
    for (auto& [token, c] : connections_)
        if (c->socket && c->socket->Id() == socketId) return c.get();
    return nullptr;
}

// The scenario's hub wins over the first one the client named at negotiation; with neither, the
// name is empty.
std::string ClassicHubServer::PushHub(const Connection& c) const {
    if (!scenario_.hub.empty()) return scenario_.hub;
    return c.hubs.empty() ? std::string() : c.hubs.front();
}

HttpReply ClassicHubServer::OnHttp(const HttpRequestInfo& request) {
    Record(request);
    const std::string& p = request.path;
    // The added slash keeps a path such as "/signalrx/negotiate" from matching "/signalr".
    if (p.rfind(options_.path + "/", 0) != 0) return {404, "text/plain", "not found"};
    if (EndsWith(p, "/negotiate")) {
        auto c = std::make_unique<Connection>();
        c->token = RandomText(40);
        c->id = RandomText(16);
        // Numbers start at 1, which leaves 0 for pushes whose connection is gone.
        c->index = nextIndex_++;
        // Expects a list such as [{"name":"chat"}]. Malformed data is tolerated and leaves hubs
        // empty.
        Json data = Json::parse(request.QueryValue("connectionData"), nullptr, false);
        if (data.is_array())
            for (auto& h : data)
                if (h.is_object() && h.contains("name") && h["name"].is_string()) c->hubs.push_back(h["name"]);
        Json answer = {{"Url", options_.path},
                       {"ConnectionToken", c->token},
                       {"ConnectionId", c->id},
                       {"KeepAliveTimeout", options_.keepAliveTimeout ? Json(*options_.keepAliveTimeout) : Json()},
                       {"DisconnectTimeout", options_.disconnectTimeout},
                       {"ConnectionTimeout", 110.0},
                       {"TryWebSockets", true},
                       {"ProtocolVersion", "1.5"},
                       {"TransportConnectTimeout", options_.transportConnectTimeout},
                       {"LongPollDelay", 0.0}};
        // The key is read before the assignment takes over the pointer; the answer above already
        // holds its own copies of the token and id.
        connections_[c->token] = std::move(c);
        return {200, "application/json; charset=UTF-8", Dump(answer)};
    }
    if (EndsWith(p, "/start")) {
        Connection* c = ByToken(request.QueryValue("connectionToken"));
        // Starting needs an attached socket, so a start that arrives before the connect upgrade is
        // refused.
        if (!c || !c->socket) return {400, "text/plain", "unknown connection"};
        // A repeated start gets the same answer but does not schedule the opening pushes again.
        if (!c->started) {
            c->started = true;
            const std::string token = c->token, hub = PushHub(*c);
            // After the start answer has gone out.
            host_.Post([this, token, hub] {
                for (const HubPush& push : scenario_.onConnect) PushAfter(token, hub, push);
            });
        }
        return {200, "application/json; charset=UTF-8", R"({"Response":"started"})"};
    }
    if (EndsWith(p, "/abort")) {
        // An unknown token gets the same 200, so aborting twice does no harm.
        auto it = connections_.find(request.QueryValue("connectionToken"));
        if (it != connections_.end()) {
            if (it->second->socket) it->second->socket->Close({});
            connections_.erase(it);
        }
        return {200, "text/plain", ""};
    }
    if (EndsWith(p, "/ping")) return {200, "application/json; charset=UTF-8", R"({"Response":"pong"})"};
    return {404, "text/plain", "not found"};
}

// Returning nullopt lets the upgrade proceed. A connect is refused while a socket is attached,
// whereas a reconnect may take over from one the server still thinks is open.
std::optional<HttpReply> ClassicHubServer::OnUpgrade(const HttpRequestInfo& request) {
    Record(request);
    const bool connect = request.path == options_.path + "/connect";
    const bool reconnect = request.path == options_.path + "/reconnect";
    if (!connect && !reconnect) return HttpReply{404, "text/plain", "not found"};
    Connection* c = ByToken(request.QueryValue("connectionToken"));
    if (!c) return HttpReply{403, "text/plain", "unknown connection token"};
    if (connect && c->socket) return HttpReply{400, "text/plain", "already connected"};
    return std::nullopt;
}

void ClassicHubServer::OnOpen(const std::shared_ptr<ServerSocket>& socket, const HttpRequestInfo& request) {
    {
        std::lock_guard lock(mutex_);
        // Counted before the token lookup, because OnClosed lowers the count even for a socket
        // that belongs to no connection.
        ++openSockets_;
    }
    Connection* c = ByToken(request.QueryValue("connectionToken"));
    if (!c) {
        socket->Close({});
        return;
    }
    // The old transport is cut before the new one takes its place, so a connection has one socket
    // at a time.
    if (c->socket) c->socket->Drop();
    c->socket = socket;
    // The "S":1 message belongs to a fresh connect, where an unused cursor gives "s-0,0". A
    // reconnect gets none and carries on with its cursor.
    if (request.path == options_.path + "/connect")
        socket->Send(Dump({{"C", "s-0," + std::to_string(c->cursor)}, {"S", 1}, {"M", Json::array()}}));
    KeepAlive(socket->Id());
}

void ClassicHubServer::OnClosed(const std::shared_ptr<ServerSocket>& socket) {
    {
        std::lock_guard lock(mutex_);
        --openSockets_;
    }
    // Just the socket is released; the entry stays, so the client can reconnect with its token.
    if (Connection* c = BySocket(socket->Id())) c->socket.reset();
}

void ClassicHubServer::OnMessage(const std::shared_ptr<ServerSocket>& socket, std::string_view text) {
    Connection* c = BySocket(socket->Id());
    if (!c) return;
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("H") || !j.contains("M") || !j["H"].is_string() || !j["M"].is_string()) return;
    Message m;
    m.connection = c->index;
    m.hub = j["H"].get<std::string>();
    m.method = j["M"].get<std::string>();
    // A numeric id is kept as text, so a call with "I":7 is answered with "I":"7".
    if (j.contains("I")) m.id = j["I"].is_string() ? j["I"].get<std::string>() : j["I"].dump();
    m.arguments = j.contains("A") && j["A"].is_array() ? j["A"] : Json::array();
    {
        std::lock_guard lock(mutex_);
        // Recorded before a rule is sought, so calls the scenario does not know show up in
        // Messages too.
        messages_.push_back(m);
    }
    const HubRule* rule = scenario_.Match(m.method, m.arguments);
    // A call without a rule is answered with an error. For one with a rule, noReply suppresses the
    // answer; otherwise error takes precedence over echo, and echo over the fixed result.
    if (!rule || !rule->noReply) {
        Json reply = {{"I", m.id}};
        if (!rule) reply["E"] = "'" + m.method + "' method could not be resolved on hub '" + m.hub + "'.";
        else if (rule->error) reply["E"] = *rule->error;
        else if (rule->echo) reply["R"] = m.arguments.empty() ? Json() : m.arguments[0];
        else reply["R"] = rule->result;
        if (!rule) {
            // There is no rule to take timing or marks from, so this goes straight to the calling
            // socket.
            socket->Send(Dump(reply));
        } else {
            // Written to the connection's socket of the moment: a late answer may follow a reconnect.
            const uint64_t client = c->index;
            sender_.Send(client, rule->reply.name, rule->reply.timing, rule->reply.sets,
                         [this, token = c->token, text = Dump(reply)] {
                             if (Connection* to = ByToken(token); to && to->socket) to->socket->Send(text);
                         });
        }
    }
    if (!rule) return;
    // Without a scenario hub, pushes carry the hub the call named, which may differ from the first
    // one negotiated.
    const std::string hub = scenario_.hub.empty() ? m.hub : scenario_.hub;
    for (const HubPush& push : rule->pushes) PushAfter(c->token, hub, push);
    // Comes after the reply and pushes have been handed to the sender; the connection stays, so
    // the client may reconnect.
    if (rule->drop) socket->Drop();
    if (rule->close) {
        const std::string token = c->token;
        host_.Post(
            [this, token] {
                // If the client has no socket when the delay ends, nothing is sent and the
                // connection is kept.
                if (Connection* conn = ByToken(token); conn && conn->socket) {
                    conn->socket->Send(Dump({{"C", "d-" + std::to_string(++conn->cursor)}, {"D", 1}, {"M", Json::array()}}));
                    conn->socket->Close({});
                    // Forgetting the token makes a later reconnect fail with 403 instead of
                    // reviving the connection.
                    connections_.erase(token);
                }
            },
            rule->close->delayMs);
    }
}

void ClassicHubServer::SendPush(Connection& c, const std::string& hub, const std::string& method, const Json& arguments) {
    // A push for a client without a socket is lost, not queued, and leaves the cursor as it was.
    if (!c.socket) return;
    // The cursor rises before it is written: after 4 the message carries "d-5".
    Json message = {{"C", "d-" + std::to_string(++c.cursor)},
                    {"M", Json::array({Json{{"H", hub}, {"M", method}, {"A", arguments}}})}};
    c.socket->Send(Dump(message));
}

void ClassicHubServer::PushAfter(const std::string& token, const std::string& hub, const HubPush& push) {
    // Holds copies, not references, since it may run after the caller's connection has gone.
    auto send = [this, token, hub, push] {
        if (push.toAll) {
            // A push to all names the hub of the receiving client and falls back on the caller's
            // hub when that client has none.
            for (auto& [t, c] : connections_) SendPush(*c, PushHub(*c).empty() ? hub : PushHub(*c), push.target, push.arguments);
        } else if (Connection* c = ByToken(token)) {
            SendPush(*c, hub, push.target, push.arguments);
        }
    };
    // Looked up when the push is scheduled, to label it with the connection's number; the receiver
    // is looked up when it is sent.
    const Connection* origin = ByToken(token);
    sender_.Send(origin ? origin->index : 0, push.name, push.timing, push.sets, std::move(send));
}

// Reposts itself for as long as the socket is attached. Tied to the socket's id rather than the
// token, the old chain ends after a reconnect instead of running beside the one OnOpen starts. An
// interval of zero or less turns keep-alives off.
void ClassicHubServer::KeepAlive(uint64_t socketId) {
    if (options_.keepAliveMs <= 0) return;
    host_.Post(
        [this, socketId] {
            Connection* c = BySocket(socketId);
            if (!c) return;
            c->socket->Send("{}");
            KeepAlive(socketId);
        },
        options_.keepAliveMs);
}

// Bypasses the timed sender, so no scenario timing or mark applies.
void ClassicHubServer::Push(const std::string& method, Json arguments) {
    host_.Post([this, method, arguments = std::move(arguments)] {
        for (auto& [t, c] : connections_) SendPush(*c, PushHub(*c), method, arguments);
    });
}

void ClassicHubServer::PushRaw(Json data) {
    host_.Post([this, data = std::move(data)] {
        for (auto& [t, c] : connections_) {
            if (!c->socket) continue;
            // The data becomes the single element of "M", without the hub, method and argument
            // fields of an invocation, yet it advances the cursor.
            c->socket->Send(Dump({{"C", "d-" + std::to_string(++c->cursor)}, {"M", Json::array({data})}}));
        }
    });
}

// Entries and tokens survive, which is what lets a reconnect pass OnUpgrade.
void ClassicHubServer::DropAll() {
    host_.Post([this] {
        for (auto& [t, c] : connections_)
            if (c->socket) c->socket->Drop();
    });
}

void ClassicHubServer::DisconnectAll() {
    host_.Post([this] {
        for (auto& [t, c] : connections_) {
            if (!c->socket) continue;
            c->socket->Send(Dump({{"C", "d-" + std::to_string(++c->cursor)}, {"D", 1}, {"M", Json::array()}}));
            c->socket->Close({});
        }
        // Cleared after the loop, since erasing inside it would invalidate the iteration.
        // Connections without a socket are forgotten too, so their reconnects get 403.
        connections_.clear();
    });
}

}  // namespace Sandbox
