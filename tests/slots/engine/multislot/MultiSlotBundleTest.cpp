// The multi-slot bundles against a bundle server on loopback and a real bundle cache in a fresh
// folder: the lobby tile's cache check, bar and passes (1 and 3 of 4 missing, a failure and its
// retry, the bar reset between passes, a tap during a pass), and the screen loading the theme
// canvases one after another (a failing bundle and a bundle without a canvas skipped), choosing
// themes, and the scene component that swaps in a slot canvas.

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>

#include "core/TextNumberHelper.h"
#include "core/VerrinLocalization.h"
#include "../SlotFixture.h"
#include "core/appcore/AssetBundleManager.h"
#include "net/config/LoadedConfig.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleCache.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "slots/engine/DancingManager.h"
#include "slots/engine/DizuzadManager.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/OceanManager.h"
#include "slots/engine/multislot/MultiSlotAssetBundle.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/MultiSlotScene.h"
#include "slots/engine/multislot/SlotAssetBundleManager.h"
#include "support/ToldNotices.h"

namespace MultiSlotTest {
namespace {

// Reports its canvas hidden to the screen, as a theme's menu does (these themes never auto-spin).
class HiddenReport : public Platform::Component {
public:
    SlotGame Game = SlotGame::NONE;
    std::string TypeName() const override { return "HiddenReport"; }

protected:
    void OnDisable() override {
        if (auto* multi = dynamic_cast<MultiSlotManager*>(IMultiSlotScreen::Current())) multi->SetBtnChoseSlotState(Game, false);
    }
};

// A theme canvas as a theme's builder makes it, hidden: the theme's root with its hub.
template <class Root>
void RegisterTheme(const char* canvasName, SlotGame game) {
    MultiSlotManager::RegisterCanvas(canvasName, [canvasName, game](Platform::GameObject* parent) {
        auto* canvas = Platform::GameObject::Create(canvasName, parent, false);
        canvas->AddComponent<Platform::Canvas>();
        auto* slot = Platform::GameObject::Create("Theme", canvas);
        auto* root = slot->AddComponent<Root>();
        root->Hub = slot->AddComponent<typename Root::HubType>();
        canvas->AddComponent<HiddenReport>()->Game = game;
        return canvas;
    });
}

class MultiSlotBundleTest : public SlotTest::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        AssetBundleManager::Reset();
        folder = std::filesystem::temp_directory_path() / ("multislot-bundles-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        cache = std::make_unique<Platform::BundleCache>(engine, engine.Service<Platform::Http::HttpClient>(), folder);
        cache->Open();
        AssetBundleManager::SetBundleCache(cache.get());
        server.AddRoute("GET", "/download/bundle/*", [this](const Sandbox::SandboxRequest& r) {
            const std::string name = r.path.substr(r.path.rfind('/') + 1);
            {
                std::lock_guard lock(mutex);
                if (failing.count(name)) return Sandbox::SandboxAnswer::Text(404, "not found");
                if (silent.count(name)) {
                    Sandbox::SandboxAnswer none;
                    none.neverAnswer = true;
                    return none;
                }
            }
            Platform::BundleContents contents;
            contents.name = name;
            std::string canvas;
            for (const std::string& n : MultiSlotManager::CanvasNames())
                if (Lower(n) == name) canvas = n;
            contents.resources.push_back({canvas, name == notCanvas ? "picture" : MultiSlotManager::CanvasResourceType, ""});
            return Sandbox::SandboxAnswer::Text(200, Platform::BundleArchive::Encode(contents), "application/octet-stream");
        });
        ASSERT_TRUE(server.Start());
        auto config = std::make_shared<GameConfig>(*GameManager::GameConfig());
        config->DomainConfig->AssetBundleUrl = server.BaseUrl() + "/download/bundle/1.0.0/";
        config->GamesAvaiable = std::vector<GameAvaiableConfig>{{990, true}};
        LoadedConfig::Set(config);
        // Kingdom is not in the manifest: it is asked for with the all-zero version.
        GameManager::AssetBundleHash128 = std::map<std::string, Platform::Hash128>{
            {"dizuzadcanvas", Platform::Hash128::FromWords(0, 0, 0, 0xd1)},
            {"oceancanvas", Platform::Hash128::FromWords(0, 0, 0, 0xd2)},
            {"dancingcanvas", Platform::Hash128::FromWords(0, 0, 0, 0xd3)}};
        RegisterTheme<KingdomManager>("KingdomCanvas", SlotGame::KINGDOM);
        RegisterTheme<DizuzadManager>("DizuzadCanvas", SlotGame::DIZUZAD);
        RegisterTheme<OceanManager>("OceanCanvas", SlotGame::OCEAN);
        RegisterTheme<DancingManager>("DancingCanvas", SlotGame::DANCING);
    }
    void TearDown() override {
        SlotFixture::TearDown();
        AssetBundleManager::SetBundleCache(nullptr);
        AssetBundleManager::Reset();
        cache.reset();
        Platform::AssetBundle::UnloadAll(false);
        server.Stop();
        std::filesystem::remove_all(folder);
    }
    static std::string Lower(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    // Puts the canvases named into the cache (downloaded and unloaded again).
    void Cache(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const std::string url = MultiSlotManager::GameBundleUrl(name);
            bool done = false;
            auto* holder = Platform::GameObject::Create("Holder");
            holder->AddComponent<Platform::Canvas>()->StartCoroutine(
                AssetBundleManager::DownloadAssetBundle(url, MultiSlotManager::GameBundleHash(name), {}, [&] { done = true; }));
            ASSERT_TRUE(RunUntilReal([&] { return done; })) << name;
            AssetBundleManager::Unload(url, true);
            Platform::Destroy(holder);
        }
    }
    MultiSlotAssetBundle* Tile() {
        auto* go = Platform::GameObject::Create("Game_MultiSlot", nullptr, false);
        go->AddComponent<Platform::Button>();
        MultiSlotAssetBundle* tile = MultiSlotAssetBundle::AddTo(go);
        go->SetActive(true);
        Step();
        return tile;
    }
    static bool Shown(MultiSlotAssetBundle* b, const char* mark) {
        auto* go = b->GetGameObject()->Find(mark);
        return go && go->ActiveSelf();
    }
    void Tap(MultiSlotAssetBundle* b) { b->GetComponent<Platform::Button>()->OnClick().Invoke(); }
    void Fail(const std::string& name, bool on) {
        std::lock_guard lock(mutex);
        if (on) failing.insert(name);
        else failing.erase(name);
    }
    // The server takes the download of `name` and never answers it.
    void Silent(const std::string& name, bool on) {
        std::lock_guard lock(mutex);
        if (on) silent.insert(name);
        else silent.erase(name);
    }

    Sandbox::HttpSandbox server;
    std::filesystem::path folder;
    std::unique_ptr<Platform::BundleCache> cache;
    std::mutex mutex;
    std::set<std::string> failing;
    std::set<std::string> silent;
    std::string notCanvas;
};

TEST_F(MultiSlotBundleTest, OneOfFourMissingDownloadsOnlyItThenTheNextTapOpens) {
    Cache({"KingdomCanvas", "DizuzadCanvas", "OceanCanvas"});
    MultiSlotAssetBundle* tile = Tile();
    EXPECT_EQ(tile->AssetNumber(), 1);
    EXPECT_TRUE(Shown(tile, "Download"));
    EXPECT_EQ(tile->Bundles()[0].BundleUrl, server.BaseUrl() + "/download/bundle/1.0.0/Android/games/kingdomcanvas");
    EXPECT_EQ(tile->Bundles()[0].GameAssetHash, Platform::Hash128());
    Tap(tile);
    EXPECT_TRUE(tile->IsDownloading());
    EXPECT_TRUE(Shown(tile, "Downloading"));
    EXPECT_TRUE(Shown(tile, "Progress"));
    EXPECT_FALSE(Shown(tile, "Download"));
    tile->UpdateProgress(0.5f);
    EXPECT_FLOAT_EQ(tile->Progress(), 0.5f);
    ASSERT_TRUE(RunUntilReal([&] { return !tile->IsDownloading(); }));
    EXPECT_EQ(tile->AssetNumber(), 0);
    EXPECT_FALSE(Shown(tile, "Downloading"));
    EXPECT_FALSE(Shown(tile, "Progress"));
    // None of the four stays loaded in the lobby.
    for (const std::string& name : MultiSlotManager::CanvasNames())
        EXPECT_FALSE(AssetBundleManager::GetAssetBundle(MultiSlotManager::GameBundleUrl(name))) << name;
    gm->CurGame = EGame::TLMN;
    Tap(tile);
    EXPECT_EQ(gm->CurGame, EGame::None);
}

TEST_F(MultiSlotBundleTest, ThreeMissingShareTheBarAndATapDuringThePassStartsNothing) {
    Cache({"DancingCanvas"});
    MultiSlotAssetBundle* tile = Tile();
    EXPECT_EQ(tile->AssetNumber(), 3);
    Tap(tile);
    EXPECT_EQ(tile->MaxAssetNumber(), 3);
    tile->UpdateProgress(0.5f);
    EXPECT_NEAR(tile->Progress(), 0.5f / 3, 1e-6);
    // A tap during the pass looks at the cache again and starts nothing.
    Tap(tile);
    EXPECT_TRUE(tile->IsDownloading());
    EXPECT_EQ(tile->MaxAssetNumber(), 3);
    ASSERT_TRUE(RunUntilReal([&] { return tile->AssetNumber() <= 2; }));
    tile->UpdateProgress(0.5f);
    EXPECT_NEAR(tile->Progress(), 1.f / 3 + 0.5f / 3, 1e-6);
    ASSERT_TRUE(RunUntilReal([&] { return !tile->IsDownloading(); }));
    EXPECT_EQ(tile->AssetNumber(), 0);
    EXPECT_FALSE(Shown(tile, "Download"));
    EXPECT_FALSE(Shown(tile, "Progress"));
}

TEST_F(MultiSlotBundleTest, AFailedDownloadAllowsARetryWithTheBarFromZero) {
    Cache({"KingdomCanvas", "DancingCanvas"});
    Fail("oceancanvas", true);
    MultiSlotAssetBundle* tile = Tile();
    EXPECT_EQ(tile->AssetNumber(), 2);
    Tap(tile);
    ASSERT_TRUE(RunUntilReal([&] { return !tile->IsDownloading(); }));
    // Dizuzad came, Ocean failed: the tile says not downloaded and takes a new tap.
    EXPECT_TRUE(Shown(tile, "Download"));
    EXPECT_FALSE(Shown(tile, "Progress"));
    EXPECT_FLOAT_EQ(tile->Progress(), 0);
    Fail("oceancanvas", false);
    Tap(tile);
    EXPECT_TRUE(tile->IsDownloading());
    EXPECT_EQ(tile->MaxAssetNumber(), 1);
    tile->UpdateProgress(0.25f);
    EXPECT_FLOAT_EQ(tile->Progress(), 0.25f);  // the earlier pass's share is gone
    ASSERT_TRUE(RunUntilReal([&] { return !tile->IsDownloading(); }));
    EXPECT_EQ(tile->AssetNumber(), 0);
    EXPECT_FALSE(Shown(tile, "Download"));
}

TEST_F(MultiSlotBundleTest, ADownloadThatNeverAnswersIsToldAtItsDeadlineAndTheNextTapStartsAnew) {
    Cache({"KingdomCanvas", "DizuzadCanvas", "DancingCanvas"});
    Silent("oceancanvas", true);
    Platform::Testing::ToldNotices notices;
    MultiSlotAssetBundle* tile = Tile();
    Tap(tile);
    SettleReal(0.3);  // the request reaches the server, which says nothing
    RunFor(AssetBundleManager::StallSeconds - 0.5);
    EXPECT_TRUE(tile->IsDownloading());
    EXPECT_TRUE(notices.texts.empty());
    RunFor(1);
    // Told once; the bar is gone and the tile takes a tap again.
    EXPECT_EQ(notices.texts, std::vector<std::string>{VerrinLocalization::GetTranslationText("me12")});
    EXPECT_FALSE(tile->IsDownloading());
    EXPECT_TRUE(Shown(tile, "Download"));
    EXPECT_FALSE(Shown(tile, "Progress"));
    EXPECT_EQ(tile->AssetNumber(), 1);
    // The lost download was ended: the next tap asks the server again, which answers now.
    Silent("oceancanvas", false);
    Tap(tile);
    EXPECT_TRUE(tile->IsDownloading());
    ASSERT_TRUE(RunUntilReal([&] { return !tile->IsDownloading(); }));
    EXPECT_EQ(tile->AssetNumber(), 0);
    EXPECT_EQ(notices.texts.size(), 1u);
}

TEST_F(MultiSlotBundleTest, TheTileHidesItselfWhenTheGameIsNotOffered) {
    auto config = std::make_shared<GameConfig>(*GameManager::GameConfig());
    config->GamesAvaiable = std::vector<GameAvaiableConfig>{{990, false}};
    LoadedConfig::Set(config);
    EXPECT_FALSE(Tile()->GetGameObject()->ActiveSelf());
    config->GamesAvaiable = std::vector<GameAvaiableConfig>{{401, true}};
    EXPECT_FALSE(Tile()->GetGameObject()->ActiveSelf());
}

TEST_F(MultiSlotBundleTest, TheScreenLoadsTheCanvasesSkipsTheBadOnesAndSwitchesThemes) {
    using GT = MultiSlotManager::GameType;
    Fail("oceancanvas", true);
    notCanvas = "dancingcanvas";
    MultiSlotScene::Build();
    auto screen = MultiSlotManager::Instance();
    ASSERT_TRUE(screen.IsAlive());
    Step();
    EXPECT_TRUE(loading->ActiveSelf());  // the spinner covers the screen while the canvases load
    ASSERT_TRUE(RunUntilReal([&] { return !loading->ActiveSelf(); }, 20));
    ASSERT_TRUE(screen->Canvas(GT::Kingdom));
    ASSERT_TRUE(screen->Canvas(GT::Dizuzad));
    EXPECT_FALSE(screen->Canvas(GT::Ocean));    // its download failed
    EXPECT_FALSE(screen->Canvas(GT::Dancing));  // its bundle holds no canvas
    Platform::GameObject* dizuzad = screen->Canvas(GT::Dizuzad);
    EXPECT_FALSE(dizuzad->ActiveSelf());
    EXPECT_EQ(dizuzad->Parent(), screen->MainCamera.Get());
    EXPECT_EQ(dizuzad->Layer(), screen->MainCamera->Layer());
    EXPECT_EQ(dizuzad->GetComponent<Platform::Canvas>()->SortingLayerName(), "Slot");
    EXPECT_EQ(screen->BtnDizuzad->Status, ESlotState::NotPlay);
    EXPECT_EQ(screen->BtnDizuzad->BetText(), "");
    // The screen's balance shows until a theme with a balance of its own does.
    ASSERT_TRUE(screen->TextBalance);
    EXPECT_TRUE(screen->TextBalance->GetGameObject()->ActiveSelf());

    screen->OnChooseGame(GT::Dizuzad);
    Step();
    EXPECT_TRUE(dizuzad->ActiveSelf());
    EXPECT_FALSE(screen->TextBalance->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->Canvas(GT::Kingdom)->ActiveSelf());
    EXPECT_EQ(screen->BtnDizuzad->Status, ESlotState::Showing);
    EXPECT_EQ(screen->BtnKmx->Status, ESlotState::NotPlay);  // never shown: left alone
    ASSERT_TRUE(DizuzadManager::Instance().IsAlive());
    EXPECT_EQ(DizuzadManager::Instance()->MerchantId, 999);

    // Hiding Dizuzad (not auto-spinning) leaves its tile idle, showing the default bet.
    screen->OnChooseGame(GT::Kingdom);
    Step();
    EXPECT_FALSE(dizuzad->ActiveSelf());
    EXPECT_EQ(screen->BtnDizuzad->Status, ESlotState::Minimize);
    EXPECT_EQ(screen->BtnDizuzad->StatusFace(), ScriptButtonSlot::Face::Stop);
    EXPECT_EQ(screen->BtnDizuzad->BetText(), "100");
    EXPECT_EQ(screen->BtnKmx->Status, ESlotState::Showing);

    // A theme without a canvas changes nothing; the shown theme chosen again stays.
    screen->OnChooseGame(GT::Ocean);
    EXPECT_TRUE(screen->Canvas(GT::Kingdom)->ActiveSelf());
    EXPECT_EQ(screen->BtnOcean->Status, ESlotState::NotPlay);
    screen->OnChooseGame(GT::Kingdom);
    EXPECT_TRUE(screen->Canvas(GT::Kingdom)->ActiveSelf());
    EXPECT_EQ(screen->BtnKmx->Status, ESlotState::Showing);

    // The hub the screen took from Dizuzad's root is reset when the screen goes.
    DizuzadHub* hub = DizuzadManager::Instance()->Hub.Get();
    ASSERT_TRUE(RunUntil([&] { return hub->IsInit; }));
    Platform::Destroy(screen->GetGameObject());
    engine.ProcessDestroys();
    EXPECT_FALSE(hub->IsInit);
}

TEST_F(MultiSlotBundleTest, TheSceneComponentSwapsInTheGameCanvasOrKeepsItsOwn) {
    auto* normal = Platform::GameObject::Create("Canvas");
    normal->AddComponent<Platform::Canvas>();
    auto* root = Platform::GameObject::Create("Root");
    auto* cameraObject = Platform::GameObject::Create("Camera", root);
    cameraObject->SetLayer(8);
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    auto load = [&](const std::string& name) {
        auto* holder = Platform::GameObject::Create("Loader" + name, root, false);
        auto* loader = holder->AddComponent<SlotAssetBundleManager>();
        loader->AssetBundleName = name;
        loader->MainCamera = camera;
        holder->SetActive(true);
        return loader;
    };
    // A bundle without the canvas: the scene keeps its own.
    notCanvas = "dancingcanvas";
    SlotAssetBundleManager* bad = load("DancingCanvas");
    ASSERT_TRUE(RunUntilReal([&] { return AssetBundleManager::GetAssetBundle(bad->BundleUrl()) != nullptr; }));
    RunFor(0.1);
    EXPECT_FALSE(bad->GameCanvas());
    EXPECT_TRUE(normal->ActiveSelf());

    SlotAssetBundleManager* good = load("DizuzadCanvas");
    ASSERT_TRUE(RunUntilReal([&] { return good->GameCanvas() != nullptr; }));
    Platform::GameObject* canvas = good->GameCanvas();
    EXPECT_FALSE(normal->ActiveSelf());
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_EQ(canvas->Parent(), root);
    EXPECT_EQ(canvas->Layer(), 8);
    EXPECT_EQ(canvas->GetComponent<Platform::Canvas>()->SortingLayerName(), "Slot");
    EXPECT_EQ(canvas->GetComponent<Platform::Canvas>()->WorldCamera(), camera);
}

}  // namespace
}  // namespace MultiSlotTest
