#pragma once
// The in-memory fish link of the fish fuzz targets: a script's push line holds server messages in
// the sandbox fish server's scenario form ({"operation":100,"parameters":{"200":{"int32":3},...}}),
// read with the sandbox's own reader and handed to the scene's connection as if they had arrived.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/ScreenRun.h"
#include "platform/realtime/Operation.h"
#include "sandbox/fish/FishScenario.h"

namespace HostilePushes {

// The server's clock text in place of the scenario's "@SERVERTIME...@" marks and a first sending
// in place of "@N@", which the sandbox fills when it sends.
inline void FillServerTime(std::string& text) {
    for (size_t at; (at = text.find("@N@")) != std::string::npos;) text.replace(at, 3, "1");
    for (size_t at; (at = text.find("@SERVERTIME")) != std::string::npos;) {
        const size_t end = text.find('@', at + 1);
        if (end == std::string::npos) break;
        text.replace(at, end - at + 1, "27/12/2026 08:00:00.0000");
    }
}

// The answers among the messages of `argumentsText` (a JSON array of scenario messages).
inline std::vector<Platform::Realtime::OperationResponse> ReadMessages(const std::string& argumentsText) {
    std::vector<Platform::Realtime::OperationResponse> out;
    auto list = ReadJson(argumentsText);
    if (!list || !list->is_array()) return out;
    std::string text = Json{{"onConnect", *list}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    FillServerTime(text);
    std::string error;
    auto scenario = Sandbox::FishScenario::Parse(text, &error);
    if (!scenario) return out;
    for (auto& m : scenario->onConnect)
        if (!m.isEvent) out.push_back(std::move(m.response));
    return out;
}

// A link that hands the messages of each push line to `deliver`.
inline Link FishLink(Platform::Engine& engine, std::function<void(const Platform::Realtime::OperationResponse&)> deliver,
                     std::function<void()> drop) {
    Link link;
    link.push = [deliver](const std::string&, const std::string& args, uint64_t) {
        for (const auto& r : ReadMessages(args)) deliver(r);
    };
    link.drop = std::move(drop);
    link.wait = [&engine](double seconds) { engine.RunFor(seconds, FrameLength(seconds)); };
    return link;
}

// Plays the fuzz input against the connection component `Photon` of the scene opened (its
// OnOperationResponse takes the answers, OnStatusChanged the dropped link): a screen's `play`.
template <class Photon>
void PlayOnFishLink(ScreenRun& screen, std::string_view input) {
    Platform::Handle<Photon> photon(screen.engine.FindObjectOfType<Photon>(true));
    Play(Parse(input), FishLink(
                           screen.engine,
                           [photon](const Platform::Realtime::OperationResponse& r) {
                               if (auto* p = photon.Get()) p->OnOperationResponse(r);
                           },
                           [photon] {
                               if (auto* p = photon.Get()) p->OnStatusChanged(Platform::Realtime::StatusCode::Disconnected);
                           }));
}

}  // namespace HostilePushes
