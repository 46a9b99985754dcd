#pragma once
// An engine on a manual clock with the lobby scene registered, a configuration put in force
// without the network, a memory settings store and a memory credential store. LoadLobby loads the
// menu scene as the program does and runs the first frames, so the app core installs the overlay
// and brings the lobby up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AssetPaths.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/HeaderManager.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/LobbyScene.h"
#include "lobby/ListGameManager.h"
#include "lobby/MenuManager.h"
#include "lobby/QuickLinkLoader.h"
#include "lobby/QuickLinkManager.h"
#include "net/config/GameConfig.h"
#include "net/config/LoadedConfig.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/device/UrlOpener.h"
#include "support/EngineTest.h"
#include "support/TestTableHubs.h"

class LobbyFixture : public Platform::Testing::EngineTest {
protected:
    LobbyFixture() {
        GameManager::ResetStatics();
        Platform::Testing::RegisterTestTableHubs();
        VerrinLocalization::ResetTable();
        LobbyNeighbours::Clear();
        Platform::Settings::Shared().DeleteAll();
        Platform::CredentialStore::SetShared(&credentials);
        AssetPaths::SetRoot(PORTAL_SOURCE_DIR "/assets");
        opener = std::make_shared<Platform::RecordingUrlOpener>();
        Platform::Application::SetUrlOpener(opener);
        engine.Service<Platform::EventSystem>();
        LobbyScene::Register(engine.Service<Platform::SceneManager>());
    }

    ~LobbyFixture() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        GameManager::ResetStatics();
        VerrinLocalization::ResetTable();
        LobbyNeighbours::Clear();
        Platform::CredentialStore::SetShared(nullptr);
        Platform::Settings::Shared().DeleteAll();
    }

    // A configuration whose game list offers every tile of the lobby scene, without positions.
    static std::shared_ptr<GameConfig> EveryGame() {
        auto config = std::make_shared<GameConfig>();
        config->GamesAvaiable.emplace();
        for (const auto& t : LobbyScene::GameTiles()) config->GamesAvaiable->emplace_back(t.gameId, true);
        for (const auto& t : LobbyScene::MiniGameTiles()) config->GamesAvaiable->emplace_back(t.gameId, true);
        config->GamesPosition.emplace();
        return config;
    }

    // Puts `config` in force and loads the menu scene (the app core finds the configuration
    // already read, so it brings the lobby up at once).
    void LoadLobby(std::shared_ptr<GameConfig> config) {
        LoadedConfig::Set(std::move(config));
        GameManager::IsGetConfig = true;
        ASSERT_TRUE(engine.Service<Platform::SceneManager>().LoadScene(LobbyScene::SceneName));
        RunFor(0.1);
    }

    Platform::GameObject* Find(const std::string& path) const {
        Platform::GameObject* found = nullptr;
        for (auto& root : engine.Roots()) {
            if (root->IsDestroying()) continue;
            const std::string first = path.substr(0, path.find('/'));
            if (root->Name() != first) continue;
            found = path.size() == first.size() ? root.get() : root->Find(path.substr(first.size() + 1));
            if (found && !found->IsDestroying()) return found;
        }
        return nullptr;
    }
    bool Shown(const std::string& path) const {
        Platform::GameObject* go = Find(path);
        return go && go->ActiveInHierarchy();
    }

    Platform::Handle<GameManager> Core() const { return GameManager::Instance(); }

    // As a completed sign-in leaves things: the connector signed in, the account fetched (its
    // event), then the sign-in event.
    void SignIn(AccountModel account) {
        auto gm = Core();
        ASSERT_TRUE(gm);
        gm->Connector->IsLogin = true;
        gm->Connector->AuthenToken = "bearer-token";
        gm->AccountInfo = std::move(account);
        GameManager::OnGetAccountInfo.Raise();
        GameManager::OnLoginSuccess.Raise();
        Step();
    }

    Platform::MemoryCredentialStore credentials;
    std::shared_ptr<Platform::RecordingUrlOpener> opener;
};
