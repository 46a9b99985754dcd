/*
 * Turns a JSON scenario into route handlers and adds them to a server in one go. LoadText parses
 * the text, and ReadParts gathers what it sets up, calling ReadBase first when the scenario
 * extends another, so that the file's own settings are laid over its base's. The readers report a
 * bad value by throwing and keep the section being read in a shared "where" text; LoadText joins
 * the two into the error. Handlers reach the server only after everything has been read, so a
 * refused scenario leaves it unchanged.
 */
#include "sandbox/http/Scenario.h"

#include <nlohmann/json.hpp>

#include <strings.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "sandbox/http/ConfigEndpoint.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/IdentityService.h"
#include "sandbox/http/ScenarioRoute.h"
#include "sandbox/http/StaticFiles.h"

namespace Sandbox {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Binary mode keeps the bytes as stored, line ends included. An empty file counts as read and
// gives an empty text.
bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// A null is refused too, which is how callers that pass a null for a missing member get their
// error. The caller puts any quotes into "what" itself.
std::string Text(const json& v, const char* what) {
    if (!v.is_string()) throw std::runtime_error(std::string(what) + " must be a string");
    return v.get<std::string>();
}

// A configuration patch may name an array element by one of its members instead of its index,
// "/GamesAvaiable/GameId=301/IsAvaiable", so that it still fits when entries are added or moved;
// the step is refused when no element has that member value. The value is read as JSON where it
// can be (301, true) and as text otherwise. Array indices never hold "=", so plain pointers are
// left as they are.
std::string ResolvePatchPath(const json& document, const std::string& path) {
    std::string resolved;
    // Walks the path one step at a time, with start on the slash before the step. If the second
    // entry of Games has Id 3, "/Games/Id=3/On" becomes "/Games/1/On".
    for (size_t start = 0; start < path.size();) {
        size_t end = path.find('/', start + 1);
        if (end == std::string::npos) end = path.size();
        std::string token = path.substr(start + 1, end - start - 1);
        const json::json_pointer here(resolved);
        const size_t eq = token.find('=');
        // The parent is looked up by its resolved path, so selectors can be nested. Under an
        // object, or a parent that does not exist, the step is kept literally and the patch itself
        // decides.
        if (eq != std::string::npos && document.contains(here) && document.at(here).is_array()) {
            const json& list = document.at(here);
            const std::string member = token.substr(0, eq);
            // Parsing without exceptions yields a discarded value for plain text such as abc,
            // which is then compared as a string.
            json wanted = json::parse(token.substr(eq + 1), nullptr, false);
            if (wanted.is_discarded()) wanted = token.substr(eq + 1);
            // The first match wins. The contains test must come before the lookup, because reading
            // a missing key of a const object is undefined.
            size_t i = 0;
            while (i < list.size() && !(list[i].is_object() && list[i].contains(member) && list[i][member] == wanted)) ++i;
            if (i == list.size()) throw std::runtime_error("no element of \"" + resolved + "\" has " + token);
            token = std::to_string(i);
        }
        resolved += "/" + token;
        start = end;
    }
    return resolved;
}

// A query or header value given as a string, number or bool, as text.
std::string Scalar(const json& v, const char* what) {
    if (v.is_string()) return v.get<std::string>();
    // dump gives the JSON spelling: 1 becomes "1" and true becomes "true". Null, lists and objects
    // are refused.
    if (v.is_number() || v.is_boolean()) return v.dump();
    throw std::runtime_error(std::string(what) + " must be a string or a number");
}

// Fields left out keep the SandboxAnswer defaults, so an empty object is a 200 with no body.
// "after" is an output and is written only when the answer names one.
SandboxAnswer ReadAnswer(const json& a, const fs::path& baseDir, std::string& after) {
    SandboxAnswer answer;
    if (!a.is_object()) throw std::runtime_error("\"answer\" must be an object");
    if (a.contains("status")) {
        if (!a["status"].is_number_integer()) throw std::runtime_error("\"status\" must be an integer");
        answer.status = a["status"].get<int>();
        if (answer.status < 100 || answer.status > 999) throw std::runtime_error("\"status\" out of range");
    }
    // Remembered so that a JSON body does not add a second Content-Type below.
    bool hasContentType = false;
    if (a.contains("headers")) {
        const json& h = a["headers"];
        auto add = [&](std::string name, std::string value) {
            // A line break would end the header early on the wire, and a colon would end the name
            // early, so neither may get through.
            if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
                throw std::runtime_error("header \"" + name + "\" has a line break");
            hasContentType = hasContentType || strcasecmp(name.c_str(), "content-type") == 0;
            answer.headers.emplace_back(std::move(name), std::move(value));
        };
        if (h.is_object()) {
            for (auto it = h.begin(); it != h.end(); ++it) {
                // A list repeats the header: "Set-Cookie": ["a=1", "b=2"] sends two.
                if (it.value().is_array())
                    for (const auto& v : it.value()) add(it.key(), Scalar(v, "a header value"));
                else
                    add(it.key(), Scalar(it.value(), "a header value"));
            }
        } else if (h.is_array()) {
            // Pairs keep the order written, whereas the object form is walked in the sorted order
            // of its keys.
            for (const auto& pair : h) {
                if (!pair.is_array() || pair.size() != 2) throw std::runtime_error("a header must be [name, value]");
                add(Text(pair[0], "a header name"), Scalar(pair[1], "a header value"));
            }
        } else {
            throw std::runtime_error("\"headers\" must be an object or a list");
        }
    }
    // A body file wins over "body" when both are given, and its content type is not guessed.
    if (a.contains("bodyFile")) {
        fs::path file = baseDir / Text(a["bodyFile"], "\"bodyFile\"");
        if (!ReadFile(file, answer.body)) throw std::runtime_error("cannot read " + file.string());
    } else if (a.contains("body")) {
        const json& b = a["body"];
        if (b.is_string()) {
            answer.body = b.get<std::string>();
        } else {
            // A JSON value is sent as compact text and labelled as JSON unless the headers named a
            // type. A string body goes out as it is, without a type being added.
            answer.body = b.dump();
            if (!hasContentType) answer.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
        }
    }
    if (a.contains("delay")) {
        if (!a["delay"].is_number() || a["delay"].get<double>() < 0)
            throw std::runtime_error("\"delay\" must be a number of seconds");
        answer.delaySeconds = a["delay"].get<double>();
    }
    if (a.contains("after")) after = Text(a["after"], "\"after\" of an answer");
    if (a.contains("never")) {
        if (!a["never"].is_boolean()) throw std::runtime_error("\"never\" must be true or false");
        answer.neverAnswer = a["never"].get<bool>();
    }
    return answer;
}

// Builds one route but leaves its marks unset; LoadText fills them in once the routes of the file
// and its bases are together.
std::shared_ptr<ScenarioRoute> ReadRoute(const json& r, const fs::path& baseDir) {
    if (!r.is_object()) throw std::runtime_error("a route must be an object");
    auto route = std::make_shared<ScenarioRoute>();
    if (r.contains("method")) route->method = Text(r["method"], "\"method\"");
    if (!r.contains("path")) throw std::runtime_error("a route needs a \"path\"");
    route->path = Text(r["path"], "\"path\"");
    if (r.contains("match")) {
        const json& m = r["match"];
        if (!m.is_object()) throw std::runtime_error("\"match\" must be an object");
        if (m.contains("query")) {
            if (!m["query"].is_object()) throw std::runtime_error("\"query\" must be an object");
            for (auto it = m["query"].begin(); it != m["query"].end(); ++it)
                route->query.emplace_back(it.key(), Scalar(it.value(), "a query value"));
        }
        if (m.contains("body")) route->body = m["body"];
        if (m.contains("bodyContains")) route->bodyContains = Text(m["bodyContains"], "\"bodyContains\"");
        if (m.contains("after")) route->after = Text(m["after"], "\"after\"");
    }
    if (r.contains("sets")) route->sets = Text(r["sets"], "\"sets\"");
    // A route without "answer" still serves its requests, with the default empty 200.
    route->answer = ReadAnswer(r.contains("answer") ? r["answer"] : json::object(), baseDir, route->answerAfter);
    return route;
}

}  // namespace

bool Scenario::Load(const fs::path& file, HttpSandbox& server, std::string& error) {
    std::string text;
    if (!ReadFile(file, text)) {
        error = "cannot read scenario " + file.string();
        return false;
    }
    // The scenario's own folder becomes the base for the relative names in it.
    return LoadText(text, file.parent_path(), server, error);
}

namespace {

// What one scenario file and the bases it extends set up, before it is added to a server.
struct ScenarioParts {
    std::vector<std::shared_ptr<RouteHandler>> routes;
    // One slot, not a list: a file's identity replaces its base's whole, without merging users.
    std::shared_ptr<RouteHandler> identity;
    struct Config {
        // Kept as text until LoadText builds the endpoint, since patches of this file or of one
        // that extends it may still change it.
        std::string document;
        std::string key;
        bool quoted = false;
    };
    std::optional<Config> config;
    std::vector<std::shared_ptr<RouteHandler>> statics;
};

// Bases may extend bases; a chain this long is a loop.
constexpr int kMaxBaseDepth = 8;

// Declared ahead because ReadBase and ReadParts call each other.
ScenarioParts ReadParts(const json& doc, const fs::path& baseDir, int depth, std::string& where);

ScenarioParts ReadBase(const json& doc, const fs::path& baseDir, int depth, std::string& where) {
    where = "extends";
    if (depth >= kMaxBaseDepth) throw std::runtime_error("bases nested too deep (a scenario that extends itself?)");
    // "@HERE@" is the folder of the file that names its base (a base that extends a base of its
    // own is read where it lies, not copied with its marks replaced).
    std::string name = Text(doc["extends"], "\"extends\"");
    for (size_t at; (at = name.find("@HERE@")) != std::string::npos;) name.replace(at, 6, baseDir.string());
    // An absolute name replaces baseDir here; a relative one is taken from the folder of the file
    // that names it.
    const fs::path file = baseDir / name;
    std::string text;
    if (!ReadFile(file, text)) throw std::runtime_error("cannot read " + file.string());
    json base = json::parse(text, nullptr, false);
    if (base.is_discarded() || !base.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
    // The base reports its place in its own text, so the outer one stays "extends" and a nested
    // error reads like "extends: base.json: route 2: ...".
    std::string baseWhere;
    try {
        return ReadParts(base, file.parent_path(), depth + 1, baseWhere);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + baseWhere + ": " + e.what());
    }
}

// The order of sections matters: the base comes first so that this file can override it, and
// "configPatch" comes after "config" so that it changes the document in force. On a throw, "where"
// still names the place reached.
ScenarioParts ReadParts(const json& doc, const fs::path& baseDir, int depth, std::string& where) {
    ScenarioParts parts;
    // The base's own patches are already applied here, so this file's patch must fit the patched
    // document.
    if (doc.contains("extends")) parts = ReadBase(doc, baseDir, depth, where);
    if (doc.contains("routes")) {
        where = "routes";
        if (!doc["routes"].is_array()) throw std::runtime_error("\"routes\" must be a list");
        // This file's routes are tried before its base's.
        std::vector<std::shared_ptr<RouteHandler>> routes;
        size_t i = 0;
        for (const auto& r : doc["routes"]) {
            where = "route " + std::to_string(i++);
            routes.push_back(ReadRoute(r, baseDir));
        }
        // The first handler that answers wins, so a route here can override one of the base's. An
        // empty list keeps the base's routes.
        routes.insert(routes.end(), parts.routes.begin(), parts.routes.end());
        parts.routes = std::move(routes);
    }
    if (doc.contains("identity")) {
        where = "identity";
        std::string identityError;
        auto identity = IdentityService::FromJson(doc["identity"], identityError);
        if (!identity) throw std::runtime_error(identityError);
        parts.identity = identity;
    }
    if (doc.contains("config")) {
        where = "config";
        const json& c = doc["config"];
        if (!c.is_object()) throw std::runtime_error("\"config\" must be an object");
        // Starts from nothing, so a file with its own "config" must give both document and key;
        // neither is taken over from the base.
        ScenarioParts::Config config;
        if (c.contains("documentFile")) {
            fs::path file = baseDir / Text(c["documentFile"], "\"documentFile\"");
            if (!ReadFile(file, config.document)) throw std::runtime_error("cannot read " + file.string());
        } else if (c.contains("document")) {
            // A string is taken as the document text itself and is not checked as JSON unless a
            // patch follows.
            config.document = c["document"].is_string() ? c["document"].get<std::string>() : c["document"].dump();
        } else {
            throw std::runtime_error("needs \"document\" or \"documentFile\"");
        }
        config.key = Text(c.value("key", json()), "\"key\"");
        // Anything other than true, a wrong type included, counts as false without an error.
        config.quoted = c.contains("quoted") && c["quoted"].is_boolean() && c["quoted"].get<bool>();
        parts.config = std::move(config);
    }
    if (doc.contains("configPatch")) {
        where = "configPatch";
        if (!parts.config) throw std::runtime_error("there is no configuration document to patch");
        json document = json::parse(parts.config->document, nullptr, false);
        if (document.is_discarded()) throw std::runtime_error("the configuration document is not JSON");
        // JSON Patch; a failing "test" operation stops the load, so a patch that no longer fits
        // the document it was written for says so.
        const json& patch = doc["configPatch"];
        if (!patch.is_array()) throw std::runtime_error("must be a list");
        // The step is copied because its paths are rewritten before it is applied.
        for (json step : patch) {  // one by one, so that a member selector sees the earlier steps
            for (const char* key : {"path", "from"})
                if (step.is_object() && step.contains(key) && step[key].is_string())
                    step[key] = ResolvePatchPath(document, step[key].get<std::string>());
            // patch returns a new document and throws when the step cannot be applied or a test
            // fails, which refuses the whole scenario.
            document = document.patch(json::array({step}));
        }
        parts.config->document = document.dump();
    }
    if (doc.contains("static")) {
        if (!doc["static"].is_array()) throw std::runtime_error("\"static\" must be a list");
        // Unlike routes, static folders replace the base's, so an empty list removes them.
        parts.statics.clear();
        size_t i = 0;
        for (const auto& s : doc["static"]) {
            where = "static " + std::to_string(i++);
            if (!s.is_object()) throw std::runtime_error("must be an object");
            std::string prefix = Text(s.value("prefix", json()), "\"prefix\"");
            fs::path dir = baseDir / Text(s.value("dir", json()), "\"dir\"");
            // Checked while loading, so a misspelt folder is reported at once rather than at the
            // first request.
            if (!fs::is_directory(dir)) throw std::runtime_error("no folder " + dir.string());
            parts.statics.push_back(std::make_shared<StaticFiles>(prefix, dir));
        }
    }
    return parts;
}

}  // namespace

bool Scenario::LoadText(const std::string& text, const fs::path& baseDir, HttpSandbox& server, std::string& error) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the scenario is not a JSON object";
        return false;
    }
    // Filled first and handed over only at the end; a throw halfway drops the list and leaves the
    // server as it was.
    std::vector<std::shared_ptr<RouteHandler>> handlers;
    std::string where = "scenario";
    try {
        ScenarioParts parts = ReadParts(doc, baseDir, 0, where);
        // One set of marks for the file and its bases, so a mark raised by a base's route can open
        // a route here.
        auto marks = std::make_shared<ScenarioMarks>();
        for (auto& h : parts.routes)
            if (auto* route = dynamic_cast<ScenarioRoute*>(h.get())) route->marks = marks;
        // Placed ahead of the scenario's routes, so the server asks it before them; it shares
        // their marks.
        handlers.push_back(std::make_shared<MarkRoute>(marks));
        handlers.insert(handlers.end(), parts.routes.begin(), parts.routes.end());
        if (parts.identity) handlers.push_back(parts.identity);
        if (parts.config) {
            where = "config";
            std::string keyError;
            // Built only now, when the patches of the file and its bases are done. A null result
            // carries its reason in keyError.
            auto endpoint = ConfigEndpoint::Create(std::move(parts.config->document), parts.config->key,
                                                   parts.config->quoted, keyError);
            if (!endpoint) throw std::runtime_error(keyError);
            handlers.push_back(endpoint);
        }
        handlers.insert(handlers.end(), parts.statics.begin(), parts.statics.end());
    } catch (const std::exception& e) {
        error = where + ": " + e.what();
        return false;
    }
    // Appended behind handlers the server already has, so those are asked first.
    for (auto& h : handlers) server.AddHandler(std::move(h));
    return true;
}

}  // namespace Sandbox
