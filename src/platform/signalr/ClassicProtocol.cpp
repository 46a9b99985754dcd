/*
 * Turns the JSON texts of both sides of the connection into structs and back. The parsers share
 * one pattern: a text whose basic shape is wrong gives nullopt and a reason, while an optional
 * field that is missing or of the wrong type leaves the struct's default in place. The writers
 * build a JSON value and dump it. No state is kept between calls, so the caller has to match
 * results to calls by id and carry the message cursor.
 */
#include "platform/signalr/ClassicProtocol.h"

namespace Platform::SignalR {

namespace {
// Accepts a null `error` for callers that don't want the reason. The parsers ignore the false it
// returns and give back nullopt themselves.
bool Fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

// "S":1 and the like: servers write numbers, some write true.
bool IsOne(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    // Only the integer 1 counts: 2, 1.0 and "1" all read as false.
    return it->is_number_integer() && it->get<int64_t>() == 1;
}

// Brings both forms of an id to one text, so 7 and "7" give the same key for matching a result to
// its call. Fractions, null and other types give nullopt.
std::optional<std::string> IdText(const Json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number_integer() || j.is_number_unsigned()) return j.dump();
    return std::nullopt;
}

std::optional<double> Seconds(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    // Written as !(v >= 0) so that a NaN is refused too. A value out of range is treated like an
    // absent one, so the caller's default stands: -1 gives nullopt, while 0 and 86400 pass.
    if (!(v >= 0) || v > 86400) return std::nullopt;
    return v;
}
}  // namespace

std::optional<ClassicNegotiateResponse> ClassicProtocol::ParseNegotiateResponse(std::string_view body,
                                                                                std::string* error) {
    Json j = ParseJson(body);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "the negotiate answer is not a JSON object");
        return std::nullopt;
    }
    ClassicNegotiateResponse r;
    auto token = j.find("ConnectionToken");
    // The token is the one field this answer cannot do without; an empty string counts as missing.
    if (token == j.end() || !token->is_string() || token->get<std::string>().empty()) {
        Fail(error, "the negotiate answer has no connection token");
        return std::nullopt;
    }
    r.connectionToken = token->get<std::string>();
    if (auto id = j.find("ConnectionId"); id != j.end() && id->is_string()) r.connectionId = id->get<std::string>();
    if (auto v = j.find("ProtocolVersion"); v != j.end() && v->is_string()) r.protocolVersion = v->get<std::string>();
    if (auto ws = j.find("TryWebSockets"); ws != j.end() && ws->is_boolean()) r.tryWebSockets = ws->get<bool>();
    // Assigned even when nullopt, as absence has a meaning here, whereas the two timeouts below
    // are overwritten only by a usable value. A DisconnectTimeout of -5 therefore leaves 30.
    r.keepAliveTimeout = Seconds(j, "KeepAliveTimeout");
    if (auto d = Seconds(j, "DisconnectTimeout")) r.disconnectTimeout = *d;
    if (auto t = Seconds(j, "TransportConnectTimeout")) r.transportConnectTimeout = *t;
    return r;
}

std::optional<ClassicMessage> ClassicProtocol::ParseMessage(std::string_view text, std::string* error) {
    Json j = ParseJson(text);
    if (j.is_discarded()) {
        Fail(error, "the message is not valid JSON");
        return std::nullopt;
    }
    if (!j.is_object()) {
        Fail(error, "the message is not a JSON object");
        return std::nullopt;
    }
    ClassicMessage m;
    if (j.empty()) return m;  // keep-alive
    // The presence of "I" alone decides the kind, so a message with both "I" and "C" is read as a
    // hub result and its cursor is not looked at.
    if (auto id = j.find("I"); id != j.end()) {
        auto idText = IdText(*id);
        if (!idText) {
            Fail(error, "the hub result has a bad id");
            return std::nullopt;
        }
        m.kind = ClassicMessage::Kind::HubResult;
        m.id = *idText;
        // Returns before "E" and "R" are read: a progress report must not look like the end of the
        // call. Its content is not kept, only the flag and the id.
        if (auto p = j.find("P"); p != j.end()) {
            m.progress = true;
            return m;
        }
        // An "E" of null counts as no error, so the result is still read. An error that is not a
        // string is kept as its JSON text.
        if (auto e = j.find("E"); e != j.end() && !e->is_null())
            m.error = e->is_string() ? e->get<std::string>() : DumpJson(*e);
        else if (auto r = j.find("R"); r != j.end())
            m.result = std::move(*r);
        return m;
    }
    m.kind = ClassicMessage::Kind::Persistent;
    if (auto c = j.find("C"); c != j.end() && c->is_string()) m.messageId = c->get<std::string>();
    if (auto g = j.find("G"); g != j.end() && g->is_string()) m.groupsToken = g->get<std::string>();
    m.initialized = IsOne(j, "S");
    m.shouldReconnect = IsOne(j, "T");
    m.disconnect = IsOne(j, "D");
    if (auto list = j.find("M"); list != j.end()) {
        if (!list->is_array()) {
            Fail(error, "the message list is not a list");
            return std::nullopt;
        }
        for (Json& item : *list) {
            // An item needs both "H" and "M" as strings to be an invocation; {"H":"a","M":"b"}
            // becomes one with empty arguments, while {"H":"a"} goes to the plain data below. Each
            // list keeps the order of its items, but the order between the two lists is lost.
            if (item.is_object()) {
                auto h = item.find("H");
                auto method = item.find("M");
                if (h != item.end() && h->is_string() && method != item.end() && method->is_string()) {
                    ClassicHubInvocation inv;
                    inv.hub = h->get<std::string>();
                    inv.method = method->get<std::string>();
                    if (auto a = item.find("A"); a != item.end() && a->is_array()) inv.arguments = std::move(*a);
                    m.invocations.push_back(std::move(inv));
                    continue;
                }
            }
            m.nonHubMessages.push_back(std::move(item));
        }
    }
    return m;
}

std::string ClassicProtocol::ConnectionData(const std::vector<std::string>& hubs) {
    Json list = Json::array();
    for (const auto& h : hubs) list.push_back(Json{{"name", h}});
    return DumpJson(list);
}

std::string ClassicProtocol::WriteInvocation(std::string_view hub, std::string_view method, const Json& arguments,
                                             std::string_view id) {
    // The arguments on the wire are positional, so anything but an array is replaced by an empty
    // one rather than wrapped: passing 5 sends "A":[].
    Json j = {{"H", std::string(hub)},
              {"M", std::string(method)},
              {"A", arguments.is_array() ? arguments : Json::array()},
              {"I", std::string(id)}};
    return DumpJson(j);
}

std::optional<ClassicProtocol::ClientInvocation> ClassicProtocol::ParseClientInvocation(std::string_view text,
                                                                                       std::string* error) {
    Json j = ParseJson(text);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "the invocation is not a JSON object");
        return std::nullopt;
    }
    auto h = j.find("H");
    auto m = j.find("M");
    if (h == j.end() || !h->is_string() || m == j.end() || !m->is_string()) {
        Fail(error, "the invocation lacks its hub or method");
        return std::nullopt;
    }
    ClientInvocation inv;
    inv.hub = h->get<std::string>();
    inv.method = m->get<std::string>();
    if (auto a = j.find("A"); a != j.end() && a->is_array()) inv.arguments = *a;
    // A missing or unusable id does not reject the invocation; it leaves `id` empty.
    if (auto i = j.find("I"); i != j.end())
        if (auto id = IdText(*i)) inv.id = *id;
    return inv;
}

std::string ClassicProtocol::WriteResult(std::string_view id, const Json* result,
                                         const std::optional<std::string>& error) {
    Json j = {{"I", std::string(id)}};
    // The error wins if both are given. With neither, only the id is written, as in {"I":"3"},
    // which ParseMessage reads as a null result without error.
    if (error) j["E"] = *error;
    else if (result) j["R"] = *result;
    return DumpJson(j);
}

std::string ClassicProtocol::WritePush(std::string_view messageId, const std::vector<ClassicHubInvocation>& invocations) {
    Json list = Json::array();
    for (const auto& inv : invocations) list.push_back(Json{{"H", inv.hub}, {"M", inv.method}, {"A", inv.arguments}});
    return DumpJson(Json{{"C", std::string(messageId)}, {"M", std::move(list)}});
}

}  // namespace Platform::SignalR
