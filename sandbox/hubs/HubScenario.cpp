/*
 * Turns a JSON scenario into pushes and method rules, and picks the rule that answers a call. Load
 * reads the file and Parse builds the HubScenario, with a thrown error anywhere inside becoming a
 * message and no scenario. Decimals whose digits a double would lose travel through the tree as
 * marked strings: pushes and results keep them until ExactDump writes them out, while match
 * arguments and books are made plain at once. Match then compares calls with the rules, and Round
 * derives a loop's arguments for each repetition.
 */
#include "sandbox/hubs/HubScenario.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Sandbox {

namespace {
// Marks a number held as its text; no scenario text starts with this control character.
constexpr char kNumberMark = '\x1f';

// Builds the tree as nlohmann does, except that a number whose text would not come back from its
// double keeps that text.
class ExactNumberBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using nlohmann::detail::json_sax_dom_parser<Json>::json_sax_dom_parser;
    // For "1.900" the double dumps as "1.9", so the value is stored as a string of the mark and
    // "1.900"; "1.5" dumps unchanged and stays a number. Ordinary integers do not come through
    // here.
    bool number_float(double value, const std::string& text) {
        if (Json(value).dump() == text) return json_sax_dom_parser::number_float(value, text);
        std::string marked = kNumberMark + text;
        return json_sax_dom_parser::string(marked);
    }
};

bool IsMarkedNumber(const Json& j) {
    return j.is_string() && !j.get_ref<const std::string&>().empty() && j.get_ref<const std::string&>()[0] == kNumberMark;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Gives null when there are no books. The numbers are made plain because they are amounts to
// reckon with, not text to send.
Json ReadBooks(const Json& j) {
    if (!j.contains("books")) return nullptr;
    const Json& books = j["books"];
    if (!books.is_object() || !books.contains("AccountID"))
        throw std::runtime_error("\"books\" must be an object with an \"AccountID\"");
    return PlainNumbers(books);
}

// The arguments keep their marked numbers, so they must be written with ExactDump to go out as
// numbers.
HubPush ReadPush(const Json& j) {
    if (!j.is_object() || !j.contains("target") || !j["target"].is_string())
        throw std::runtime_error("a push needs a \"target\"");
    HubPush p;
    p.target = j["target"].get<std::string>();
    if (j.contains("arguments")) {
        if (!j["arguments"].is_array()) throw std::runtime_error("\"arguments\" of a push must be a list");
        p.arguments = j["arguments"];
    }
    p.timing = MessageTiming::Read(j, "delayMs", "gapMs", 1);
    p.name = j.value("name", p.target);
    p.sets = j.value("sets", std::string());
    p.books = ReadBooks(j);
    p.ifCalled = j.value("ifCalled", std::string());
    const std::string to = j.value("to", std::string("caller"));
    if (to != "caller" && to != "all") throw std::runtime_error("\"to\" is \"caller\" or \"all\"");
    p.toAll = to == "all";
    return p;
}

std::vector<HubPush> ReadPushes(const Json& j, const char* key) {
    std::vector<HubPush> out;
    if (!j.contains(key)) return out;
    if (!j[key].is_array()) throw std::runtime_error(std::string("\"") + key + "\" must be a list");
    for (const Json& p : j[key]) out.push_back(ReadPush(p));
    return out;
}
}  // namespace

Json ParseKeepingNumbers(std::string_view text) {
    Json out;
    // The true makes the builder throw on malformed JSON, which is why the result of sax_parse is
    // not checked.
    ExactNumberBuilder builder(out, true);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return out;
}

Json PlainNumbers(const Json& j) {
    if (IsMarkedNumber(j)) return Json::parse(j.get_ref<const std::string&>().substr(1));
    if (!j.is_structured()) return j;
    Json out = j;
    for (Json& value : out) value = PlainNumbers(value);
    return out;
}

std::string ExactDump(const Json& j) {
    std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    // A marked number is dumped as "\u001f<digits>"; the digits contain no quote.
    static constexpr std::string_view kDumpedMark = "\"\\u001f";
    for (size_t at = s.find(kDumpedMark); at != std::string::npos; at = s.find(kDumpedMark, at)) {
        const size_t close = s.find('"', at + kDumpedMark.size());
        if (close == std::string::npos) break;
        const std::string digits = s.substr(at + kDumpedMark.size(), close - at - kDumpedMark.size());
        s.replace(at, close + 1 - at, digits);
        at += digits.size();
    }
    return s;
}

// One bad entry refuses the whole scenario. Values of the wrong type make nlohmann throw, and the
// catch below reports those together with the errors raised here; error may be null.
std::optional<HubScenario> HubScenario::Parse(std::string_view text, std::string* error) {
    try {
        const Json j = ParseKeepingNumbers(text);
        if (!j.is_object()) throw std::runtime_error("the scenario must be an object");
        HubScenario s;
        s.hub = j.value("hub", std::string());
        s.onConnect = ReadPushes(j, "onConnect");
        if (j.contains("methods")) {
            if (!j["methods"].is_array()) throw std::runtime_error("\"methods\" must be a list");
            for (const Json& m : j["methods"]) {
                if (!m.is_object() || !m.contains("method") || !m["method"].is_string())
                    throw std::runtime_error("a method rule needs a \"method\"");
                HubRule r;
                r.method = m["method"].get<std::string>();
                // Made plain so that Match can compare them with a call's ordinary numbers; the
                // result below keeps its digits for sending.
                if (m.contains("arguments")) r.arguments = PlainNumbers(m["arguments"]);
                if (m.contains("result")) r.result = m["result"];
                if (m.contains("error")) r.error = m["error"].get<std::string>();
                r.echo = m.value("echo", false);
                r.noReply = m.value("noReply", false);
                r.pushes = ReadPushes(m, "push");
                // A "close" that is not an object, such as true, gives a close with no error text
                // and no delay.
                if (m.contains("close")) {
                    HubClose c;
                    const Json& cj = m["close"];
                    if (cj.is_object()) {
                        if (cj.contains("error")) c.error = cj["error"].get<std::string>();
                        c.delayMs = cj.value("delayMs", 0);
                    }
                    r.close = c;
                }
                r.drop = m.value("drop", false);
                r.inTurn = m.value("inTurn", false);
                r.books = ReadBooks(m);
                // Set even without a "reply", so that "after" can refer to the answer by its
                // method.
                r.reply.name = r.method;
                if (m.contains("reply")) {
                    const Json& rj = m["reply"];
                    if (!rj.is_object()) throw std::runtime_error("\"reply\" must be an object");
                    r.reply.timing = MessageTiming::Read(rj, "delayMs", "gapMs", 1);
                    r.reply.name = rj.value("name", r.method);
                    r.reply.sets = rj.value("sets", std::string());
                }
                if (m.contains("loop")) {
                    const Json& lj = m["loop"];
                    // A period of 50000 passes; 0, -5 and 1.5 are refused.
                    if (!lj.is_object() || !lj.contains("periodMs") || !lj["periodMs"].is_number_integer() ||
                        lj["periodMs"].get<int>() <= 0)
                        throw std::runtime_error("a \"loop\" needs a positive \"periodMs\"");
                    HubLoop loop;
                    loop.periodMs = lj["periodMs"].get<int>();
                    if (lj.contains("bump"))
                        for (const Json& key : lj["bump"]) loop.bump.push_back(key.get<std::string>());
                    loop.pushes = ReadPushes(lj, "push");
                    r.loop = std::move(loop);
                }
                s.methods.push_back(std::move(r));
            }
        }
        return s;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<HubScenario> HubScenario::Load(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), error);
}

namespace {
// Changes integers held under a listed key and searches everything else. Integers standing
// directly in a list have no key and stay as they are, as do marked numbers, which are strings.
void Bump(Json& j, const std::vector<std::string>& keys, int64_t by) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.value().is_number_integer() && std::find(keys.begin(), keys.end(), it.key()) != keys.end())
                it.value() = it.value().get<int64_t>() + by;
            else
                Bump(it.value(), keys, by);
        }
    } else if (j.is_array()) {
        for (Json& value : j) Bump(value, keys, by);
    }
}
}  // namespace

// Works on a copy of the original arguments, so increases do not pile up: a SessionID of 100 goes
// out as 100, 101, 102 in rounds 0, 1, 2.
Json HubLoop::Round(const HubPush& push, int64_t round) const {
    Json arguments = push.arguments;
    if (round > 0) Bump(arguments, bump, round);
    return arguments;
}

// The first matching rule decides: a plain one is returned, an "inTurn" one stands for the series
// of all matching "inTurn" rules, which therefore is not empty. With two such rules, counts 0, 1,
// 2 pick the first, the second, the first. The count belongs to the lower-cased method, so calls
// with other arguments advance it too. The pointer refers into methods and lasts while that list
// is unchanged.
const HubRule* HubScenario::Match(std::string_view method, const Json& arguments) const {
    // Key order is not part of a match: compare as unordered trees.
    const auto matches = [&](const HubRule& r) {
        return SameName(r.method, method) && (!r.arguments || nlohmann::json(*r.arguments) == nlohmann::json(arguments));
    };
    for (const auto& r : methods) {
        if (!matches(r)) continue;
        if (!r.inTurn) return &r;
        std::vector<const HubRule*> series;
        for (const auto& candidate : methods)
            if (candidate.inTurn && matches(candidate)) series.push_back(&candidate);
        std::string key(method);
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Copies of the scenario share the counts and may be used on different threads.
        std::lock_guard lock(turns->lock);
        return series[turns->next[key]++ % series.size()];
    }
    return nullptr;
}

}  // namespace Sandbox
