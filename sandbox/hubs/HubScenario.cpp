#include "sandbox/hubs/HubScenario.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Sandbox {

namespace {
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

HubPush ReadPush(const Json& j) {
    if (!j.is_object() || !j.contains("target") || !j["target"].is_string())
        throw std::runtime_error("a push needs a \"target\"");
    HubPush p;
    p.target = j["target"].get<std::string>();
    if (j.contains("arguments")) {
        if (!j["arguments"].is_array()) throw std::runtime_error("\"arguments\" of a push must be a list");
        p.arguments = j["arguments"];
    }
    p.delayMs = j.value("delayMs", 0);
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

std::optional<HubScenario> HubScenario::Parse(std::string_view text, std::string* error) {
    try {
        const Json j = Json::parse(text);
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
                if (m.contains("arguments")) r.arguments = m["arguments"];
                if (m.contains("result")) r.result = m["result"];
                if (m.contains("error")) r.error = m["error"].get<std::string>();
                r.echo = m.value("echo", false);
                r.noReply = m.value("noReply", false);
                r.pushes = ReadPushes(m, "push");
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

const HubRule* HubScenario::Match(std::string_view method, const Json& arguments) const {
    for (const auto& r : methods) {
        if (!SameName(r.method, method)) continue;
        // Key order is not part of a match: compare as unordered trees.
        if (r.arguments && nlohmann::json(*r.arguments) != nlohmann::json(arguments)) continue;
        return &r;
    }
    return nullptr;
}

}  // namespace Sandbox
