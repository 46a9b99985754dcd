// The mini-game buttons against a bundle server on loopback and a real bundle cache in a fresh
// folder: the marks, one download per button, a failed download and its retry, loading the
// window under the launcher once, opening it again, and the lucky wheel's own second click.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "MiniGameHubFixture.h"
#include "core/appcore/AssetBundleManager.h"
#include "lobby/ListGameManager.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/core/Transform.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleCache.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"

namespace MiniGameTest {
namespace {

class MiniGameAssetBundleTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        AssetBundleManager::Reset();
        folder = std::filesystem::temp_directory_path() / ("minigame-bundles-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        cache = std::make_unique<Platform::BundleCache>(engine, engine.Service<Platform::Http::HttpClient>(), folder);
        cache->Open();
        AssetBundleManager::SetBundleCache(cache.get());
        server.AddRoute("GET", "/download/bundle/*", [this](const Sandbox::SandboxRequest& r) {
            const std::string name = r.path.substr(r.path.rfind('/') + 1);
            ++requests;
            if (failing) return Sandbox::SandboxAnswer::Text(404, "not found");
            Platform::BundleContents contents;
            contents.name = name;
            contents.resources.push_back({name, MiniGameAssetBundle::WindowResourceType, ""});
            return Sandbox::SandboxAnswer::Text(200, Platform::BundleArchive::Encode(contents), "application/octet-stream");
        });
        ASSERT_TRUE(server.Start());
        auto config = std::make_shared<GameConfig>(*GameManager::GameConfig());
        config->DomainConfig->AssetBundleUrl = server.BaseUrl() + "/download/bundle/1.0.0/";
        // The lobby grid keeps only the tiles of available games.
        config->GamesAvaiable = std::vector<GameAvaiableConfig>{{static_cast<int32_t>(EMiniGame::TaiXiu), true}};
        LoadedConfig::Set(config);
        GameManager::AssetBundleHash128 = std::map<std::string, Platform::Hash128>{
            {"taixiu", Platform::Hash128::FromWords(0, 0, 0, 0xc01)}, {"vqmm", Platform::Hash128::FromWords(0, 0, 0, 0xc02)}};
        gm->Connector->IsLogin = true;
        for (const char* name : {"taixiu", "vqmm"})
            MiniGameAssetBundle::RegisterWindow(name, [this, name](Platform::GameObject* parent) {
                ++windowsBuilt;
                auto* window = Platform::GameObject::Create(std::string("Window_") + name, parent, false);
                if (std::string(name) == "taixiu") window->AddComponent<FakeTaiXiu>()->journal = &journal;
                return window;
            });
        // The launcher's panel holds the buttons; the windows go under the launcher itself.
        Platform::GameObject* menu = Platform::GameObject::Create("PanelMenu", launcher->GetGameObject());
        launcher->PanelMenu = menu;
        button = Button(menu, "BtnTaiXiu", EMiniGame::TaiXiu);
        sibling = Platform::GameObject::Create("OtherWindow", launcher->GetGameObject());
    }
    void TearDown() override {
        MiniGameAssetBundle::UnregisterWindow("taixiu");
        MiniGameAssetBundle::UnregisterWindow("vqmm");
        MiniGameHubFixture::TearDown();
        AssetBundleManager::SetBundleCache(nullptr);
        AssetBundleManager::Reset();
        cache.reset();
        Platform::AssetBundle::UnloadAll(false);
        server.Stop();
        std::filesystem::remove_all(folder);
    }
    MiniGameAssetBundle* Button(Platform::GameObject* parent, const std::string& name, EMiniGame id) {
        auto* go = Platform::GameObject::Create(name, parent);
        go->AddComponent<Platform::Button>();
        MiniGameAssetBundle* b = MiniGameAssetBundle::AddTo(go, static_cast<int32_t>(id));
        launcher->ListMiniGame.emplace_back(b);
        Step();
        b->CheckIsCaching();
        return b;
    }
    static bool Shown(MiniGameAssetBundle* b, const char* mark) {
        auto* go = b->GetGameObject()->Find(mark);
        return go && go->ActiveSelf();
    }
    void Click(MiniGameAssetBundle* b) { b->GetComponent<Platform::Button>()->OnClick().Invoke(); }
    bool Downloaded(MiniGameAssetBundle* b) {
        return RunUntilReal([&] { return !b->IsDownloading(); }, 10);
    }

    Sandbox::HttpSandbox server;
    std::filesystem::path folder;
    std::unique_ptr<Platform::BundleCache> cache;
    std::atomic<int> requests{0};
    std::atomic<bool> failing{false};
    int windowsBuilt = 0;
    MiniGameAssetBundle* button = nullptr;
    Platform::GameObject* sibling = nullptr;
};

TEST_F(MiniGameAssetBundleTest, MarksFollowTheCache) {
    EXPECT_TRUE(button->IsUseAb);
    EXPECT_EQ(button->BundleUrl(), server.BaseUrl() + "/download/bundle/1.0.0/Android/minigames/taixiu");
    EXPECT_TRUE(Shown(button, "Download"));
    EXPECT_FALSE(Shown(button, "Downloading"));
    EXPECT_FALSE(Shown(button, "Progress"));
    // A game without a bundle (an id no bundle serves) has no marks; a game the configuration
    // disables is hidden.
    MiniGameAssetBundle* poker = Button(launcher->PanelMenu.Get(), "BtnUnbundled", static_cast<EMiniGame>(999));
    EXPECT_FALSE(poker->IsUseAb);
    poker->ShowGameDisable();
    EXPECT_FALSE(poker->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(poker->IsDisabled());
    // Without a manifest the marks stay as they are.
    GameManager::AssetBundleHash128.reset();
    button->ShowDownloadDone();
    button->CheckIsCaching();
    EXPECT_FALSE(Shown(button, "Download"));
}

TEST_F(MiniGameAssetBundleTest, SignedOutAClickDoesNothing) {
    gm->Connector->IsLogin = false;
    Click(button);
    RunFor(0.2);
    EXPECT_FALSE(button->IsDownloading());
    EXPECT_EQ(requests.load(), 0);
    EXPECT_TRUE(Shown(button, "Download"));
}

TEST_F(MiniGameAssetBundleTest, TheFirstClickDownloadsOnceAndOpensNothingTheNextOpensTheWindowOnce) {
    // The lobby's tile of the same game hears of the finished download.
    auto* gridObject = Platform::GameObject::Create("Grid", nullptr, false);
    auto* grid = gridObject->AddComponent<ListGameManager>();
    MiniGameAssetBundle* tile = Button(gridObject, "Mini_TaiXiu", EMiniGame::TaiXiu);
    grid->ListMiniGame.emplace_back(tile);
    gridObject->SetActive(true);
    tile->CheckIsCaching();
    ASSERT_TRUE(Shown(tile, "Download"));

    Click(button);
    Click(button);  // while downloading: the marks again, no second download
    EXPECT_TRUE(Shown(button, "Downloading"));
    EXPECT_TRUE(Shown(button, "Progress"));
    ASSERT_TRUE(Downloaded(button));
    EXPECT_EQ(requests.load(), 1);
    EXPECT_FALSE(Shown(button, "Downloading"));
    EXPECT_FALSE(Shown(button, "Download"));
    EXPECT_FALSE(Shown(tile, "Download"));
    EXPECT_EQ(windowsBuilt, 0);
    EXPECT_EQ(launcher->GetMiniGame(EMiniGame::TaiXiu), nullptr);

    // Cached: one load, the window under the launcher, registered, in front, the hub connected.
    launcher->PanelMenu->SetActive(true);
    Click(button);
    ASSERT_TRUE(RunUntilReal([&] { return button->Window() != nullptr; }, 5));
    Platform::GameObject* window = launcher->GetMiniGame(EMiniGame::TaiXiu);
    ASSERT_EQ(window, button->Window());
    EXPECT_EQ(window->Parent(), launcher->GetGameObject());
    EXPECT_EQ(window->GetTransform()->LocalScale().x, 1.f);
    EXPECT_EQ(window->GetTransform()->LocalPosition().x, 0.f);
    EXPECT_TRUE(window->ActiveSelf());
    // Above the other windows; the launcher's menu panel comes in front of it.
    EXPECT_GT(window->SiblingIndex(), sibling->SiblingIndex());
    EXPECT_EQ(launcher->PanelMenu->SiblingIndex(), int(launcher->GetGameObject()->ChildCount()) - 1);
    EXPECT_FALSE(launcher->PanelMenu->ActiveSelf());  // the launcher closes
    ASSERT_TRUE(RunUntil([&] { return hub->IsInit; }, 2));
    Step();
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRooms(1,1)"}));
    EXPECT_EQ(requests.load(), 1);

    // Open already: nothing, no enter call. The grid's tile finds the same window.
    peer->ClearMessages();
    Click(button);
    Click(tile);
    RunFor(0.2);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(windowsBuilt, 1);
    // Hidden, then clicked: the same window again with its enter call.
    window->SetActive(false);
    Click(tile);
    RunFor(0.2);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRooms(1,1)"}));
    EXPECT_EQ(windowsBuilt, 1);
}

TEST_F(MiniGameAssetBundleTest, AFailedDownloadReturnsToNotDownloadedAndMayBeRetried) {
    failing = true;
    Click(button);
    ASSERT_TRUE(Downloaded(button));
    EXPECT_TRUE(Shown(button, "Download"));
    EXPECT_FALSE(Shown(button, "Downloading"));
    failing = false;
    Click(button);
    ASSERT_TRUE(Downloaded(button));
    EXPECT_EQ(requests.load(), 2);
    EXPECT_FALSE(Shown(button, "Download"));
    EXPECT_EQ(windowsBuilt, 0);
}

TEST_F(MiniGameAssetBundleTest, TheLuckyWheelOpensItselfASecondAfterItsDownload) {
    MiniGameAssetBundle* wheel = Button(launcher->PanelMenu.Get(), "BtnVQMM", EMiniGame::VQMM);
    wheel->IsUseAb = true;
    wheel->GameName = "vqmm";
    wheel->CheckIsCaching();
    Click(wheel);
    ASSERT_TRUE(Downloaded(wheel));
    EXPECT_EQ(launcher->GetMiniGame(EMiniGame::VQMM), nullptr);
    RunFor(0.9);
    EXPECT_EQ(launcher->GetMiniGame(EMiniGame::VQMM), nullptr);
    RunFor(0.2);  // the second is up: the wheel loads itself from the cache
    ASSERT_TRUE(RunUntilReal([&] { return launcher->GetMiniGame(EMiniGame::VQMM) != nullptr; }, 5));
    EXPECT_TRUE(launcher->GetMiniGame(EMiniGame::VQMM)->ActiveSelf());
    // Its own load from the cache reports success too: the click a second later finds it open.
    RunFor(1.2);
    EXPECT_EQ(windowsBuilt, 1);
}

TEST_F(MiniGameAssetBundleTest, ABundleWithoutItsWindowOpensNothing) {
    MiniGameAssetBundle::UnregisterWindow("taixiu");
    Click(button);
    ASSERT_TRUE(Downloaded(button));
    Click(button);
    RunFor(0.3);
    SettleReal(0.3);
    EXPECT_EQ(launcher->GetMiniGame(EMiniGame::TaiXiu), nullptr);
    EXPECT_FALSE(hub->IsInit);
}

}  // namespace
}  // namespace MiniGameTest
