#pragma once
// An engine on a manual clock with what the app core runs on: the scene registry with the menu
// scene, the HTTP client, a bundle cache in a fresh folder, the shipped phrase tables, a memory
// settings store, a recording address opener, and a sandbox HTTP server on a loopback port that
// serves configuration bodies and the bundle server's files as each test scripts them.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/AssetPaths.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IMenuManager.h"
#include "core/appcore/menu/CoreMenuScene.h"
#include "net/config/Deployment.h"
#include "net/config/LoadedConfig.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleCache.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/core/AppInfo.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/device/UrlOpener.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/ConfigEndpoint.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"
#include "support/SandboxSeen.h"
#include "support/TestTableHubs.h"

class AppCoreFixture : public Platform::Testing::EngineTest {
protected:
    // The test's own configuration key.
    static constexpr const char* kKey = "3q2+7wABAgMEBQYHCAkKCwwNDg8QERITFBUWFxgZGhs=";

    AppCoreFixture() {
        GameManager::ResetStatics();
        Platform::Testing::RegisterTestTableHubs();
        AssetBundleManager::Reset();
        Platform::AssetBundle::UnloadAll(false);
        VerrinLocalization::ResetTable();
        Platform::Settings::Shared().DeleteAll();
        Platform::AppInfo::Set({});
        AssetPaths::SetRoot(PORTAL_SOURCE_DIR "/assets");
        opener = std::make_shared<Platform::RecordingUrlOpener>();
        Platform::Application::SetUrlOpener(opener);

        auto salt = Platform::Crypto::SecureRandom::Bytes(6);
        folder = std::filesystem::temp_directory_path() /
                 ("appcore-" + std::to_string(::getpid()) + "-" + std::to_string(salt[0] * 65536 + salt[1] * 256 + salt[2]));
        cache = std::make_unique<Platform::BundleCache>(engine, engine.Service<Platform::Http::HttpClient>(), folder);
        cache->Open();
        AssetBundleManager::SetBundleCache(cache.get());
        engine.Service<Platform::EventSystem>();
        CoreMenuScene::Register(engine.Service<Platform::SceneManager>());

        server.AddRoute("GET", "/download/bundle/*", [this](const Sandbox::SandboxRequest& r) { return Bundles(r); });
        EXPECT_TRUE(server.Start());
    }

    ~AppCoreFixture() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        AssetBundleManager::SetBundleCache(nullptr);
        AssetBundleManager::Reset();
        cache.reset();
        Platform::AssetBundle::UnloadAll(false);
        GameManager::ResetStatics();
        Deployment::Reset();
        VerrinLocalization::ResetTable();
        server.Stop();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // The deployment: every service on the sandbox; configuration addresses as given (relative
    // ones are below the sandbox).
    void InstallDeployment(std::vector<std::string> configBases) {
        Deployment d;
        DeploymentBaseAddresses::PortalJsonFields(d.BaseAddresses,
                                                  [this](const char*, std::string& address) { address = server.BaseUrl(); });
        for (auto& base : configBases) d.ConfigBaseAddresses.push_back(base.starts_with("http") ? base : server.BaseUrl() + base);
        d.ConfigKey = kKey;
        Deployment::Install(std::move(d));
    }

    // A configuration body sealed with the test key (`key` for another one).
    static std::string Sealed(const std::string& document, const std::string& key = kKey) {
        return Sandbox::ConfigEndpoint::Encrypt(document, *Platform::Crypto::Base64Decode(key),
                                                Platform::Crypto::SecureRandom::Bytes(16));
    }

    // Serves `body` as the configuration of the address `base` (below the sandbox).
    void ServeConfig(const std::string& base, std::string body, int status = 200) {
        server.AddRoute("GET", base + "/api/config/get",
                        [body, status](const Sandbox::SandboxRequest&) { return Sandbox::SandboxAnswer::Text(status, body); });
    }

    // Configuration requests the sandbox received, by path.
    std::vector<std::string> ConfigRequests() const {
        std::vector<std::string> paths;
        for (auto& r : server.Requests())
            if (r.path.ends_with("/api/config/get")) paths.push_back(r.path);
        return paths;
    }
    size_t RequestsFor(const std::string& pathPart) const {
        size_t n = 0;
        for (auto& r : server.Requests()) n += r.path.find(pathPart) != std::string::npos;
        return n;
    }

    // The bundle server: the manifest text, bundles that fail (404) and bundles that are served.
    void SetManifest(std::string text) {
        std::lock_guard lock(mutex_);
        manifest_ = std::move(text);
    }
    // The manifest's answer waits until ReleaseManifest.
    void HoldManifest() {
        std::lock_guard lock(mutex_);
        holdManifest_ = true;
    }
    bool ManifestHeld() {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(manifestRelease_);
    }
    void ReleaseManifest() {
        std::function<void()> release;
        {
            std::lock_guard lock(mutex_);
            holdManifest_ = false;
            release = std::exchange(manifestRelease_, nullptr);
        }
        if (release) release();
    }
    void FailBundle(const std::string& name) {
        std::lock_guard lock(mutex_);
        failing_.push_back(name);
    }
    // The address of a game bundle as the tiles build it.
    std::string GameBundleUrl(const std::string& name) const {
        return server.BaseUrl() + "/download/bundle/1.0.0/Android/games/" + name;
    }

    // Builds the menu scene and runs its first frame; the kept app core.
    GameManager* StartMenu() {
        engine.Service<Platform::SceneManager>().LoadScene(CoreMenuScene::SceneName);
        Step();
        return GameManager::Instance().Get();
    }
    bool RunUntilLobby() {
        return RunUntilReal([] {
            auto gm = GameManager::Instance();
            return gm && gm->MenuManager && gm->MenuManager->GetGameObject()->ActiveSelf();
        });
    }
    bool Shown(const Platform::Handle<MessageConfirm>& dialog) const {
        return dialog && dialog->GetGameObject()->ActiveSelf();
    }
    std::string TextOf(const Platform::Handle<MessageConfirm>& dialog) const {
        return dialog && dialog->TxtMessage ? dialog->TxtMessage->GetText() : std::string();
    }
    static std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

    std::string WhatWasSeen() const override { return Platform::Testing::RequestsSeen(server); }
    Sandbox::HttpSandbox server;
    std::shared_ptr<Platform::RecordingUrlOpener> opener;
    std::filesystem::path folder;
    std::unique_ptr<Platform::BundleCache> cache;

private:
    Sandbox::SandboxAnswer Bundles(const Sandbox::SandboxRequest& r) {
        std::lock_guard lock(mutex_);
        const std::string name = r.path.substr(r.path.rfind('/') + 1);
        if (name == "CRCOutput.json") {
            auto answer = Sandbox::SandboxAnswer::Text(200, manifest_, "application/json");
            if (holdManifest_)
                answer.hold = [this](std::function<void()> release) {
                    std::lock_guard lock(mutex_);
                    manifestRelease_ = std::move(release);
                };
            return answer;
        }
        for (auto& f : failing_)
            if (f == name) return Sandbox::SandboxAnswer::Text(404, "not found");
        Platform::BundleContents contents;
        contents.name = name;
        return Sandbox::SandboxAnswer::Text(200, Platform::BundleArchive::Encode(contents), "application/octet-stream");
    }

    std::mutex mutex_;
    std::string manifest_ = "{}";
    bool holdManifest_ = false;
    std::function<void()> manifestRelease_;
    std::vector<std::string> failing_;
};
