#include "sandbox/hubs/CoreHubServer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string_view>

#include "platform/signalr/PlainRecord.h"
#include "sandbox/hubs/HttpForward.h"

namespace Sandbox {

namespace {
constexpr char kSeparator = '\x1e';

std::string LowerName(std::string_view name) {
    std::string out(name);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

std::string DumpRecord(const Json& j) {
    std::string s = ExactDump(j);
    s += kSeparator;
    return s;
}

// The fields of a record written the plain way clients write invocations, pings and closes, read
// in place: an object with no keys but "type", "invocationId", "target" and "arguments", each at
// most once, the type a small integer, the two texts printable ASCII without escapes and the
// arguments a list (checked by the parser). Anything else goes to the full parser, so both ways
// read the same records alike.
struct PlainRecord {
    int type = 0;
    std::optional<std::string_view> invocationId, target;
    std::optional<std::string_view> arguments;  // the list's text
};

using Platform::SignalR::PlainRecord::SkipSpace;

// The end of the JSON string opening at `i`, or npos.
size_t StringEnd(std::string_view s, size_t i) {
    for (++i; i < s.size(); ++i) {
        if (s[i] == '\\') ++i;
        else if (s[i] == '"') return i + 1;
    }
    return std::string_view::npos;
}

// The end of the list or object opening at `i` (strings skipped), or npos; not a check of validity.
size_t BracketsEnd(std::string_view s, size_t i) {
    int depth = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"') {
            i = StringEnd(s, i);
            if (i == std::string_view::npos) return i;
            continue;
        }
        if (c == '[' || c == '{') ++depth;
        else if ((c == ']' || c == '}') && --depth == 0) return i + 1;
        ++i;
    }
    return std::string_view::npos;
}

std::optional<PlainRecord> ScanPlainRecord(std::string_view s) {
    namespace Plain = Platform::SignalR::PlainRecord;
    PlainRecord r;
    std::optional<int> type;
    const bool plain = Plain::ReadObject(s, [&](std::string_view key, size_t& i) {
        if (key == "type") {
            if (type) return false;
            type = Plain::SmallInteger(s, i);
            return type.has_value();
        }
        if (key == "invocationId" || key == "target") {
            auto& field = key == "target" ? r.target : r.invocationId;
            if (field) return false;
            field = Plain::Text(s, i);
            return field.has_value();
        }
        if (key != "arguments" || r.arguments || i >= s.size() || s[i] != '[') return false;
        const size_t end = BracketsEnd(s, i);
        if (end == std::string_view::npos) return false;
        r.arguments = s.substr(i, end - i);
        i = end;
        return true;
    });
    if (!plain || !type) return std::nullopt;
    r.type = *type;
    return r;
}

// The text of the first element of a list known to be valid JSON, or empty for an empty list.
std::string_view FirstElement(std::string_view list) {
    size_t i = SkipSpace(list, 1);
    if (i >= list.size() || list[i] == ']') return {};
    size_t end = i;
    if (list[i] == '"') end = StringEnd(list, i);
    else if (list[i] == '[' || list[i] == '{') end = BracketsEnd(list, i);
    else
        while (end < list.size() && list[end] != ',' && list[end] != ']' && list[end] != ' ' && list[end] != '\t' &&
               list[end] != '\n' && list[end] != '\r')
            ++end;
    return list.substr(i, end - i);
}

std::string RandomToken() {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    static const char* digits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string t;
    for (int i = 0; i < 22; ++i) t += digits[rng() % 62];
    return t;
}
}  // namespace

namespace {
// Holds what is sent to one connection until the records that have already arrived on it are
// handled, so their answers go out together in one frame (records carry their own separators) and
// a burst of calls costs the hub one write instead of one each. `schedule` is called when the
// first record is held; it arranges for Release. Frames sent as they stand are never joined.
class HeldSocket final : public ServerSocket {
public:
    HeldSocket(std::shared_ptr<ServerSocket> inner, std::function<void()> schedule)
        : inner_(std::move(inner)), schedule_(std::move(schedule)) {
        id_ = inner_->Id();
    }
    void Send(std::string text) override {
        const bool first = held_.empty();
        held_ += text;
        if (first && !held_.empty()) schedule_();
    }
    void SendFrame(std::string frame) {
        Release();
        inner_->Send(std::move(frame));
    }
    void Close(std::string reason) override {
        Release();
        inner_->Close(std::move(reason));
    }
    void Drop() override {
        held_.clear();
        inner_->Drop();
    }
    void Release() {
        if (!held_.empty()) inner_->Send(std::exchange(held_, {}));
    }

private:
    std::shared_ptr<ServerSocket> inner_;
    std::function<void()> schedule_;
    std::string held_;
};
}  // namespace

struct CoreHubServer::Connection {
    uint64_t id = 0;
    int index = 0;
    const CoreHubRoute* route = nullptr;
    std::shared_ptr<HeldSocket> socket;
    std::string inbox;
    bool handshaken = false;
    std::vector<const HubRule*> loops;  // the rules whose loops run on this connection
    std::set<std::string> called;       // the methods called (lower case), for books "ifCalled"
};

CoreHubServer::CoreHubServer(HubScenario scenario, CoreHubOptions options)
    : CoreHubServer(std::vector<CoreHubRoute>{{options.path, std::move(scenario)}}, options) {}

CoreHubServer::CoreHubServer(std::vector<CoreHubRoute> routes, CoreHubOptions options)
    : host_(*this, options.tls), routes_(std::move(routes)), options_(std::move(options)),
      sender_(host_, options_.raiseMark) {
    if (options_.noteRelease)
        sender_.OnRelease([note = options_.noteRelease](const SendSchedule::Released& r) { note(r.name, r.atSettle); });
}

CoreHubServer::~CoreHubServer() {
    host_.Stop();
    std::lock_guard lock(forwardLock_);
    for (auto& [t, finished] : forwards_) t.join();
    connections_.clear();
}

std::string CoreHubServer::BaseUrl() const {
    return std::string(host_.Tls() ? "https" : "http") + "://127.0.0.1:" + std::to_string(host_.Port());
}

std::string CoreHubServer::Url() const { return BaseUrl() + (routes_.empty() ? std::string() : routes_.front().path); }

std::string CoreHubServer::Url(const std::string& path) const { return BaseUrl() + path; }

std::vector<std::string> CoreHubServer::Paths() const {
    std::vector<std::string> paths;
    for (const auto& r : routes_) paths.push_back(r.path);
    return paths;
}

const CoreHubRoute* CoreHubServer::RouteAt(const std::string& path) const {
    for (const auto& r : routes_)
        if (r.path == path) return &r;
    return nullptr;
}

std::vector<CoreHubServer::Request> CoreHubServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

namespace {
struct RecordHeader {
    int connection = 0;
    uint32_t route = 0, size = 0;
};
constexpr size_t kRecordBlock = 1 << 20;
}  // namespace

void CoreHubServer::ReadRecorded() const {
    for (const std::string& block : recorded_) {
        for (size_t at = 0; at < block.size();) {
            RecordHeader h;
            std::memcpy(&h, block.data() + at, sizeof h);
            const std::string_view text(block.data() + at + sizeof h, h.size);
            at += sizeof h + h.size;
            const Json j = Json::parse(text, nullptr, false);
            if (!j.is_object()) continue;
            const auto type = j.find("type");
            if (type == j.end() || !type->is_number_integer()) continue;
            Message m;
            m.connection = h.connection;
            m.path = routes_[h.route].path;
            m.type = type->get<int>();
            if (auto it = j.find("target"); it != j.end() && it->is_string()) m.target = it->get<std::string>();
            if (auto it = j.find("invocationId"); it != j.end() && it->is_string()) m.invocationId = it->get<std::string>();
            if (auto it = j.find("arguments"); it != j.end()) m.arguments = *it;
            messages_.push_back(std::move(m));
        }
    }
    recorded_.clear();
}

std::vector<CoreHubServer::Message> CoreHubServer::Messages() const {
    std::lock_guard lock(mutex_);
    ReadRecorded();
    return messages_;
}

std::vector<CoreHubServer::Message> CoreHubServer::Invocations(const std::string& target) const {
    std::lock_guard lock(mutex_);
    ReadRecorded();
    std::vector<Message> out;
    for (auto& m : messages_)
        if (m.type == 1 && m.target == target) out.push_back(m);
    return out;
}

std::vector<CoreHubServer::Message> CoreHubServer::Invocations(const std::string& target, const std::string& path) const {
    std::vector<Message> out = Invocations(target);
    std::erase_if(out, [&](const Message& m) { return m.path != path; });
    return out;
}

int CoreHubServer::ConnectionsOpened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

int CoreHubServer::OpenConnections() const {
    std::lock_guard lock(mutex_);
    return open_;
}

int CoreHubServer::HandshakesDone() const {
    std::lock_guard lock(mutex_);
    return handshakes_;
}

void CoreHubServer::Record(const HttpRequestInfo& request, bool upgrade) {
    std::lock_guard lock(mutex_);
    requests_.push_back({request.method, request.path, request.query, request.Header("authorization"), upgrade});
}

bool CoreHubServer::Authorized(const HttpRequestInfo& request) const {
    const std::string header = request.Header("authorization");
    if (options_.requiredToken && header != "Bearer " + *options_.requiredToken) return false;
    if (!options_.tokenCheck) return true;
    const std::string scheme = "Bearer ";
    return header.starts_with(scheme) && header.size() > scheme.size() && options_.tokenCheck(header.substr(scheme.size()));
}

namespace {
// The hub whose negotiation `path` asks for, or none.
std::string NegotiatedPath(const std::string& path) {
    const std::string suffix = "/negotiate";
    if (path.size() <= suffix.size() || !path.ends_with(suffix)) return {};
    return path.substr(0, path.size() - suffix.size());
}
}  // namespace

void CoreHubServer::OnHttpLater(const HttpRequestInfo& request, std::function<void(HttpReply)> done) {
    if (options_.restFallback.empty() || !NegotiatedPath(request.path).empty()) return done(OnHttp(request));
    Record(request, false);
    std::lock_guard lock(forwardLock_);
    std::erase_if(forwards_, [](auto& f) {
        if (!*f.second) return false;
        f.first.join();
        return true;
    });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread t([base = options_.restFallback, request, done = std::move(done), finished] {
        auto reply = HttpExchange(base, request.method, request.target, request.headers, request.body);
        done(reply ? *reply : HttpReply{502, "text/plain", "the REST server did not answer"});
        *finished = true;
    });
    forwards_.emplace_back(std::move(t), std::move(finished));
}

HttpReply CoreHubServer::OnHttp(const HttpRequestInfo& request) {
    Record(request, false);
    const std::string negotiated = NegotiatedPath(request.path);
    const bool negotiate = !negotiated.empty();
    const CoreHubRoute* route = negotiate ? RouteAt(negotiated) : nullptr;
    if (!route) return {404, "text/plain", "not found"};
    if (request.method != "POST") return {405, "text/plain", "negotiation is a POST"};
    if (!Authorized(request)) return {401, "text/plain", "unauthorized"};
    const std::string id = RandomToken();
    const std::string token = RandomToken();
    const bool v1 = request.QueryValue("negotiateVersion") == "1";
    tokens_.emplace_back(v1 ? token : id, route->path);
    Json answer = {{"connectionId", id},
                   {"negotiateVersion", v1 ? 1 : 0},
                   {"availableTransports", Json::array({Json{{"transport", "WebSockets"},
                                                             {"transferFormats", Json::array({"Text", "Binary"})}}})}};
    if (v1) answer["connectionToken"] = token;
    return {200, "application/json", answer.dump()};
}

std::optional<HttpReply> CoreHubServer::OnUpgrade(const HttpRequestInfo& request) {
    Record(request, true);
    if (!RouteAt(request.path)) return HttpReply{404, "text/plain", "not found"};
    if (!Authorized(request)) return HttpReply{401, "text/plain", "unauthorized"};
    if (request.HasQuery("id")) {
        const std::pair<std::string, std::string> id{request.QueryValue("id"), request.path};
        auto it = std::find(tokens_.begin(), tokens_.end(), id);
        if (it == tokens_.end()) return HttpReply{404, "text/plain", "No Connection with that ID"};
        tokens_.erase(it);  // a token serves one connection
    }
    return std::nullopt;
}

void CoreHubServer::OnOpen(const std::shared_ptr<ServerSocket>& socket, const HttpRequestInfo& request) {
    auto c = std::make_unique<Connection>();
    c->id = socket->Id();
    c->route = RouteAt(request.path);
    // Released after a second turn of the host's queue: by then the reads that were already due
    // on this connection (records that arrived together) have been handled and held too.
    c->socket = std::make_shared<HeldSocket>(socket, [this, id = c->id] {
        host_.Post([this, id] {
            host_.Post([this, id] {
                if (Connection* held = Find(id)) held->socket->Release();
            });
        });
    });
    {
        std::lock_guard lock(mutex_);
        c->index = ++opened_;
        ++open_;
    }
    connections_.push_back(std::move(c));
}

CoreHubServer::Connection* CoreHubServer::Find(uint64_t id) {
    for (auto& c : connections_)
        if (c->id == id) return c.get();
    return nullptr;
}

void CoreHubServer::OnClosed(const std::shared_ptr<ServerSocket>& socket) {
    auto it = std::find_if(connections_.begin(), connections_.end(), [&](auto& c) { return c->id == socket->Id(); });
    if (it == connections_.end()) return;
    connections_.erase(it);
    std::lock_guard lock(mutex_);
    --open_;
}

void CoreHubServer::OnMessage(const std::shared_ptr<ServerSocket>& socket, std::string_view text) {
    Connection* c = Find(socket->Id());
    if (!c) return;
    c->inbox.append(text);
    size_t start = 0;
    for (;;) {
        const size_t end = c->inbox.find(kSeparator, start);
        if (end == std::string::npos) break;
        // The connection and its inbox stay while its records are handled: a closed socket
        // leaves the list only from its own read completion, never inside a handler.
        const std::string_view record(c->inbox.data() + start, end - start);
        start = end + 1;
        const uint64_t id = c->id;
        OnRecord(*c, record);
        c = Find(id);
        if (!c) break;
    }
    if (c) c->inbox.erase(0, start);
}

void CoreHubServer::OnRecord(Connection& c, std::string_view record) {
    if (c.handshaken) return OnMessageRecord(c, record);
    Json j = Json::parse(record, nullptr, false);
    if (!j.is_object() || !j.contains("protocol") || !j["protocol"].is_string()) {
        c.socket->Drop();
        return;
    }
    if (j["protocol"] != "json") {
        c.socket->Send(DumpRecord({{"error", "The protocol '" + j["protocol"].get<std::string>() + "' is not supported."}}));
        c.socket->Close({});
        return;
    }
    c.handshaken = true;
    {
        std::lock_guard lock(mutex_);
        ++handshakes_;
    }
    SendTo(c, Json::object());
    for (const HubPush& p : c.route->scenario.onConnect) PushAfter(c.id, p);
    KeepAlive(c.id);
}

// A message record as the hub acts on it; the views point into the record or its parsed tree.
struct CoreHubServer::Call {
    int type = 0;
    std::string_view target;
    std::optional<std::string_view> invocationId;  // a text id: the caller awaits a completion
    const Json* arguments = nullptr;                // the argument list (empty when none was sent)
    // The first argument's text as sent (empty for none), when the record was read in place; its
    // id then needs no escapes either, so an echo is written straight from the two.
    std::optional<std::string_view> firstArgument;
};

void CoreHubServer::OnMessageRecord(Connection& c, std::string_view record) {
    {
        std::lock_guard lock(mutex_);
        const RecordHeader h{c.index, static_cast<uint32_t>(c.route - routes_.data()), static_cast<uint32_t>(record.size())};
        if (recorded_.empty() || recorded_.back().capacity() - recorded_.back().size() < sizeof h + record.size())
            recorded_.emplace_back().reserve(std::max(kRecordBlock, sizeof h + record.size()));
        recorded_.back().append(reinterpret_cast<const char*>(&h), sizeof h).append(record);
    }
    static const Json kNoArguments = Json::array();
    Call call;
    if (auto plain = ScanPlainRecord(record)) {
        Json arguments = plain->arguments ? Json::parse(*plain->arguments, nullptr, false) : Json::array();
        if (!arguments.is_discarded()) {
            call.type = plain->type;
            call.target = plain->target.value_or(std::string_view());
            call.invocationId = plain->invocationId;
            call.arguments = &arguments;
            call.firstArgument = plain->arguments ? FirstElement(*plain->arguments) : std::string_view();
            return OnCall(c, call);
        }
    }
    const Json j = Json::parse(record, nullptr, false);
    if (!j.is_object()) return;
    const auto type = j.find("type");
    if (type == j.end() || !type->is_number_integer()) return;
    call.type = type->get<int>();
    if (auto it = j.find("target"); it != j.end() && it->is_string()) call.target = it->get_ref<const std::string&>();
    if (auto it = j.find("invocationId"); it != j.end() && it->is_string())
        call.invocationId = it->get_ref<const std::string&>();
    const auto arguments = j.find("arguments");
    call.arguments = arguments != j.end() && arguments->is_array() ? &*arguments : &kNoArguments;
    OnCall(c, call);
}

void CoreHubServer::OnCall(Connection& c, const Call& call) {
    switch (call.type) {
    case 1: break;
    case 6:
        if (options_.answerPings) SendText(c, std::string("{\"type\":6}") + kSeparator);
        return;
    case 7: c.socket->Close({}); return;
    default: return;
    }
    const Json& args = *call.arguments;
    const HubRule* rule = c.route->scenario.Match(call.target, args);
    if (call.invocationId && (!rule || !rule->noReply)) {
        std::string reply;
        if (rule && rule->echo && call.firstArgument) {
            const std::string_view result = call.firstArgument->empty() ? "null" : *call.firstArgument;
            reply.reserve(48 + call.invocationId->size() + result.size());
            reply.append("{\"type\":3,\"invocationId\":\"").append(*call.invocationId).append("\",\"result\":");
            reply.append(result).append("}").push_back(kSeparator);
        } else {
            Json completion = {{"type", 3}, {"invocationId", std::string(*call.invocationId)}};
            if (!rule) completion["error"] = "Unknown hub method '" + std::string(call.target) + "'";
            else if (rule->error) completion["error"] = *rule->error;
            else if (rule->echo) completion["result"] = args.empty() ? Json() : args[0];
            else if (!rule->result.is_null()) completion["result"] = rule->result;
            reply = DumpRecord(completion);
        }
        if (rule && options_.noteMessage) options_.noteMessage(c.route->path, true, std::string(call.target));
        if (!rule) {
            SendText(c, std::move(reply));
        } else if (rule->reply.timing.Immediate()) {
            SendText(c, std::move(reply));
            sender_.Wrote(c.id, rule->reply.name, rule->reply.sets);
        } else {
            sender_.Send(c.id, rule->reply.name, rule->reply.timing, rule->reply.sets,
                         [this, id = c.id, reply = std::move(reply)] {
                             if (Connection* to = Find(id)) SendText(*to, reply);
                         });
        }
    }
    if (!rule) return;
    c.called.insert(LowerName(rule->method));
    if (!rule->books.is_null() && options_.keepBooks) options_.keepBooks(rule->books);
    for (const HubPush& p : rule->pushes) PushAfter(c.id, p);
    if (rule->loop && std::find(c.loops.begin(), c.loops.end(), rule) == c.loops.end()) {
        c.loops.push_back(rule);
        LoopRound(c.id, rule, 0);
    }
    if (rule->close) CloseAfter(c.id, *rule->close);
    if (rule->drop) c.socket->Drop();
}

void CoreHubServer::LoopRound(uint64_t connectionId, const HubRule* rule, int64_t round) {
    if (!Find(connectionId)) return;
    const HubLoop& loop = *rule->loop;
    for (const HubPush& p : loop.pushes) {
        HubPush sent = p;
        sent.arguments = loop.Round(p, round);
        if (round > 0) sent.books = nullptr;  // a loop's books are those of its first round
        PushAfter(connectionId, sent);
    }
    host_.Post([this, connectionId, rule, round] { LoopRound(connectionId, rule, round + 1); }, loop.periodMs);
}

void CoreHubServer::SendTo(Connection& c, const Json& message) { SendText(c, DumpRecord(message)); }

void CoreHubServer::SendText(Connection& c, std::string text) {
    if (!muted_) c.socket->Send(std::move(text));
}

void CoreHubServer::PushAfter(uint64_t connectionId, const HubPush& push) {
    // A player's result or prize needs the call that staked ("ifCalled", of the push or its books)
    // by the time the push is due by its own delay, before its timing rule holds or drops it: a
    // round's pushes are scheduled when it begins, and a player who stakes during it is paid. The
    // methods called only grow, so what holds now holds then.
    const Connection* from = Find(connectionId);
    auto called = [this, connectionId](const std::string& method) {
        const Connection* c = Find(connectionId);
        return method.empty() || (c && c->called.contains(LowerName(method)));
    };
    if (!called(push.ifCalled)) {
        if (push.timing.delayMs <= 0) return;
        host_.Post(
            [this, connectionId, push, called] {
                if (!called(push.ifCalled)) return;
                HubPush due = push;
                due.timing.delayMs = 0;
                PushAfter(connectionId, due);
            },
            static_cast<int>(push.timing.delayMs));
        return;
    }
    if (options_.noteMessage && from && from->route) options_.noteMessage(from->route->path, false, push.target);
    // The books once, when their call was made by the push's due time (at its writing, or at that
    // time when the push is held or dropped).
    std::function<void()> book;
    if (!push.books.is_null() && options_.keepBooks) {
        const std::string bookIf = push.books.value("ifCalled", std::string());
        if (called(bookIf)) {
            options_.keepBooks(push.books);
        } else if (push.timing.delayMs > 0) {
            auto kept = std::make_shared<bool>(false);
            book = [this, books = push.books, bookIf, called, kept] {
                if (*kept || !called(bookIf)) return;
                *kept = true;
                options_.keepBooks(books);
            };
            host_.Post(book, static_cast<int>(push.timing.delayMs));
        }
    }
    auto send = [this, connectionId, push, book] {
        if (book) book();
        const Json message = {{"type", 1}, {"target", push.target}, {"arguments", push.arguments}};
        if (push.toAll) {
            // A scenario's push to all reaches the clients of the caller's hub; the test's reaches every hub.
            const Connection* origin = Find(connectionId);
            for (auto& c : connections_)
                if (c->handshaken && (!origin || c->route == origin->route)) SendTo(*c, message);
        } else if (Connection* c = Find(connectionId)) {
            SendTo(*c, message);
        }
    };
    sender_.Send(connectionId, push.name, push.timing, push.sets, std::move(send));
}

void CoreHubServer::CloseAfter(uint64_t connectionId, const HubClose& close) {
    auto run = [this, connectionId, close] {
        Connection* c = Find(connectionId);
        if (!c) return;
        Json message = {{"type", 7}};
        if (close.error) message["error"] = *close.error;
        c->socket->Send(DumpRecord(message));
        c->socket->Close({});
    };
    if (close.delayMs <= 0) run();
    else host_.Post(run, close.delayMs);
}

void CoreHubServer::KeepAlive(uint64_t connectionId) {
    if (options_.keepAliveMs <= 0) return;
    host_.Post(
        [this, connectionId] {
            Connection* c = Find(connectionId);
            if (!c) return;
            SendTo(*c, {{"type", 6}});
            KeepAlive(connectionId);
        },
        options_.keepAliveMs);
}

void CoreHubServer::Push(const std::string& target, Json arguments) {
    host_.Post([this, target, arguments = std::move(arguments)] {
        HubPush push;
        push.target = target;
        push.arguments = arguments;
        push.toAll = true;
        PushAfter(0, push);
    });
}

void CoreHubServer::SendRaw(std::string frame) {
    host_.Post([this, frame = std::move(frame)] {
        for (auto& c : connections_)
            if (c->handshaken && !muted_) c->socket->SendFrame(frame);
    });
}

void CoreHubServer::CloseAll(std::optional<std::string> error) {
    host_.Post([this, error] {
        for (auto& c : connections_) {
            Json message = {{"type", 7}};
            if (error) message["error"] = *error;
            c->socket->Send(DumpRecord(message));
            c->socket->Close({});
        }
    });
}

void CoreHubServer::DropAll() {
    host_.Post([this] {
        for (auto& c : connections_) c->socket->Drop();
    });
}

void CoreHubServer::SetMuted(bool muted) {
    host_.Post([this, muted] { muted_ = muted; });
}

}  // namespace Sandbox
