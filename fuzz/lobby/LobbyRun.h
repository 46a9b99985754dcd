#pragma once
// The lobby scene of the lobby and account targets: built as the program loads it (its phrase
// table, overlay and app core included), the account screens' forms installed, REST on the
// loopback server and the hubs on the in-memory peer, a player signed in. Links a player may tap
// open a recording opener, never a browser; credentials go to a store in memory.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "account/LoginForms.h"
#include "account/ProfileForms.h"
#include "fuzz/support/ScreenRun.h"
#include "lobby/LobbyScene.h"
#include "net/config/GameConfig.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/UrlOpener.h"
#include "platform/engine/ui/EventSystem.h"

namespace HostilePushes {

class LobbyRun {
public:
    explicit LobbyRun(ScreenRun& screen) {
        Platform::CredentialStore::SetShared(&credentials_);
        Platform::Application::SetUrlOpener(std::make_shared<Platform::RecordingUrlOpener>());
        screen.engine.Service<Platform::EventSystem>();
        auto config = screen.Rest()->Config();
        // Every tile of the lobby offered.
        config->GamesAvaiable.emplace();
        for (const auto& t : LobbyScene::GameTiles()) config->GamesAvaiable->emplace_back(t.gameId, true);
        for (const auto& t : LobbyScene::MiniGameTiles()) config->GamesAvaiable->emplace_back(t.gameId, true);
        config->GamesPosition.emplace();
        screen.StartAppCore(
            config,
            [] {
                LoginForms::Install();
                ProfileForms::Install();
            },
            [] { LobbyScene::Build(); });
        screen.Frames(0.1);
        // The header's gold and coin.
        screen.checks.balanceLabels = {"TxtNumberSao", "TxtNumberXu"};
    }
    ~LobbyRun() { Platform::CredentialStore::SetShared(nullptr); }
    LobbyRun(const LobbyRun&) = delete;
    LobbyRun& operator=(const LobbyRun&) = delete;

private:
    Platform::MemoryCredentialStore credentials_;
};

// One input against the lobby's screens; `run` points at the input's screen run meanwhile (the
// screens' open steps use it).
inline void PlayInLobby(const std::vector<Screen>& screens, ScreenRun*& run, const uint8_t* data, size_t size) {
    {
        ScreenRun screen;
        run = &screen;
        LobbyRun lobby(screen);
        screen.Play(screens, data, size);
        run = nullptr;
    }
    ScreenRun::StopAppCore();
}

}  // namespace HostilePushes
