#pragma once
// RoadWithRules: a road of the demo through the real `portal` program with timing rules added to
// the scenarios it runs on, so a road test states only the rule and what the screen must show
// after it:
//
//     RoadWithRules road("taixiu-late-bet", {{"chat.json", "/chatHub"}, {"taixiu.json", "/miniGameHub"}});
//     road.Hub("taixiu.json", Push("betOfAccount"), R"({"delayMs": 2500})");
//     auto dumps = road.Run("taixiu.txt");
//
// A hub rule goes on every push of that target (onConnect, a method's pushes, a loop's) or on the
// answer of every rule of that method; an HTTP rule on the answer of every route of the demo
// scenario with that path. The keys are the scenario's own timing keys (sandbox/hubs/HubScenario.h,
// sandbox/http/Scenario.h). The hubs raise the HTTP sandbox's marks, so an HTTP answer can wait
// for a hub message. The test target defines PORTAL_PROGRAM.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandRunner.h"
#include "sandbox/fish/FishScenario.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/IdentityTokenCheck.h"
#include "sandbox/hubs/TimedSender.h"
#include "support/ProgramRun.h"

namespace Platform::Testing {

// What a hub rule goes on: the pushes of a target (anywhere, or only those of the connection's
// timeline: "onConnect" and the methods' loops) or the answers of a method.
struct HubMessage {
    bool answer = false;
    std::string name;
    bool onConnectOnly = false;
};
inline HubMessage Push(std::string target) { return {false, std::move(target)}; }
inline HubMessage ConnectPush(std::string target) { return {false, std::move(target), true}; }
inline HubMessage AnswerOf(std::string method) { return {true, std::move(method)}; }

// For a fish road (FishBRoadRun::edit): `timing` on every scripted message of the fish scenario
// whose code (the int32 under key 200) is `code`; how many there were.
inline int FishRule(Sandbox::FishScenario& scenario, int32_t code, const Sandbox::MessageTiming& timing) {
    int n = 0;
    auto apply = [&](Sandbox::ScenarioMessage& m) {
        const auto& table = m.isEvent ? m.event.parameters : m.response.parameters;
        if (const int32_t* c = table.Get<int32_t>(200); c && *c == code) m.timing = timing, ++n;
    };
    for (auto& rule : scenario.rules)
        for (auto& m : rule.respond) apply(m);
    for (auto& timer : scenario.timers)
        if (timer.message) apply(*timer.message);
    for (auto& m : scenario.onConnect) apply(m);
    return n;
}

class RoadWithRules {
public:
    using HubFile = std::pair<std::string, std::string>;  // a hub scenario of the demo folder, its path

    RoadWithRules(std::string tag, std::vector<HubFile> hubList) : tag_(std::move(tag)), hubList_(std::move(hubList)) {}

    // Adds the timing keys of `rule` (a JSON object) to `message` of the hub scenario `file`.
    void Hub(const std::string& file, HubMessage message, const std::string& rule) {
        hubRules_.push_back({file, std::move(message), rule});
    }
    // Adds the keys of `rule` to the answer of the demo HTTP scenario's routes at `path`.
    void Http(const std::string& path, const std::string& rule) { httpRules_.emplace_back(path, rule); }

    // Runs the road; the screen dumps (the run must end well within `seconds`).
    std::vector<std::string> Run(const std::string& script, double seconds = 90) {
        std::string error;
        if (!Start(&error)) {
            ADD_FAILURE() << error;
            return {};
        }
        const std::string hubBase = hubs->BaseUrl();
        ProgramRun run = RunPortalRoad(PORTAL_PROGRAM, tag_,
                                       {{"@SANDBOX@", http.BaseUrl()}, {"@CHATHUB@", hubBase}, {"@TABLEHUBS@", hubBase},
                                        {"@SLOTHUBS@", hubBase}, {"@MINIGAMEHUB@", hubBase}},
                                       scenarios / "demo" / script, seconds);
        http.Stop();
        EXPECT_EQ(run.status, 0) << run.err << run.out.substr(0, 2000);
        output = run.out;
        return ScreenDumps(run.out, CommandRunner::ScreenMarker);
    }

    // The messages the hubs sent by a timing rule (the scenario's own delays too), in the order
    // written: their names.
    std::vector<std::string> Timed() const {
        std::vector<std::string> out;
        if (hubs)
            for (const auto& sent : hubs->TimedMessages()) out.push_back(sent.name);
        return out;
    }
    // What became of the timed messages named `name`, in order: copy 1 or 2, or 0 when dropped.
    std::vector<int> Timed(const std::string& name) const {
        std::vector<int> out;
        if (hubs)
            for (const auto& sent : hubs->TimedMessages())
                if (sent.name == name) out.push_back(sent.dropped ? 0 : sent.copy);
        return out;
    }

    const std::filesystem::path scenarios = std::filesystem::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox http;
    std::unique_ptr<Sandbox::CoreHubServer> hubs;
    std::string output;  // what the run printed

private:
    struct HubRule {
        std::string file;
        HubMessage message;
        std::string rule;
    };

    static void Merge(Sandbox::Json& into, const Sandbox::Json& rule) {
        if (!into.is_object()) into = Sandbox::Json::object();
        for (auto it = rule.begin(); it != rule.end(); ++it) into[it.key()] = it.value();
    }

    // The rule's keys on every push of the target in `pushes` (a list, or absent); how many.
    static int OnPushes(Sandbox::Json& owner, const char* key, const HubRule& r, const Sandbox::Json& rule) {
        int n = 0;
        if (!owner.is_object() || !owner.contains(key)) return 0;
        for (Sandbox::Json& push : owner[key])
            if (push.value("target", std::string()) == r.message.name) Merge(push, rule), ++n;
        return n;
    }

    bool Start(std::string* error) {
        std::string text = ReadFile(scenarios / "demo.json");
        nlohmann::json demo = nlohmann::json::parse(text);
        for (const auto& [path, text] : httpRules_) {
            const nlohmann::json rule = nlohmann::json::parse(text);
            int n = 0;
            for (auto& route : demo["routes"])
                if (route.value("path", std::string()) == path) {
                    for (auto it = rule.begin(); it != rule.end(); ++it) route["answer"][it.key()] = it.value();
                    ++n;
                }
            if (n == 0) return *error = "no route of demo.json at " + path, false;
        }
        if (!Sandbox::Scenario::LoadText(demo.dump(), scenarios, http, *error) || !http.Start()) return false;
        std::vector<Sandbox::CoreHubRoute> routes;
        for (const auto& [file, path] : hubList_) {
            Sandbox::Json scenario = Sandbox::ParseKeepingNumbers(ReadFile(scenarios / "demo" / file));
            for (const HubRule& r : hubRules_) {
                if (r.file != file) continue;
                const Sandbox::Json rule = Sandbox::ParseKeepingNumbers(r.rule);
                int n = 0;
                if (!r.message.answer) n += OnPushes(scenario, "onConnect", r, rule);
                for (Sandbox::Json& method : scenario["methods"]) {
                    if (r.message.onConnectOnly) {  // a loop is the connection's timeline too
                        if (method.contains("loop")) n += OnPushes(method["loop"], "push", r, rule);
                        continue;
                    }
                    if (r.message.answer) {
                        if (method.value("method", std::string()) == r.message.name) Merge(method["reply"], rule), ++n;
                        continue;
                    }
                    n += OnPushes(method, "push", r, rule);
                    if (method.contains("loop")) n += OnPushes(method["loop"], "push", r, rule);
                }
                if (n == 0) return *error = file + " has no " + r.message.name, false;
            }
            auto s = Sandbox::HubScenario::Parse(Sandbox::ExactDump(scenario), error);
            if (!s) return *error = file + ": " + *error, false;
            routes.push_back({path, std::move(*s)});
        }
        Sandbox::CoreHubOptions options;
        options.tokenCheck = Sandbox::IdentityTokenCheck(http.BaseUrl());
        options.restFallback = http.BaseUrl();
        options.raiseMark = Sandbox::HttpMarkRaiser(http.BaseUrl());
        hubs = std::make_unique<Sandbox::CoreHubServer>(std::move(routes), options);
        return true;
    }

    std::string tag_;
    std::vector<HubFile> hubList_;
    std::vector<HubRule> hubRules_;
    std::vector<std::pair<std::string, std::string>> httpRules_;
};

}  // namespace Platform::Testing
