// Start-up's configuration fetch against scripted answers: the order of the addresses, what counts
// as a configuration, the stored copy, the status table and the bundle address's version folder.
#include "AppCoreFixture.h"

#include "platform/engine/core/Log.h"

namespace {

const std::string kDocument = R"({"Status":0,"Token":"t","ServerMessage":"","InReview":0,"DomainConfig":{}})";

std::string WithStatus(int status, const std::string& extra = "") {
    return R"({"Status":)" + std::to_string(status) +
           R"(,"ServerMessage":"Please update","UpdateURL":"https://store.test/portal")" + extra + "}";
}

class ConfigFetch : public AppCoreFixture {
protected:
    ConfigFetch() {
        SetManifest(R"({"common":"0000000000000000000000000000000a"})");
    }
    // Starts the menu and runs until the lobby shows or the OK dialog does.
    GameManager* StartAndSettle() {
        GameManager* gm = StartMenu();
        EXPECT_TRUE(RunUntilReal([gm] {
            return (gm->MenuManager && gm->MenuManager->GetGameObject()->ActiveSelf()) ||
                   (gm->MessageCommander && gm->MessageCommander->GetGameObject()->ActiveSelf());
        }));
        return gm;
    }
    std::string Stored() const { return Platform::Settings::Shared().GetString(GameManager::StoredConfigKey); }
};

TEST_F(ConfigFetch, TriesTheAddressesInOrderAndStopsAtTheFirstConfiguration) {
    const std::string good = Sealed(kDocument);
    ServeConfig("/a", "");                               // empty body: the next address
    ServeConfig("/b", "<html>Service unavailable</html>", 503);  // not a sealed configuration
    ServeConfig("/c", Sealed(kDocument, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="));  // another key
    ServeConfig("/d", good);
    ServeConfig("/e", good);
    InstallDeployment({"/a", "/b", "/c", "/d", "/e"});
    Platform::LogCapture log;

    GameManager* gm = StartAndSettle();
    EXPECT_TRUE(gm->MenuManager->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ConfigRequests(), (std::vector<std::string>{"/a/api/config/get", "/b/api/config/get",
                                                          "/c/api/config/get", "/d/api/config/get"}));
    EXPECT_EQ(Stored(), good);
    EXPECT_TRUE(GameManager::IsGetConfig);
    ASSERT_TRUE(GameManager::GameConfig());
    EXPECT_EQ(GameManager::GameConfig()->Token, "t");
    // The request is the REST client's GET: "&_t=", the common headers, no "Client-Token" yet.
    auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().QueryValue("s"), "2");
    EXPECT_TRUE(requests.front().HasQueryKey("_t"));
    EXPECT_EQ(requests.front().Header("Client-OSType"), "ANDROID");
    EXPECT_FALSE(requests.front().HasHeader("Client-Token"));
    // The failures are logged, and neither the key nor a body is.
    EXPECT_TRUE(log.Contains("/b/api/config/get?s=2 is not usable"));
    EXPECT_TRUE(log.Contains("/c/api/config/get?s=2 is not usable"));
    EXPECT_FALSE(log.Contains(kKey));
    EXPECT_FALSE(log.Contains("Service unavailable"));
}

TEST_F(ConfigFetch, AnAddressThatStaysSilentOrAnswersTooMuchIsGivenUpForTheNext) {
    server.AddRoute("GET", "/silent/api/config/get", [](const Sandbox::SandboxRequest&) {
        Sandbox::SandboxAnswer a;
        a.neverAnswer = true;  // takes the request and never sends a byte
        return a;
    });
    server.AddRoute("GET", "/huge/api/config/get", [](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(200, std::string(3 * 1024 * 1024, 'A'));
    });
    const std::string good = Sealed(kDocument);
    ServeConfig("/good", good);
    InstallDeployment({"/silent", "/huge", "/good"});
    Platform::LogCapture log;

    GameManager* gm = StartMenu();
    ASSERT_TRUE(RunUntilReal([&] { return ConfigRequests().size() == 1; }));
    const double asked = engine.RealtimeSinceStartup();
    // The give-up is the client's own (engine time); the next request then needs real I/O to arrive.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Request Error:TimedOut"); }, 20))
        << "the silent address was kept too long";
    EXPECT_NEAR(engine.RealtimeSinceStartup() - asked, 15, 0.5);
    ASSERT_TRUE(RunUntilReal([&] { return ConfigRequests().size() == 2; }));
    ASSERT_TRUE(RunUntilReal([gm] { return gm->MenuManager && gm->MenuManager->GetGameObject()->ActiveSelf(); }));
    EXPECT_EQ(ConfigRequests(), (std::vector<std::string>{"/silent/api/config/get", "/huge/api/config/get",
                                                          "/good/api/config/get"}));
    EXPECT_TRUE(log.Contains("Request Error:TimedOut")) << log.Joined();
    EXPECT_TRUE(log.Contains("larger than 1048576 bytes")) << log.Joined();
    EXPECT_EQ(Stored(), good);
}

TEST_F(ConfigFetch, AQuotedBodyDecryptsAndIsStoredWithItsQuotes) {
    const std::string quoted = "\"" + Sealed(kDocument) + "\"";
    ServeConfig("/a", quoted);
    InstallDeployment({"/a"});
    GameManager* gm = StartAndSettle();
    EXPECT_TRUE(gm->MenuManager->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Stored(), quoted);
}

TEST_F(ConfigFetch, FallsBackToAStoredCopyThatReadsAndNeverReplacesItWithABadBody) {
    struct Case {
        const char* what;
        std::string stored;          // before start
        std::string answer;          // every address answers this ("" = a transport failure)
        bool lobby;                  // else the dialog "app007"
    } cases[] = {
        {"addresses down, good copy", Sealed(kDocument), "", true},
        {"error pages, good copy", Sealed(kDocument), "<html>Bad gateway</html>", true},
        {"addresses down, no copy", "", "", false},
        {"addresses down, damaged copy", "not a configuration", "", false},
        {"error pages, copy sealed with another key",
         Sealed(kDocument, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="), "<html>Bad gateway</html>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearHandlers();
        server.ClearRequests();
        GameManager::ResetStatics();
        Platform::Settings::Shared().DeleteAll();
        if (!c.stored.empty()) Platform::Settings::Shared().SetString(GameManager::StoredConfigKey, c.stored);
        if (!c.answer.empty()) {
            ServeConfig("/a", c.answer, 502);
            ServeConfig("/b", c.answer, 502);
            InstallDeployment({"/a", "/b"});
        } else {
            InstallDeployment({"http://127.0.0.1:1", "http://127.0.0.1:1"});  // nothing listens there
        }
        GameManager* gm = StartAndSettle();
        EXPECT_EQ(gm->MenuManager->GetGameObject()->ActiveSelf(), c.lobby);
        EXPECT_EQ(Stored(), c.stored);  // a body that is not a configuration never replaces the copy
        if (!c.lobby) {
            EXPECT_EQ(TextOf(gm->MessageCommander), Phrase("app007"));
            EXPECT_FALSE(GameManager::IsGetConfig);
            gm->MessageCommander->BtnOK->Press();
            EXPECT_TRUE(engine.QuitRequested());
        }
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
    }
}

TEST_F(ConfigFetch, TheStatusDecidesWhatFollows) {
    struct Case {
        int status;
        bool lobby;
        const char* dialog;  // "", "ok" or "yesno"
    } cases[] = {
        {0, true, ""},      {7, true, ""},         {-1, false, ""},       {-10, false, ""},
        {-100, false, ""},  {-11, false, "yesno"}, {-99, false, "yesno"}, {-101, false, "ok"},
        {-1000, false, "ok"},
    };
    InstallDeployment({});
    GameManager::IsGetConfig = true;  // the first frame then skips the fetch
    GameManager* gm = StartMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        gm->MenuManager->GetGameObject()->SetActive(false);
        gm->MessageCommander->Hide();
        gm->MessageYesNoConfirmer->Hide();
        int configDone = 0;
        auto id = GameManager::OnGetConfigDone.Subscribe([&] { ++configDone; });
        std::string error;
        auto config = gm->ReadConfigBody(Sealed(WithStatus(c.status)), &error);
        ASSERT_TRUE(config) << error;
        LoadedConfig::Set(std::make_shared<GameConfig>(*config));
        gm->OnGetGameConfig();
        if (c.lobby) EXPECT_TRUE(RunUntilReal([&] { return gm->MenuManager->GetGameObject()->ActiveSelf(); }));
        else RunFor(1);
        GameManager::OnGetConfigDone.Unsubscribe(id);

        EXPECT_EQ(gm->MenuManager->GetGameObject()->ActiveSelf(), c.lobby);
        EXPECT_EQ(configDone, c.lobby ? 1 : 0);
        EXPECT_EQ(Shown(gm->MessageCommander), std::string(c.dialog) == "ok");
        EXPECT_EQ(Shown(gm->MessageYesNoConfirmer), std::string(c.dialog) == "yesno");
        if (std::string(c.dialog) == "ok") {
            EXPECT_EQ(TextOf(gm->MessageCommander), "Please update");
        }
        if (std::string(c.dialog) == "yesno") {
            EXPECT_EQ(TextOf(gm->MessageYesNoConfirmer), "Please update");
        }
    }

    // "No" only closes the yes/no dialog; "yes" and OK open the update address and quit.
    LoadedConfig::Set(std::make_shared<GameConfig>(*gm->ReadConfigBody(Sealed(WithStatus(-50)))));
    gm->OnGetGameConfig();
    ASSERT_TRUE(Shown(gm->MessageYesNoConfirmer));
    gm->MessageYesNoConfirmer->BtnClose->Press();
    EXPECT_FALSE(Shown(gm->MessageYesNoConfirmer));
    EXPECT_FALSE(engine.QuitRequested());
    EXPECT_TRUE(opener->Opened().empty());
    gm->MessageCommander->BtnOK->Press();
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{"https://store.test/portal"}));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(ConfigFetch, TheBuiltInConfigurationSkipsTheFetch) {
    ServeConfig("/a", Sealed(kDocument));
    InstallDeployment({"/a"});
    engine.Service<Platform::SceneManager>().LoadScene(CoreMenuScene::SceneName);
    GameManager::Instance()->IsUseAlphaConfig = true;  // set in the scene, before the first frame
    ASSERT_TRUE(RunUntilLobby());
    EXPECT_TRUE(ConfigRequests().empty());
    ASSERT_TRUE(GameManager::GameConfig());
    EXPECT_EQ(GameManager::GameConfig()->Status, 1);
    EXPECT_EQ(GameManager::DomainInfo()->AssetBundleUrl, server.BaseUrl() + "/download/bundle/1.0.0/");
    EXPECT_TRUE(GameManager::IsGetConfig);
}

TEST_F(ConfigFetch, ReviewModeRemovesTheQuickLinkItemsWhateverTheStatus) {
    InstallDeployment({});
    GameManager::IsGetConfig = true;
    GameManager* gm = StartMenu();
    ASSERT_TRUE(gm->BtnQuickLink);
    auto config = gm->ReadConfigBody(Sealed(WithStatus(-1, R"(,"InReview":1)")));
    ASSERT_TRUE(config);
    LoadedConfig::Set(std::make_shared<GameConfig>(*config));
    gm->OnGetGameConfig();
    Step();
    EXPECT_FALSE(gm->BtnQuickLink.IsAlive());
    EXPECT_FALSE(gm->BtnListJackPot.IsAlive());
    EXPECT_EQ(gm->MenuManager->GetGameObject()->Parent()->Find("QuickLinkPanel"), nullptr);
}

TEST_F(ConfigFetch, TheBundleAddressGainsTheFirstSixCharactersOfTheVersion) {
    InstallDeployment({});
    GameManager::IsGetConfig = true;
    GameManager* gm = StartMenu();
    const std::string base = server.BaseUrl() + "/download/bundle/";
    struct Case {
        const char* version;
        const char* folder;
    } cases[] = {{"1.0.0", "1.0.0/"}, {"1.0.12345", "1.0.12/"}, {"2.15.3-beta", "2.15.3/"}, {"7", "7/"}};
    for (const Case& c : cases) {
        Platform::AppInfo info;
        info.version = c.version;
        Platform::AppInfo::Set(info);
        auto config = gm->ReadConfigBody(Sealed(kDocument));
        ASSERT_TRUE(config);
        EXPECT_EQ(config->DomainConfig->AssetBundleUrl, base + c.folder) << c.version;
        // The chat settings are always the built-in ones.
        EXPECT_TRUE(config->ChatConfig);
    }
    Platform::AppInfo::Set({});
}

}  // namespace
