/*
 * Turns received hub text into typed values and typed values into records ready to send. Received
 * bytes pass through SplitRecords, whose slices then go one at a time to a handshake parser or to
 * ParseMessage. ParseMessage tries the in-place reader for plain completions first and falls back
 * to a full parse, so the fallback decides what is an error. Parsing here goes through ParseJson,
 * which limits nesting before the JSON library sees the text. No state is kept between calls; a
 * refusal is a returned value, with its reason in the optional `error` output where there is one.
 */
#include "platform/signalr/HubProtocol.h"

#include "platform/signalr/PlainRecord.h"

namespace Platform::SignalR {

namespace {
// The nesting a message may have (what ParseJson allows by default).
constexpr int kMaxDepth = 64;

// `error` may be null when the caller does not want the reason, so the parsers report through here
// instead of writing to the pointer directly.
bool Fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

using PlainRecord::SkipSpace;

// `s[i]` opens a string; the index after its closing quote.
size_t SkipString(std::string_view s, size_t i) {
    // A backslash takes the next character with it, so the escaped quote in "a\"b" does not end
    // the string. Without a closing quote the result is the text's end.
    for (++i; i < s.size(); ++i) {
        if (s[i] == '\\') ++i;
        else if (s[i] == '"') return i + 1;
    }
    return s.size();
}

// The index after the value starting at `i`, never past the text's end. It trusts the text's
// shape: on a record not yet known to be valid JSON the caller must check the slice it gives.
size_t SkipValue(std::string_view s, size_t i) {
    if (i >= s.size()) return i;
    if (s[i] == '"') return SkipString(s, i);
    if (s[i] == '{' || s[i] == '[') {
        // One counter serves both bracket kinds, which is enough on valid JSON. Strings are jumped
        // whole so that brackets inside them do not count: in [1,{"a":"]"}] the depth goes 1, 2,
        // 1, 0 and the slice ends after the last bracket.
        int depth = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (c == '"') {
                i = SkipString(s, i);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            else if ((c == '}' || c == ']') && --depth == 0) return i + 1;
            ++i;
        }
        return i;
    }
    // A number or literal has no closing mark, so it runs to the next comma, closing bracket or
    // white space. If one of these is already at `i`, the index does not move and the slice is
    // empty.
    while (i < s.size() && s[i] != ',' && s[i] != '}' && s[i] != ']' && s[i] != ' ' && s[i] != '\t' &&
           s[i] != '\n' && s[i] != '\r')
        ++i;
    return i;
}

// The text of each element of the message's top-level "arguments" list, found by a plain scan of
// the record; empty when the key is not written plainly.
std::vector<std::string> ArgumentTexts(std::string_view s) {
    // Call this only on a record the full parser has accepted. The element loop relies on
    // SkipValue moving forward, and at a stray closing brace it would stand still. For
    // {"type":1,"arguments":[1.900,"a"]} the texts are 1.900 and "a", the latter with its quotes.
    size_t i = SkipSpace(s, 0);
    if (i >= s.size() || s[i] != '{') return {};
    i = SkipSpace(s, i + 1);
    while (i < s.size() && s[i] == '"') {
        const size_t keyEnd = SkipString(s, i);
        // The raw spelling between the quotes, with escapes left undecoded; keyEnd lies after the
        // closing quote, hence the 2.
        const std::string_view key = s.substr(i + 1, keyEnd - i - 2);
        i = SkipSpace(s, keyEnd);
        if (i >= s.size() || s[i] != ':') return {};
        i = SkipSpace(s, i + 1);
        if (key == "arguments") {
            std::vector<std::string> out;
            if (i >= s.size() || s[i] != '[') return out;
            i = SkipSpace(s, i + 1);
            while (i < s.size() && s[i] != ']') {
                const size_t end = SkipValue(s, i);
                out.emplace_back(s.substr(i, end - i));
                i = SkipSpace(s, end);
                if (i < s.size() && s[i] == ',') i = SkipSpace(s, i + 1);
            }
            return out;
        }
        // Other values are stepped over whole, so an "arguments" key nested inside one of them is
        // not mistaken for the top-level one.
        i = SkipSpace(s, SkipValue(s, i));
        if (i >= s.size() || s[i] != ',') break;
        i = SkipSpace(s, i + 1);
    }
    return {};
}

// A completion written the plain way a hub answers a call: an object with the keys "type" (3),
// "invocationId" (a text of printable ASCII without escapes) and optionally "result", each once
// and spelled plainly, read in place so that only the result is parsed. Nothing for anything else,
// which the full parser reads; both ways give the same message.
std::optional<HubMessage> ReadPlainCompletion(std::string_view s, int maxDepth) {
    std::optional<int> type;
    std::optional<std::string_view> id, result;
    // The callback returns false to give up on the plain path, and moves `i` past each value it
    // accepts. A repeated key, an "error" key or a type other than 3 all end here and leave the
    // record to the full parser.
    const bool plain = PlainRecord::ReadObject(s, [&](std::string_view key, size_t& i) {
        if (key == "type") {
            if (type) return false;
            type = PlainRecord::SmallInteger(s, i);
            // A type that could not be read is an empty optional, which compares unequal to 3.
            return type == 3;
        }
        if (key == "invocationId") {
            if (id) return false;
            id = PlainRecord::Text(s, i);
            return id.has_value();
        }
        if (key != "result" || result || i >= s.size()) return false;
        // The slice is only a guess at this point, as the record has not been validated; ParseJson
        // below decides whether it really is one JSON value.
        const size_t end = SkipValue(s, i);
        result = s.substr(i, end - i);
        i = end;
        return true;
    });
    if (!plain || !type || !id) return std::nullopt;
    HubMessage m;
    m.type = HubMessageType::Completion;
    // `id` is a view into the record, so the message takes its own copy.
    m.invocationId.emplace(*id);
    if (result) {
        // One level less than the whole record, whose object holds the result.
        m.result = ParseJson(*result, maxDepth - 1);
        if (m.result.is_discarded()) return std::nullopt;
    }
    return m;
}

// A JSON string as the JSON writer writes it; texts of printable ASCII without quotes or
// backslashes (method names, invocation ids) need no escapes and skip building a value.
void AppendJsonText(std::string& out, std::string_view text) {
    // The whole text is checked before anything is appended, so the fallback never follows a
    // half-written string.
    for (const char c : text) {
        // Bytes from 0x80 up take the fallback whether char is signed or not: they are negative
        // and below 0x20 in one case, above 0x7e in the other.
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            out += DumpJson(Json(std::string(text)));
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

std::string WithSeparator(const Json& j) {
    std::string s = DumpJson(j);
    s += HubProtocol::RecordSeparator;
    return s;
}
}  // namespace

Json ParseJson(std::string_view text, int maxDepth) {
    // Bracket depth outside strings; a cheap pass that keeps hostile nesting out of the parser.
    int depth = 0;
    // Brackets within strings must not count, and an escaped quote must not end a string, so both
    // states are tracked.
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            // Depth is what is open at once, not a total: [[],[]] reaches 2. With a limit of 64
            // the 65th open bracket is refused. Surplus closing brackets can push the count below
            // zero, but the parser rejects such text anyway.
            if (++depth > maxDepth) return Json(Json::value_t::discarded);
        } else if (c == ']' || c == '}') --depth;
    }
    // The last argument turns exceptions off: invalid text gives a discarded value, which callers
    // must test for before using it.
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

std::string HubProtocol::HandshakeRequest() { return WithSeparator(Json{{"protocol", "json"}, {"version", 1}}); }

std::optional<std::string> HubProtocol::ParseHandshakeResponse(std::string_view record) {
    Json j = ParseJson(record);
    if (j.is_discarded() || !j.is_object()) return std::string("the handshake answer is not a JSON object");
    // A null error counts as no error. This test comes before the one for "type", so a record
    // holding both reports the server's own reason.
    if (auto it = j.find("error"); it != j.end() && !it->is_null())
        return it->is_string() ? it->get<std::string>() : DumpJson(*it);
    // Without this test an ordinary message such as {"type":6} would pass as acceptance, because
    // any object without an error does.
    if (j.contains("type")) return std::string("the server sent a message before the handshake answer");
    return std::nullopt;
}

std::optional<std::string> HubProtocol::ParseHandshakeRequest(std::string_view record, std::string* error) {
    Json j = ParseJson(record);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "the handshake request is not a JSON object");
        return std::nullopt;
    }
    auto p = j.find("protocol");
    auto v = j.find("version");
    // Only presence and kind are checked. The protocol name goes back to the caller to judge, and
    // the version number is not compared with anything.
    if (p == j.end() || !p->is_string() || v == j.end() || !v->is_number_integer()) {
        Fail(error, "the handshake request lacks protocol or version");
        return std::nullopt;
    }
    return p->get<std::string>();
}

// The views point into `data`, which must stay unchanged while they are used. With | standing for
// the separator, "ab|c|d" yields "ab" and "c" and returns 5, leaving "d" as the tail. Two
// separators in a row yield an empty record.
size_t HubProtocol::SplitRecords(std::string_view data, std::vector<std::string_view>& records) {
    size_t start = 0;
    for (;;) {
        const size_t end = data.find(RecordSeparator, start);
        if (end == std::string_view::npos) return start;
        records.push_back(data.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<HubMessage> HubProtocol::ParseMessage(std::string_view record, std::string* error) {
    // An empty result here is not a failure, only a sign that the record needs the full parser,
    // which also supplies the error text.
    if (auto completion = ReadPlainCompletion(record, kMaxDepth)) return completion;
    Json j = ParseJson(record, kMaxDepth);
    if (j.is_discarded()) {
        Fail(error, "the message is not valid JSON");
        return std::nullopt;
    }
    if (!j.is_object()) {
        Fail(error, "the message is not a JSON object");
        return std::nullopt;
    }
    auto type = j.find("type");
    if (type == j.end() || !type->is_number_integer()) {
        Fail(error, "the message has no type");
        return std::nullopt;
    }
    HubMessage m;
    const int64_t t = type->get<int64_t>();
    // The range is checked on the 64-bit value, before the cast. Narrowed first, 4294967299 could
    // turn into 3 and pass as a completion.
    if (t < 1 || t > 1000) {
        Fail(error, "the message type is out of range");
        return std::nullopt;
    }
    m.type = static_cast<HubMessageType>(t);
    auto id = j.find("invocationId");
    // A null id is treated like a missing one; whether an id is required depends on the type and
    // is decided in the switch.
    if (id != j.end() && !id->is_null()) {
        if (!id->is_string()) {
            Fail(error, "the invocation id is not a text");
            return std::nullopt;
        }
        m.invocationId = id->get<std::string>();
    }
    switch (m.type) {
    case HubMessageType::Invocation:
    case HubMessageType::StreamInvocation: {
        auto target = j.find("target");
        if (target == j.end() || !target->is_string()) {
            Fail(error, "the invocation has no target");
            return std::nullopt;
        }
        m.target = target->get<std::string>();
        auto args = j.find("arguments");
        if (args == j.end() || !args->is_array()) {
            Fail(error, "the invocation has no argument list");
            return std::nullopt;
        }
        // The list is moved out of `j`, so `j` no longer holds it. The texts are taken from the
        // record itself and are not affected.
        m.arguments = std::move(*args);
        m.argumentTexts = ArgumentTexts(record);
        // A repeated key or an escaped spelling of it: the parsed list is the one that counts.
        if (m.argumentTexts.size() != m.arguments.size()) m.argumentTexts.clear();
        break;
    }
    case HubMessageType::Completion: {
        if (!m.invocationId) {
            Fail(error, "the completion has no invocation id");
            return std::nullopt;
        }
        auto err = j.find("error");
        auto res = j.find("result");
        // A null error counts as absent, so {"error":null,"result":5} succeeds with 5. Beside a
        // real error, the mere presence of "result" is refused, even when it is null. With neither
        // key the result stays null, as for a method that returns nothing.
        if (err != j.end() && !err->is_null()) {
            if (res != j.end()) {
                Fail(error, "the completion has both a result and an error");
                return std::nullopt;
            }
            m.error = err->is_string() ? err->get<std::string>() : DumpJson(*err);
        } else if (res != j.end()) {
            m.result = std::move(*res);
        }
        break;
    }
    case HubMessageType::Close: {
        auto err = j.find("error");
        if (err != j.end() && !err->is_null()) m.error = err->is_string() ? err->get<std::string>() : DumpJson(*err);
        auto allow = j.find("allowReconnect");
        // Only a JSON true counts; a missing key or another kind of value, such as the text
        // "true", reads as false.
        m.allowReconnect = allow != j.end() && allow->is_boolean() && allow->get<bool>();
        break;
    }
    case HubMessageType::StreamItem:
        if (!m.invocationId) {
            Fail(error, "the stream item has no invocation id");
            return std::nullopt;
        }
        break;
    default:
        break;
    }
    return m;
}

std::string HubProtocol::WriteInvocation(std::string_view target, const Json& arguments,
                                         const std::optional<std::string>& invocationId) {
    std::string s;
    AppendInvocation(s, target, arguments, invocationId ? std::optional<std::string_view>(*invocationId) : std::nullopt);
    return s;
}

void HubProtocol::AppendInvocation(std::string& s, std::string_view target, const Json& arguments,
                                   const std::optional<std::string_view>& invocationId) {
    // Written in place, with the keys in the order a tree would hold them: a call costs no copy of
    // its arguments.
    s += "{\"type\":1";
    if (invocationId) {
        s += ",\"invocationId\":";
        AppendJsonText(s, *invocationId);
    }
    s += ",\"target\":";
    AppendJsonText(s, target);
    s += ",\"arguments\":";
    // Anything but an array, including a null value, is sent as an empty list, since ParseMessage
    // refuses an invocation without one.
    if (arguments.is_array()) AppendJson(s, arguments);
    else s += "[]";
    s += "}";
    s += RecordSeparator;
}

std::string HubProtocol::WriteCompletion(std::string_view invocationId, const Json* result,
                                         const std::optional<std::string>& error) {
    Json j = {{"type", 3}, {"invocationId", std::string(invocationId)}};
    // An error wins over a result, so the two are never written together, a pair ParseMessage
    // would refuse. A null pointer leaves "result" out, while a pointer to a JSON null writes it
    // as null.
    if (error) j["error"] = *error;
    else if (result) j["result"] = *result;
    return WithSeparator(j);
}

std::string HubProtocol::WritePing() { return WithSeparator(Json{{"type", 6}}); }

std::string HubProtocol::WriteClose(const std::optional<std::string>& error, bool allowReconnect) {
    Json j = {{"type", 7}};
    if (error) j["error"] = *error;
    // Written only when true, because ParseMessage reads a missing key as false.
    if (allowReconnect) j["allowReconnect"] = true;
    return WithSeparator(j);
}

std::optional<NegotiateResponse> HubProtocol::ParseNegotiateResponse(std::string_view body, std::string* error) {
    Json j = ParseJson(body);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "the negotiate answer is not a JSON object");
        return std::nullopt;
    }
    if (auto e = j.find("error"); e != j.end() && !e->is_null()) {
        if (error) *error = e->is_string() ? e->get<std::string>() : DumpJson(*e);
        return std::nullopt;
    }
    NegotiateResponse r;
    // A redirect ends the reading here: the ids and transports stay empty, so callers must look at
    // redirectUrl before using them.
    if (auto u = j.find("url"); u != j.end() && u->is_string()) {
        r.redirectUrl = u->get<std::string>();
        return r;
    }
    if (auto v = j.find("negotiateVersion"); v != j.end() && v->is_number_integer()) {
        const int64_t version = v->get<int64_t>();
        // A version outside 0 to 1000 becomes 0, which also keeps the cast to int within range.
        r.negotiateVersion = version < 0 || version > 1000 ? 0 : static_cast<int>(version);
    }
    auto id = j.find("connectionId");
    if (id != j.end() && id->is_string()) r.connectionId = id->get<std::string>();
    auto token = j.find("connectionToken");
    if (token != j.end() && token->is_string()) r.connectionToken = token->get<std::string>();
    // Under version 0 the connection id serves as the token, replacing any token in the answer.
    // From version 1 on the token must be present: an answer with only a connectionId is refused
    // below.
    if (r.negotiateVersion == 0) r.connectionToken = r.connectionId;
    if (r.connectionToken.empty()) {
        Fail(error, "the negotiate answer has no connection id");
        return std::nullopt;
    }
    auto transports = j.find("availableTransports");
    if (transports != j.end() && transports->is_array()) {
        for (const Json& t : *transports) {
            // A malformed entry is skipped without failing the answer. Each named transport is
            // listed, but webSocketsText needs a "WebSockets" entry that offers "Text", both
            // matched by exact case.
            if (!t.is_object()) continue;
            auto name = t.find("transport");
            if (name == t.end() || !name->is_string()) continue;
            r.transports.push_back(name->get<std::string>());
            if (name->get<std::string>() != "WebSockets") continue;
            auto formats = t.find("transferFormats");
            if (formats == t.end() || !formats->is_array()) continue;
            for (const Json& f : *formats)
                if (f.is_string() && f.get<std::string>() == "Text") r.webSocketsText = true;
        }
    }
    return r;
}

}  // namespace Platform::SignalR
