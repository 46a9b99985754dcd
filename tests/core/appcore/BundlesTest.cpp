// Bundles: the downloader's de-duplication and its answers, the manifest read at start-up (also
// when it is broken), and the lobby tile's badges and taps.
#include "AppCoreFixture.h"

#include "core/LoadingManager.h"
#include "core/appcore/GameAssetBundle.h"
#include "platform/engine/core/Log.h"

namespace {

using Platform::Hash128;

const std::string kDocument = R"({"Status":0,"Token":"t","DomainConfig":{}})";
const Hash128 kV1 = *Hash128::Parse("00000000000000000000000000000b01");

// A component to start routines on.
class Host : public Platform::Component {};

class Bundles : public AppCoreFixture {
protected:
    Host* host = Platform::GameObject::Create("Host")->AddComponent<Host>();

    struct Outcome {
        int ok = 0, fail = 0, updates = 0;
        bool Done() const { return ok + fail > 0; }
    };
    void Download(const std::string& url, Hash128 hash, Outcome& o) {
        host->StartCoroutine(AssetBundleManager::DownloadAssetBundle(
            url, hash, [&o](float) { ++o.updates; }, [&o] { ++o.ok; }, [&o] { ++o.fail; }));
    }

    // The lobby after a start-up that read `manifest`.
    GameManager* StartLobby(const std::string& manifest) {
        SetManifest(manifest);
        ServeConfig("/a", Sealed(kDocument));
        InstallDeployment({"/a"});
        GameManager* gm = StartMenu();
        EXPECT_TRUE(RunUntilLobby());
        Step();  // the tiles' first frame: their buttons are wired
        return gm;
    }
    GameAssetBundle* Tile(const char* name) {
        auto* go = engine.Find(std::string("/Canvas/Lobby/ListGame/") + name);
        return go ? go->GetComponent<GameAssetBundle>() : nullptr;
    }
    static bool Badge(GameAssetBundle* tile, const char* badge) {
        auto* go = tile->GetGameObject()->Find(badge);
        return go && go->ActiveSelf();
    }
    // "download", "downloading" or "ready", from the badges.
    static std::string Badges(GameAssetBundle* tile) {
        const bool d = Badge(tile, "Download"), ing = Badge(tile, "Downloading"), p = Badge(tile, "Progress");
        if (d && !ing && !p) return "download";
        if (!d && ing && p) return "downloading";
        if (!d && !ing && !p) return "ready";
        return "mixed";
    }
};

TEST_F(Bundles, WaitersOnOneDownloadShareOneRequestAndItsOutcome) {
    FailBundle("broken");
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {{"tlmn", true}, {"broken", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = GameBundleUrl(c.name);
        Outcome first, second;
        Download(url, kV1, first);
        Download(url, kV1, second);
        EXPECT_TRUE(AssetBundleManager::GetWWW(url));
        ASSERT_TRUE(RunUntilReal([&] { return first.Done() && second.Done(); }));
        EXPECT_EQ(first.ok, c.ok ? 1 : 0);
        EXPECT_EQ(second.ok, c.ok ? 1 : 0);
        EXPECT_EQ(first.fail, c.ok ? 0 : 1);
        EXPECT_EQ(second.fail, c.ok ? 0 : 1);
        EXPECT_GT(first.updates, 0);
        EXPECT_EQ(RequestsFor(std::string("/games/") + c.name), 1u);
        EXPECT_FALSE(AssetBundleManager::GetWWW(url));
        EXPECT_EQ(AssetBundleManager::GetAssetBundle(url) != nullptr, c.ok);
    }
}

TEST_F(Bundles, ALoadedAddressAnswersAtOnceAndAnEmptyOneNotAtAll) {
    const std::string url = GameBundleUrl("tlmn");
    Outcome first;
    Download(url, kV1, first);
    ASSERT_TRUE(RunUntilReal([&] { return first.Done(); }));
    ASSERT_EQ(first.ok, 1);

    Outcome again;
    Download(url, kV1, again);
    EXPECT_EQ(again.ok, 1);  // before any frame
    Step();
    EXPECT_EQ(RequestsFor("/games/tlmn"), 1u);

    Outcome none;
    Download("", kV1, none);
    RunFor(0.5);
    EXPECT_EQ(none.ok + none.fail + none.updates, 0);

    // Unload forgets the bundle; the next download loads it again from the cache, not the server.
    AssetBundleManager::Unload(url, true);
    EXPECT_FALSE(AssetBundleManager::GetAssetBundle(url));
    Outcome reload;
    Download(url, kV1, reload);
    ASSERT_TRUE(RunUntilReal([&] { return reload.Done(); }));
    EXPECT_EQ(reload.ok, 1);
    EXPECT_EQ(RequestsFor("/games/tlmn"), 1u);
    EXPECT_EQ(cache->ExpirationDelay(), 14 * 24 * 3600);
}

TEST_F(Bundles, TheManifestKeepsItsReadableEntries) {
    const std::string a = "0000000000000000000000000000000a", b = "00000000000000000000000000000b01";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
        bool fault;
    } cases[] = {
        {"object of hashes", R"({"common":")" + a + R"(","tlmn":")" + b + R"("})", {"common", "tlmn"}, false},
        {"empty object", "{}", {}, false},
        {"not JSON", "<html>404</html>", {}, true},
        {"an array", R"([")" + a + R"("])", {}, true},
        {"truncated", R"({"common":")" + a + R"(","tlmn":)", {"common"}, true},
        {"values that are not hashes",
         R"({"common":")" + a + R"(","n":5,"o":{"x":"y"},"short":"abc","tlmn":")" + b + R"("})", {"common", "tlmn"},
         true},
    };
    for (const Case& c : cases) {
        GameManager::AssetBundleHash128.reset();
        std::string problem;
        const size_t added = GameManager::ReadManifest(c.text, &problem);
        std::vector<std::string> names;
        for (auto& [name, hash] : *GameManager::AssetBundleHash128) names.push_back(name);
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(added, c.names.size()) << c.what;
        EXPECT_EQ(!problem.empty(), c.fault) << c.what << ": " << problem;
        EXPECT_EQ(problem.find("abc"), std::string::npos) << "no value is echoed";
    }
    // An entry already there is kept.
    GameManager::ReadManifest(R"({"tlmn":")" + a + R"("})");
    EXPECT_EQ(GameManager::AssetBundleHash128->at("tlmn"), *Hash128::Parse(b));
}

TEST_F(Bundles, ABrokenOrMissingManifestStillReachesTheLobby) {
    for (const char* manifest : {"{\"common\": 12, \"tlmn\": ", "<html>not here</html>"}) {
        SCOPED_TRACE(manifest);
        server.ClearRequests();
        GameManager::ResetStatics();
        Platform::LogCapture log;
        GameManager* gm = StartLobby(manifest);
        EXPECT_TRUE(log.Contains("is not a JSON object of hashes"));
        // Without a hash for "common" the shared bundle is asked for with the version 1, 1, 1, 1.
        const std::string common = server.BaseUrl() + "/download/bundle/1.0.0/Android/common";
        ASSERT_TRUE(RunUntilReal([&] { return AssetBundleManager::GetAssetBundle(common) != nullptr; }));
        EXPECT_TRUE(cache->IsVersionCached(common, Hash128::FromWords(1, 1, 1, 1)));
        // The manifest address changes once a day.
        auto requests = server.Requests();
        auto it = std::find_if(requests.begin(), requests.end(),
                               [](auto& r) { return r.path.ends_with("/Android/CRCOutput.json"); });
        ASSERT_NE(it, requests.end());
        const int day = std::stoi(it->QueryValue("t"));
        EXPECT_TRUE(day >= 1 && day <= 366);
        EXPECT_FALSE(it->HasHeader("Client-OSType"));  // the engine's own request, not the REST client's
        EXPECT_FALSE(Shown(gm->MessageCommander));
        for (auto& r : engine.Roots())
            if (r->Name() != "Host") Platform::Destroy(r.get());
        engine.ProcessDestroys();
        AssetBundleManager::Unload(common, false);
    }
}

TEST_F(Bundles, TheLoadingOverlayShowsWhileTheManifestIsAwaited) {
    HoldManifest();
    ServeConfig("/a", Sealed(kDocument));
    InstallDeployment({"/a"});
    GameManager* gm = StartMenu();
    ASSERT_TRUE(RunUntilReal([&] { return ManifestHeld(); }));
    Step();
    EXPECT_TRUE(gm->Loading && gm->Loading->ActiveSelf()) << "not a blank wait";
    ReleaseManifest();
    ASSERT_TRUE(RunUntilLobby());
    EXPECT_FALSE(gm->Loading->ActiveSelf());
}

TEST_F(Bundles, ASharedBundleThatFailsShowsApp008OverTheLobbyAndQuitsOnOk) {
    FailBundle("common");
    Platform::LogCapture log;
    GameManager* gm = StartLobby(R"({"common":"0000000000000000000000000000000a"})");
    ASSERT_TRUE(RunUntilReal([&] { return Shown(gm->MessageCommander); }));
    EXPECT_EQ(TextOf(gm->MessageCommander), Phrase("app008"));
    EXPECT_TRUE(gm->MenuManager->GetGameObject()->ActiveSelf());
    gm->MessageCommander->BtnOK->Press();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(Bundles, WithoutAUsableBundleCacheTheLobbyStillShowsAndTheSharedBundleFails) {
    AssetBundleManager::SetBundleCache(nullptr);
    Platform::LogCapture log;
    GameManager* gm = StartLobby(R"({"common":"0000000000000000000000000000000a"})");
    ASSERT_TRUE(RunUntilReal([&] { return Shown(gm->MessageCommander); }));
    EXPECT_TRUE(log.Contains("the bundle cache is not ready"));
    EXPECT_EQ(TextOf(gm->MessageCommander), Phrase("app008"));
    EXPECT_TRUE(gm->MenuManager->GetGameObject()->ActiveSelf());
}

TEST_F(Bundles, TilesShowTheirBadgesAndDownloadOnTap) {
    FailBundle("samloc");
    GameManager* gm = StartLobby(R"({"common":"0000000000000000000000000000000a","tlmn":"00000000000000000000000000000b01",
                                    "samloc":"00000000000000000000000000000b02"})");
    GameAssetBundle* tlmn = Tile("Game_TLMN");
    ASSERT_TRUE(tlmn);
    EXPECT_EQ(Badges(tlmn), "download");
    EXPECT_EQ(tlmn->Model().BundleUrl, GameBundleUrl("tlmn"));
    EXPECT_EQ(tlmn->Model().GameAssetHash, kV1);
    EXPECT_FALSE(tlmn->Model().IsCaching);

    // A second tile that names the same bundle.
    auto* twin = Platform::Instantiate(tlmn->GetGameObject(), tlmn->GetGameObject()->Parent())->GetComponent<GameAssetBundle>();
    twin->CheckIsCaching();
    Step();

    engine.Service<Platform::EventSystem>().ClickObject(tlmn->GetGameObject());
    EXPECT_EQ(Badges(tlmn), "downloading");
    EXPECT_TRUE(tlmn->IsDownloading());
    engine.Service<Platform::EventSystem>().ClickObject(twin->GetGameObject());
    EXPECT_TRUE(Shown(gm->MessageCommander));
    EXPECT_EQ(TextOf(gm->MessageCommander), Phrase("app005"));
    EXPECT_EQ(Badges(twin), "ready");
    gm->MessageCommander->Hide();
    // A tap while its own download runs does nothing.
    engine.Service<Platform::EventSystem>().ClickObject(tlmn->GetGameObject());
    EXPECT_FALSE(Shown(gm->MessageCommander));

    ASSERT_TRUE(RunUntilReal([&] { return !tlmn->IsDownloading(); }));
    EXPECT_EQ(Badges(tlmn), "ready");
    EXPECT_EQ(RequestsFor("/games/tlmn"), 1u);
    twin->CheckIsCaching();
    EXPECT_EQ(Badges(twin), "ready");
    EXPECT_TRUE(twin->Model().IsCaching);

    // A download that fails returns the tile to its badge with an empty bar, without a message.
    GameAssetBundle* samloc = Tile("Game_SamLoc");
    engine.Service<Platform::EventSystem>().ClickObject(samloc->GetGameObject());
    ASSERT_TRUE(RunUntilReal([&] { return !samloc->IsDownloading(); }));
    EXPECT_EQ(Badges(samloc), "download");
    EXPECT_EQ(samloc->GetGameObject()->Find("Progress/Image")->GetComponent<Platform::Image>()->FillAmount(), 0.f);
    EXPECT_FALSE(Shown(gm->MessageCommander));

    // A new version in the manifest is not in the cache: the badge comes back.
    (*GameManager::AssetBundleHash128)["tlmn"] = *Hash128::Parse("00000000000000000000000000000c01");
    tlmn->CheckIsCaching();
    EXPECT_EQ(Badges(tlmn), "download");
}

TEST_F(Bundles, ACachedTileLoadsBehindTheSpinnerThenOpensTheGame) {
    GameManager* gm = StartLobby(R"({"common":"0000000000000000000000000000000a","tlmn":"00000000000000000000000000000b01"})");
    GameAssetBundle* tlmn = Tile("Game_TLMN");
    engine.Service<Platform::EventSystem>().ClickObject(tlmn->GetGameObject());
    ASSERT_TRUE(RunUntilReal([&] { return !tlmn->IsDownloading(); }));
    ASSERT_EQ(Badges(tlmn), "ready");

    // Signed out, the lobby asks the player to sign in once the bundle is loaded.
    engine.Service<Platform::EventSystem>().ClickObject(tlmn->GetGameObject());
    EXPECT_TRUE(gm->Loading->ActiveSelf());
    ASSERT_TRUE(RunUntilReal([&] { return gm->Message->GetGameObject()->ActiveSelf(); }));
    EXPECT_FALSE(gm->Loading->ActiveSelf());
    EXPECT_EQ(gm->Message->Content->GetText(), Phrase("app003"));
    EXPECT_EQ(gm->CurGame, EGame::None);

    // Signed in, the game is chosen and its scene loaded behind the scene-change bar.
    gm->UserState = GameManager::EUserState::NotChooseGame;
    engine.Service<Platform::EventSystem>().ClickObject(tlmn->GetGameObject());
    ASSERT_TRUE(RunUntilReal([&] { return gm->CurGame == EGame::TLMN; }));
    EXPECT_EQ(gm->CurGameSceneName, "TLMNScene");
    EXPECT_TRUE(gm->LoadingScene->ActiveSelf());
}

TEST_F(Bundles, TilesWithoutABundleOrBeforeTheConfigurationOpenTheGameAtOnce) {
    InstallDeployment({});
    GameManager::IsGetConfig = true;  // a menu without a configuration fetch: no manifest yet
    GameManager* gm = StartMenu();
    Step();
    GameAssetBundle* tlmn = Tile("Game_TLMN");
    ASSERT_TRUE(tlmn);
    EXPECT_EQ(Badges(tlmn), "ready");  // badges unchanged without a manifest
    engine.Service<Platform::EventSystem>().ClickObject(tlmn->GetGameObject());
    EXPECT_EQ(gm->Message->Content->GetText(), Phrase("app003"));

    GameManager::AssetBundleHash128.emplace();
    gm->UserState = GameManager::EUserState::NotChooseGame;
    engine.Service<Platform::EventSystem>().ClickObject(Tile("Game_ComingSoon")->GetGameObject());
    EXPECT_EQ(gm->Message->Content->GetText(), Phrase("app002"));

    // A tile with an empty bundle name only warns.
    tlmn->AssetBundleName.clear();
    Platform::LogCapture log;
    tlmn->CheckIsCaching();
    EXPECT_TRUE(log.Contains("AssetName cannot be null"));
    EXPECT_EQ(Badges(tlmn), "ready");
}

}  // namespace
