/*
 * Turns the JSON text of a scenario into a FishScenario, or into one error text that names the
 * place of the mistake. Load reads a file and passes its text to Parse; from there Scenario walks
 * the document and reads messages through Message, their tables through Table and each keyed value
 * through Value. A helper that meets a wrong type or range throws ParseError, which Parse catches,
 * so a half-read scenario does not get out. Values known only at sending go into lists beside the
 * message's table, to be filled later. Merge and ClockOffsetMs work on scenarios already built.
 */
#include "FishScenario.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <sstream>

namespace Sandbox {

using nlohmann::json;
using namespace Platform::Realtime;

namespace {

// Not derived from std::exception, so the handler for std::runtime_error in Message cannot take
// one by accident, and Parse needs a handler of its own for it.
struct ParseError {
    std::string what;
};

// The path grows on the way down, so the text points at the value:
// "rules[2].respond.parameters.5.int32: out of range". Messages of one list share a path, as their
// index is not in it.
[[noreturn]] void Throw(const std::string& path, const std::string& what) { throw ParseError{path + ": " + what}; }

template <class I>
I Integer(const json& j, const std::string& path) {
    if (j.is_string()) {
        // 64-bit amounts may be written as text so that no JSON tool rounds them.
        const std::string& s = j.get_ref<const std::string&>();
        size_t used = 0;
        long long v = 0;
        try {
            v = std::stoll(s, &used);
        } catch (...) {
            Throw(path, "not an integer");
        }
        // stoll stops at the first character it cannot use, so "12ab" gives 12 with 2 of 4
        // characters used. Comparing the lengths refuses such text.
        if (used != s.size()) Throw(path, "not an integer");
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) Throw(path, "out of range");
        return static_cast<I>(v);
    }
    // Has to come before the signed case: is_number_integer is true for unsigned values too, and
    // one above the int64 range would turn negative when read as int64_t.
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) Throw(path, "out of range");
        return static_cast<I>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) Throw(path, "out of range");
        return static_cast<I>(v);
    }
    Throw(path, "not an integer");
}

double Number(const json& j, const std::string& path) {
    if (!j.is_number()) Throw(path, "not a number");
    return j.get<double>();
}

// The reference points into the JSON document, so it is good only while that document lives. Array
// below hands back its argument in the same way, which lets callers loop over the result directly.
const std::string& Text(const json& j, const std::string& path) {
    if (!j.is_string()) Throw(path, "not a string");
    return j.get_ref<const std::string&>();
}

const json& Array(const json& j, const std::string& path) {
    if (!j.is_array()) Throw(path, "not an array");
    return j;
}

// Table keys are JSON member names, hence text. The length and digit checks come first so that
// stoi can neither throw nor accept a sign or a space; "256" passes them and is stopped by the
// range check.
uint8_t Key(const std::string& text, const std::string& path) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        Throw(path, "key \"" + text + "\" is not a number from 0 to 255");
    int k = std::stoi(text);
    if (k > 255) Throw(path, "key \"" + text + "\" is not a number from 0 to 255");
    return static_cast<uint8_t>(k);
}

// Where Value puts keys that have no value until sending. A null pointer means that kind of key is
// not allowed at this place, and Value then reports an error.
struct Filled {
    std::vector<std::pair<uint8_t, uint8_t>>* fromRequest = nullptr;
    std::vector<std::pair<uint8_t, double>>* serverTime = nullptr;
    std::vector<ScenarioMessage::FieldCopy>* fromRequestField = nullptr;
};

// Declared ahead because Value and Table call each other for nested tables.
ParameterTable Table(const json& j, const std::string& path, Filled filled);

// {"int32": 5}, {"string": "x"}, {"table": {...}}, {"fromRequest": 1} ...
ParameterValue Value(const json& j, const std::string& path, uint8_t key, Filled filled, bool& isCopy) {
    // Set to true only by the three kinds that are filled at sending. They return an empty value
    // that the caller must not store, because the key already went into one of the lists in
    // `filled`.
    isCopy = false;
    if (!j.is_object() || j.size() != 1) Throw(path, "a value is an object of one type name and its value");
    auto first = j.begin();
    const std::string type = first.key();
    const json& v = first.value();
    std::string p = path + "." + type;
    if (type == "fromRequest") {
        if (!filled.fromRequest) Throw(p, "only a message's own keys can copy from the request");
        filled.fromRequest->push_back({key, Integer<uint8_t>(v, p)});
        isCopy = true;
        return {};
    }
    if (type == "fromRequestField") {
        if (!filled.fromRequestField) Throw(p, "only a message's own keys can copy from the request");
        // The members must be known to exist before they are read: operator[] on a const json
        // object does not add a missing key, and using it for one is undefined.
        if (!v.is_object() || !v.contains("key") || !v.contains("field")) Throw(p, "an object with a key and a field");
        ScenarioMessage::FieldCopy copy;
        copy.to = key;
        copy.from = Integer<uint8_t>(v["key"], p + ".key");
        copy.field = Integer<int32_t>(v["field"], p + ".field");
        if (copy.field < 0) Throw(p + ".field", "fields count from 0");
        if (v.contains("as")) {
            const std::string& as = Text(v["as"], p + ".as");
            if (as != "int32" && as != "string") Throw(p + ".as", "one of \"int32\", \"string\"");
            copy.asInt32 = as == "int32";
        }
        filled.fromRequestField->push_back(copy);
        isCopy = true;
        return {};
    }
    if (type == "serverTime") {
        if (!filled.serverTime) Throw(p, "only a message's own keys can carry the server time");
        filled.serverTime->push_back({key, Number(v, p)});
        isCopy = true;
        return {};
    }
    if (type == "bool") {
        if (!v.is_boolean()) Throw(p, "not a bool");
        return v.get<bool>();
    }
    if (type == "byte") return Integer<uint8_t>(v, p);
    if (type == "int16") return Integer<int16_t>(v, p);
    if (type == "int32") return Integer<int32_t>(v, p);
    if (type == "int64") return Integer<int64_t>(v, p);
    if (type == "float") return static_cast<float>(Number(v, p));
    if (type == "double") return Number(v, p);
    if (type == "string") return Text(v, p);
    if (type == "bytes") {
        const std::string& b64 = Text(v, p);
        // Base64 text is longer than the bytes it stands for, so a buffer of the text's size has
        // room; it is cut to the decoded length afterwards.
        ByteArray out(b64.size());
        size_t len = 0;
        // sodium_init gives 1 when the library is already running, so only a negative result is a
        // failure. With no end pointer passed, sodium_base642bin also fails when it stops before
        // the end of the text, so trailing characters are refused.
        if (sodium_init() < 0 ||
            sodium_base642bin(out.data(), out.size(), b64.data(), b64.size(), nullptr, &len, nullptr,
                              sodium_base64_VARIANT_ORIGINAL) != 0)
            Throw(p, "not Base64");
        out.resize(len);
        return out;
    }
    if (type == "bools") {
        BoolArray out;
        for (const auto& x : Array(v, p)) {
            if (!x.is_boolean()) Throw(p, "not a bool");
            out.push_back(x.get<bool>());
        }
        return out;
    }
    if (type == "int32s") {
        Int32Array out;
        for (const auto& x : Array(v, p)) out.push_back(Integer<int32_t>(x, p));
        return out;
    }
    if (type == "int64s") {
        Int64Array out;
        for (const auto& x : Array(v, p)) out.push_back(Integer<int64_t>(x, p));
        return out;
    }
    if (type == "floats") {
        FloatArray out;
        for (const auto& x : Array(v, p)) out.push_back(static_cast<float>(Number(x, p)));
        return out;
    }
    if (type == "strings") {
        StringArray out;
        for (const auto& x : Array(v, p)) out.push_back(Text(x, p));
        return out;
    }
    // The empty Filled makes the request copies and the server time an error inside a nested
    // table: the lists hold a single key each and could not say which inner table it belongs to.
    if (type == "table") return Table(v, p, Filled{});
    Throw(path, "unknown value type \"" + type + "\"");
}

ParameterTable Table(const json& j, const std::string& path, Filled filled) {
    if (!j.is_object()) Throw(path, "parameters are an object keyed by number");
    ParameterTable t;
    for (const auto& [k, v] : j.items()) {
        uint8_t key = Key(k, path);
        bool isCopy = false;
        // The key is passed along because a value filled at sending is recorded under it in the
        // lists. `isCopy` then keeps the empty placeholder value out of the table.
        ParameterValue value = Value(v, path + "." + k, key, filled, isCopy);
        if (!isCopy) t.Set(key, std::move(value));
    }
    return t;
}

// Builds an event when "event" is present and a response otherwise; for an event, "operation",
// "returnCode" and "debugMessage" are not read. A response without "operation" gets 100, not the
// code of the request it answers.
ScenarioMessage Message(const json& j, const std::string& path) {
    if (!j.is_object()) Throw(path, "a message is an object");
    ScenarioMessage m;
    if (j.contains("event")) {
        m.isEvent = true;
        m.event.code = Integer<uint8_t>(j["event"], path + ".event");
    } else {
        m.response.operationCode = j.contains("operation") ? Integer<uint8_t>(j["operation"], path + ".operation") : 100;
        if (j.contains("returnCode")) m.response.returnCode = Integer<int16_t>(j["returnCode"], path + ".returnCode");
        if (j.contains("debugMessage")) m.response.debugMessage = Text(j["debugMessage"], path + ".debugMessage");
    }
    // The timing reader reports mistakes as std::runtime_error without the path, so they are
    // thrown again as a ParseError that has it.
    try {
        m.timing = MessageTiming::Read(j, "delay", "gap", 1000);
    } catch (const std::runtime_error& e) {
        Throw(path, e.what());
    }
    if (j.contains("reliable")) {
        if (!j["reliable"].is_boolean()) Throw(path + ".reliable", "not a bool");
        m.reliable = j["reliable"].get<bool>();
    }
    if (j.contains("parameters")) {
        // Searching the dumped JSON finds a placeholder at whatever depth in one pass. The flag
        // lets the server send messages without placeholders as they are, with no copy and no
        // search.
        const std::string text = j["parameters"].dump();
        m.stamped = text.find("@SERVERTIME") != std::string::npos || text.find("@N@") != std::string::npos;
        // The lists of `m` are filled through the pointers while Table runs, and only then is the
        // finished table moved into the half of the message that is in use.
        auto t = Table(j["parameters"], path + ".parameters", Filled{&m.fromRequest, &m.serverTime, &m.fromRequestField});
        (m.isEvent ? m.event.parameters : m.response.parameters) = std::move(t);
    }
    return m;
}

// Only these three reasons can be scripted; the server gives the others, such as a protocol error
// or an idle timeout, by itself.
Link::DisconnectReason Reason(const json& j, const std::string& path) {
    const std::string& s = Text(j, path);
    if (s == "closed") return Link::DisconnectReason::Closed;
    if (s == "serverLogic") return Link::DisconnectReason::ServerLogic;
    if (s == "userLimit") return Link::DisconnectReason::UserLimit;
    Throw(path, "one of \"closed\", \"serverLogic\", \"userLimit\"");
}

// Members left out keep the defaults of FishScenario, and members it does not ask for are passed
// over without an error.
FishScenario Scenario(const json& j) {
    if (!j.is_object()) Throw("scenario", "not an object");
    FishScenario s;
    if (j.contains("applications")) {
        // A given list replaces the default applications instead of adding to them.
        s.applications.clear();
        for (const auto& a : Array(j["applications"], "applications")) s.applications.push_back(Text(a, "applications"));
    }
    // Written in seconds, kept in milliseconds: 2.5 becomes 2500.
    if (j.contains("clockOffset")) s.clockOffsetMs[""] = Number(j["clockOffset"], "clockOffset") * 1000;
    if (j.contains("maxUsers")) s.maxUsers = Integer<uint32_t>(j["maxUsers"], "maxUsers");
    if (j.contains("rules")) {
        int i = 0;
        for (const auto& r : Array(j["rules"], "rules")) {
            std::string p = "rules[" + std::to_string(i++) + "]";
            if (!r.is_object()) Throw(p, "a rule is an object");
            ScenarioRule rule;
            if (r.contains("application")) rule.application = Text(r["application"], p + ".application");
            if (r.contains("operation")) rule.operation = Integer<uint8_t>(r["operation"], p + ".operation");
            if (r.contains("request")) rule.requestCode = Integer<int32_t>(r["request"], p + ".request");
            if (r.contains("echo")) {
                if (!r["echo"].is_boolean()) Throw(p + ".echo", "not a bool");
                rule.echo = r["echo"].get<bool>();
            }
            if (r.contains("nth")) {
                rule.nth = Integer<int64_t>(r["nth"], p + ".nth");
                // The server raises its count before comparing, so the first request counts as 1
                // and a value of 0 could not match.
                if (*rule.nth < 1) Throw(p + ".nth", "counts from 1");
            }
            if (r.contains("countBy")) {
                const json& by = r["countBy"];
                if (!by.is_object() || !by.contains("key")) Throw(p + ".countBy", "an object with a key");
                rule.countBy = std::pair{Integer<uint8_t>(by["key"], p + ".countBy.key"),
                                         by.contains("field") ? Integer<int32_t>(by["field"], p + ".countBy.field") : -1};
            }
            if (r.contains("respond"))
                for (const auto& m : Array(r["respond"], p + ".respond")) rule.respond.push_back(Message(m, p + ".respond"));
            if (r.contains("disconnect")) rule.disconnect = Reason(r["disconnect"], p + ".disconnect");
            s.rules.push_back(std::move(rule));
        }
    }
    if (j.contains("onConnect"))
        for (const auto& m : Array(j["onConnect"], "onConnect")) s.onConnect.push_back(Message(m, "onConnect"));
    if (j.contains("timers")) {
        int i = 0;
        for (const auto& t : Array(j["timers"], "timers")) {
            std::string p = "timers[" + std::to_string(i++) + "]";
            // Refused because a timer with neither would come due and do nothing.
            if (!t.is_object() || (!t.contains("message") && !t.contains("disconnect")))
                Throw(p, "a timer is an object with a message or a disconnect");
            ScenarioTimer timer;
            if (t.contains("application")) timer.application = Text(t["application"], p + ".application");
            if (t.contains("after")) timer.after = Number(t["after"], p + ".after");
            if (t.contains("every")) timer.every = Number(t["every"], p + ".every");
            if (timer.after < 0 || timer.every < 0) Throw(p, "times are not negative");
            if (t.contains("startedBy")) timer.startedBy = Integer<int32_t>(t["startedBy"], p + ".startedBy");
            if (t.contains("startNth")) timer.startNth = Integer<int64_t>(t["startNth"], p + ".startNth");
            if (t.contains("startEvery")) timer.startEvery = Integer<int64_t>(t["startEvery"], p + ".startEvery");
            // Besides counting from 1, startEvery must not be 0 because the server divides by it
            // when it picks the starts that count.
            if (timer.startNth < 1 || timer.startEvery < 1) Throw(p, "startNth and startEvery count from 1");
            if (t.contains("stoppedBy"))
                for (const auto& code : Array(t["stoppedBy"], p + ".stoppedBy"))
                    timer.stoppedBy.push_back(Integer<int32_t>(code, p + ".stoppedBy"));
            if (t.contains("message")) {
                timer.message = Message(t["message"], p + ".message");
                // The server sends timed messages with no request at hand, so a copy from one
                // would have no source. The server time is still allowed.
                if (!timer.message->fromRequest.empty() || !timer.message->fromRequestField.empty())
                    Throw(p, "a timed message answers no request");
            }
            if (t.contains("disconnect")) timer.disconnect = Reason(t["disconnect"], p + ".disconnect");
            s.timers.push_back(std::move(timer));
        }
    }
    return s;
}

}  // namespace

void FishScenario::Merge(FishScenario other) {
    // Taken before anything is moved out of `other`. A scenario that leaves "applications" out
    // carries the two default names, so its rules and timers are not tied to one application.
    const std::optional<std::string> only =
        other.applications.size() == 1 ? std::optional<std::string>(other.applications[0]) : std::nullopt;
    for (auto& a : other.applications)
        if (std::find(applications.begin(), applications.end(), a) == applications.end()) applications.push_back(a);
    maxUsers = std::max(maxUsers, other.maxUsers);
    // Appended after this scenario's own rules, and the first match answers, so on a clash the
    // rules already here win. For clock offsets the later scenario overwrites instead.
    for (auto& r : other.rules) {
        if (!r.application) r.application = only;
        rules.push_back(std::move(r));
    }
    for (auto& [application, offset] : other.clockOffsetMs)
        clockOffsetMs[application.empty() && only ? *only : application] = offset;
    // Scripted messages carry no application, so after a merge these pushes go to the clients of
    // every application.
    for (auto& m : other.onConnect) onConnect.push_back(std::move(m));
    for (auto& t : other.timers) {
        if (!t.application) t.application = only;
        timers.push_back(std::move(t));
    }
}

double FishScenario::ClockOffsetMs(const std::string& application) const {
    auto it = clockOffsetMs.find(application);
    // An application's own offset wins over the general one; with neither, the clocks agree.
    if (it == clockOffsetMs.end()) it = clockOffsetMs.find("");
    return it == clockOffsetMs.end() ? 0 : it->second;
}

std::optional<FishScenario> FishScenario::Parse(const std::string& text, std::string* error) {
    // The last argument turns exceptions off: text that is not JSON gives a discarded value
    // instead.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "the scenario is not JSON";
        return std::nullopt;
    }
    try {
        return Scenario(j);
    } catch (const ParseError& e) {
        if (error) *error = e.what;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

std::optional<FishScenario> FishScenario::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto s = Parse(ss.str(), error);
    // Parse sets the error on each of its failing paths when given a pointer, so there is a text
    // to put the file's path before.
    if (!s && error) *error = path + ": " + *error;
    return s;
}

}  // namespace Sandbox
