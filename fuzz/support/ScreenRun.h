#pragma once
// One screen of the game families under a hostile hub server: an engine on a manual clock, the
// network replaced by the in-memory hub peer, the app core on its object with a signed-in player,
// and the script of the fuzz input played against the screen (HostilePushes.h); where the screen
// talks REST too, the loopback REST server answers (RestAnswers.h). Once the script has played,
// what the screen shows is checked (ShownChecks.h). Everything is built afresh for each input and
// torn down after it, so that one input never depends on another.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/FlashMessageManager.h"
#include "core/VerrinLocalization.h"
#include "core/VerrinLocalizedText.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/TableHubRegistry.h"
#include "fuzz/support/HostilePushes.h"
#include "fuzz/support/RestAnswers.h"
#include "fuzz/support/ShownChecks.h"
#include "lobby/LobbyNeighbours.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Settings.h"
#include "platform/look/Layouts.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/signalr/HubProtocol.h"
#include "tests/support/FakeHubPeerCore.h"

namespace HostilePushes {

// A screen a family's target can open: `open` builds it (the hub connects on its own), `enter`
// takes the "&" records where the screen has an entry step of its own; elsewhere a text record
// presses the button of that name.
class ScreenRun;
struct Screen {
    Screen(std::string name, std::function<void()> open, std::function<void(const Json&)> enter = {},
           std::function<void(ScreenRun&, std::string_view)> play = {})
        : name(std::move(name)), open(std::move(open)), enter(std::move(enter)), play(std::move(play)) {}
    std::string name;
    std::function<void()> open;
    std::function<void(const Json& record)> enter;
    // Plays the input itself where the screen talks over a link of its own (the fish games).
    std::function<void(ScreenRun& run, std::string_view input)> play;
};

// The screen the script names on its first line, else the one the first byte picks.
inline size_t PickScreen(const std::vector<Screen>& screens, std::string_view input) {
    const std::string named = ScreenName(input);
    for (size_t i = 0; i < screens.size(); ++i)
        if (!named.empty() && screens[i].name == named) return i;
    return input.empty() ? 0 : static_cast<uint8_t>(input[0]) % screens.size();
}

// A configuration whose every hub address points at the in-memory peer, the REST addresses
// left absent (no request leaves the process).
inline std::shared_ptr<GameConfig> HubsOnlyConfig() {
    Json members = {{"type", 1}};
    for (const auto& m : DomainConfig::Members())
        if (std::string_view(m.name).find("Hub") != std::string_view::npos)
            members[std::string(m.name)] = "http://hub.test/" + std::string(m.name);
    auto config = std::make_shared<GameConfig>();
    config->DomainConfig = Platform::Json::Read<DomainConfig>(members.dump()).value_or(DomainConfig(DomainType::PUBLIC));
    return config;
}

class ScreenRun {
public:
    ScreenRun() : engine(std::make_unique<Platform::ManualClock>()) {
        Platform::Random::Seed(12345);
        Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
        // A field's caption from a layout shows its phrase, as the program has it.
        Platform::Layouts::SetPhraseShower(engine, [](Platform::GameObject* caption, const std::string& phrase) {
            auto* shown = caption->GetComponent<VerrinLocalizedText>();
            if (!shown) shown = caption->AddComponent<VerrinLocalizedText>();
            shown->SetPhraseName(phrase);
        });
    }
    ~ScreenRun() {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        Platform::Testing::FakeHubPeer::Uninstall();
    }

    // The app core as the program has it once a player signed in; `install` registers what the
    // program registers before the app core starts (hub classes, scenes); `scene` builds a scene
    // that brings its own app core (the lobby) in place of the bare one.
    GameManager* StartAppCore(const std::shared_ptr<GameConfig>& config, const std::function<void()>& install = {},
                              const std::function<void()>& scene = {}) {
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;  // no configuration fetch
        VerrinLocalization::ResetTable();
        UseShippedPhrases();
        LobbyNeighbours::Clear();
        TableHubRegistry::Clear();
        Platform::Settings::Shared().DeleteAll();  // no guide shown or choice kept from an earlier input
        LoadedConfig::Set(config);
        if (install) install();
        if (scene) {
            scene();
            engine.Step();
            gm = GameManager::Instance().Get();
            if (!gm) {
                std::fprintf(stderr, "fuzz set-up: the scene brought no app core\n");
                std::abort();
            }
        } else {
            gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
            engine.Step();
        }
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 2'500'000;
        gm->AccountInfo->CoinBalance = 50'000;
        gm->CurrencyId = 1;
        checks.balances = {2'500'000, 50'000};
        if (!scene) {
            loading = Platform::GameObject::Create("Loading");
            loading->SetActive(false);
            gm->Loading = loading;
        }
        return gm;
    }
    // The connector signed in, the account fetched (its event), then the sign-in event, as a
    // completed sign-in leaves them.
    void SignIn() {
        gm->Connector->IsLogin = true;
        gm->Connector->AuthenToken = "bearer-token";
        GameManager::OnGetAccountInfo.Raise();
        GameManager::OnLoginSuccess.Raise();
        engine.Step();
    }
    // The app-wide toast, where no scene brings one.
    void AddToast() {
        auto* holder = Platform::GameObject::Create("Toast");
        auto* toast = holder->AddComponent<FlashMessageManager>();
        toast->Content = Platform::GameObject::Create("Text", holder)->AddComponent<Platform::Text>();
        holder->SetActive(false);
        gm->Message = toast;
    }
    // Presses the shown, usable button named `record` (a text): a player's tap, for the screens
    // without an entry step of their own.
    void Press(const Json& record) {
        if (!record.is_string()) return;
        const std::string& name = record.get_ref<const std::string&>();
        for (auto& root : engine.Roots()) {
            if (root->IsDestroying() || !root->ActiveInHierarchy()) continue;
            for (Platform::Button* button : root->GetComponentsInChildren<Platform::Button>())
                if (button->GetGameObject()->Name() == name && button->IsActiveAndEnabled() && button->Interactable())
                    return button->Press();
        }
    }
    // What StartAppCore set that lives past the engine.
    static void StopAppCore() {
        GameManager::ResetStatics();
        TableHubRegistry::Clear();
        LobbyNeighbours::Clear();
        VerrinLocalization::ResetTable();
        LoadedConfig::Reset();
    }

    // The loopback REST server of the process (started on first use), its answers forgotten: the
    // screens of this input talk to it. Call before StartAppCore, with Rest()->Config().
    RestAnswers* Rest() {
        static RestAnswers server;
        server.Forget();
        rest = &server;
        return rest;
    }

    // Opens the screen the script names (else the one the first byte picks), lets it connect,
    // plays the script and checks what the screen shows.
    void Play(const std::vector<Screen>& screens, const uint8_t* data, size_t size) {
        if (screens.empty() || size == 0) return;
        const std::string_view input(reinterpret_cast<const char*>(data), size);
        const Screen& screen = screens[PickScreen(screens, input)];
        // The REST answers the script opens with are the server's from the start: the screen's
        // first requests get them.
        if (rest)
            for (const Step& step : Parse(input).steps) {
                if (step.kind != Step::Kind::Answer || step.name.empty() || step.name[0] != '/') break;
                rest->Answer(step.name, Write(step.value));
            }
        Open(screen);
        PlayScript(screen, input);
    }
    // The screen built and connected: a second of frames.
    void Open(const Screen& screen) {
        screen.open();
        Frames(1.0, 1.0 / 60);
        // From now on a key without a phrase is reported (ShownChecks notes it).
        VerrinLocalization::IsLoadedText = true;
    }
    // The script of `input` against the screen opened, then the shown-text rules.
    void PlayScript(const Screen& screen, std::string_view input) {
        RunScript(screen, input);
        Check(input);
    }
    void RunScript(const Screen& screen, std::string_view input) {
        if (screen.play) {
            screen.play(*this, input);
        } else {
            HostilePushes::Play(Parse(input), HubLink(screen.enter ? screen.enter : [this](const Json& r) { Press(r); }));
        }
    }

    // The shown-text rules, with the balances the app core holds now among those allowed.
    void Check(std::string_view input) {
        if (gm && gm->AccountInfo) {
            checks.balances.insert(gm->AccountInfo->GoldBalance);
            checks.balances.insert(gm->AccountInfo->CoinBalance);
        }
        checks.Check(engine, input);
    }

    // Frames for `seconds` of the manual clock (of FrameLength unless given), each one's REST
    // requests answered before the next.
    void Frames(double seconds, double dt = 0) {
        if (dt <= 0) dt = FrameLength(seconds);
        if (!rest) return engine.RunFor(seconds, dt);
        engine.RunUntil(
            [this] {
                RestAnswers::Settle(engine);
                return false;
            },
            seconds, dt);
    }

    // The hub peer as the script's link.
    Link HubLink(std::function<void(const Json&)> enter) {
        Link link;
        link.push = [this](const std::string& target, const std::string& args, uint64_t socket) {
            if (peer->sockets.empty()) return;
            auto& s = *peer->sockets[peer->sockets.size() - 1 - socket % peer->sockets.size()];
            s.SendText(R"({"type":1,"target":)" + Json(target).dump(-1, ' ', false, Json::error_handler_t::replace) + R"(,"arguments":)" + args + "}" +
                       Platform::SignalR::HubProtocol::RecordSeparator);
        };
        link.answer = [this](const std::string& method, const Json& result, const std::string& text) {
            if (rest && !method.empty() && method[0] == '/') return rest->Answer(method, text);
            peer->results[method] = result;
            for (auto& m : peer->messages) {
                if (m.target != method || !m.invocationId || !answered.insert(*m.invocationId).second) continue;
                if (m.socket >= peer->sockets.size()) continue;
                peer->sockets[m.socket]->SendText(R"({"type":3,"invocationId":)" + Json(*m.invocationId).dump() +
                                                  R"(,"result":)" + text + "}" +
                                                  Platform::SignalR::HubProtocol::RecordSeparator);
            }
        };
        link.enter = std::move(enter);
        link.drop = [this] {
            if (!peer->sockets.empty()) peer->LastSocket().Drop();
        };
        link.wait = [this](double seconds) { Frames(seconds); };
        return link;
    }

    Platform::Engine engine;
    std::shared_ptr<Platform::Testing::FakeHubPeer> peer = Platform::Testing::FakeHubPeer::Install();
    std::set<std::string> answered;
    ShownChecks checks;
    RestAnswers* rest = nullptr;
    GameManager* gm = nullptr;
    Platform::GameObject* loading = nullptr;
};

}  // namespace HostilePushes
