// The app core: its game table, leaving a game, the toast filter, the currency switch, the quit
// notice and the hand-over when the menu scene is loaded again.
#include "AppCoreFixture.h"

#include "core/ReconectScript.h"
#include "core/appcore/menu/CoreQuickLinkLoader.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Screen.h"

namespace {

using EGame = GameManager::EGame;

class GameManagerTest : public AppCoreFixture {
protected:
    // Lines of `log` that drop a call of `method` on a hub that is not connected.
    static size_t HubErrors(const Platform::LogCapture& log, const std::string& method) {
        size_t n = 0;
        for (const auto& line : log.Lines()) n += line.text == "Hub error: " + method;
        return n;
    }
    // A started app core that skips the configuration fetch (as on a later menu load).
    GameManager* Started() {
        InstallDeployment({});
        GameManager::IsGetConfig = true;
        GameManager* gm = StartMenu();
        EXPECT_TRUE(gm);
        return gm;
    }
};

TEST_F(GameManagerTest, FirstFrameAddsTheConnectorAndHubsAndInstallsTheOverlay) {
    GameManager* gm = Started();
    EXPECT_TRUE(Platform::Screen::NeverSleep());
    std::vector<std::string> types;
    for (auto& c : gm->GetGameObject()->Components())
        if (c->TypeName() != "Transform") types.push_back(c->TypeName());
    EXPECT_EQ(types, (std::vector<std::string>{"GameManager", "Connector", "ThreeCardHub", "TLMNHub", "MauBinhHub",
                                                "SamLocHub", "PokerHub", "CatteHub", "MiniGameHub", "ChatHub",
                                                "BaccaratHub", "DragonTigerHub", "BlackjackHub", "SedieHub",
                                                "RouletteHub", "SicboHub", "GoogleAuthenManager"}));
    EXPECT_TRUE(gm->Message && gm->MessageCommander && gm->MessageYesNoConfirmer && gm->Loading && gm->Reconnecting &&
                gm->LoadingScene);
    // Signed out: the launcher and jackpot-list buttons stay hidden.
    EXPECT_FALSE(gm->BtnQuickLink->ActiveSelf());
    EXPECT_FALSE(gm->BtnListJackPot->ActiveSelf());
    // The spinner, the reconnect overlay and the scene-change bar are drawn in front.
    auto* canvas = gm->Loading->Parent();
    const size_t n = canvas->ChildCount();
    EXPECT_EQ(canvas->GetChild(n - 3), gm->Loading.Get());
    EXPECT_EQ(canvas->GetChild(n - 2), gm->Reconnecting.Get());
    EXPECT_EQ(canvas->GetChild(n - 1), gm->LoadingScene.Get());
    EXPECT_TRUE(gm->MenuManager->GetGameObject()->ActiveSelf());
    EXPECT_EQ(&IGameManagerServices::Current(), static_cast<IGameManagerServices*>(gm));
}

TEST_F(GameManagerTest, SetCurGameFollowsTheGameTable) {
    GameManager* gm = Started();
    struct Row {
        int id;
        const char* scene;
        const char* cardHub;    // "" none, "-" cleared
        const char* casinoHub;  // "" none
        const char* channel;    // nullptr: unchanged
        bool slot;
    } rows[] = {
        {0, "MenuScene", "-", "", nullptr, false},
        {1, "ThreeCardScene", "ThreeCardHub", "", "bacay_lobby", false},
        {7, "TLMNScene", "TLMNHub", "", "tlmn_dl_lobby", false},
        {9, "MauBinhScene", "MauBinhHub", "", "maubinh_lobby", false},
        {13, "PokerScene", "PokerHub", "", "poker_lobby", false},
        {15, "SamLocScene", "SamLocHub", "", "loc_lobby", false},
        {33, "TLMNScene", "TLMNHub", "", "tlmn_dl_solo_lobby", false},
        {35, "SamLocScene", "SamLocHub", "", "loc_solo_lobby", false},
        {43, "BaccaratScene", "", "BaccaratHub", "baccarat_lobby", false},
        {45, "BlackJackScene", "", "BlackjackHub", "blackjack_lobby", false},
        {47, "XocXocNewScene", "", "SedieHub", "sedie_lobby", false},
        {49, "RouletteNewScene", "", "RouletteHub", "roulette_lobby", false},
        {51, "SicboNewScene", "", "SicboHub", "casinosicbo_lobby", false},
        {53, "DragonTigerScene", "", "DragonTigerHub", "dragontiger_lobby", false},
        {57, "CatteScene", "", "CatteHub", "catte_lobby", false},
        {201, "KingdomScene", "", "", nullptr, true},
        {203, "DizuzadScene", "", "", nullptr, true},
        {205, "DancingSlotScene", "", "", nullptr, true},
        {207, "OceanScene", "", "", nullptr, true},
        {301, "Vurev", "", "", nullptr, true},
        {302, "Vantora", "", "", nullptr, true},
        {401, "DiroScene", "", "", nullptr, true},
    };
    gm->AccountInfo = AccountModel{};  // the first fish game reads the signed-in account
    for (const Row& row : rows) {
        // Start from a known state with both hubs set, so that "unchanged" can be seen.
        gm->CurGameHub = gm->PokerHub;
        gm->CurCasinoHub = gm->SicboHub;
        gm->ChatChannelCurGame = "before";
        gm->IsSlotGame = false;
        gm->CurGameSceneName = "before";
        gm->SetCurGame(row.id);
        const std::string label = "game " + std::to_string(row.id);
        EXPECT_EQ(static_cast<int>(gm->CurGame), row.id) << label;
        EXPECT_EQ(gm->CurGameSceneName, row.scene) << label;
        const std::string card = std::string(row.cardHub);
        const std::string cardNow = gm->CurGameHub ? gm->CurGameHub->TypeName() : "-";
        EXPECT_EQ(cardNow, card.empty() ? "PokerHub" : card) << label;
        const std::string casino = std::string(row.casinoHub);
        EXPECT_EQ(gm->CurCasinoHub->TypeName(), casino.empty() ? "SicboHub" : casino) << label;
        EXPECT_EQ(gm->ChatChannelCurGame, row.channel ? row.channel : "before") << label;
        EXPECT_EQ(gm->IsSlotGame, row.slot) << label;
    }

    // An id outside the table records the id only.
    gm->CurGameSceneName = "TLMNScene";
    gm->ChatChannelCurGame = "tlmn_dl_lobby";
    for (int id : {44, 3, 999, -5}) {
        gm->SetCurGame(id);
        EXPECT_EQ(static_cast<int>(gm->CurGame), id);
        EXPECT_EQ(gm->CurGameSceneName, "TLMNScene");
        EXPECT_EQ(gm->ChatChannelCurGame, "tlmn_dl_lobby");
    }
}

TEST_F(GameManagerTest, AGameThatTakesThePlayerGetsTheSignedInAccountOnChoice) {
    // Fish game A registers its player record's fill; the fill itself is tested with that record.
    std::vector<std::string> filled;
    GameManager::GameChosenFills[EGame::VurEv] = [&](const AccountModel& a) { filled.push_back(a.PlayerKey()); };
    GameManager* gm = Started();
    gm->SetCurGame(EGame::VurEv);  // signed out: nothing to take
    EXPECT_TRUE(filled.empty());
    EXPECT_EQ(gm->CurGameSceneName, "Vurev");
    AccountModel account;
    account.AccountID = 1001;
    account.PortalID = 7;
    gm->AccountInfo = account;
    gm->SetCurGame(EGame::TLMN);
    gm->SetCurGame(EGame::VurEv);
    EXPECT_EQ(filled, std::vector<std::string>{"1001:7"});
    GameManager::GameChosenFills.clear();
}

TEST_F(GameManagerTest, CloseGameLeavesBothHubsInOrderAndReturnsToTheMenu) {
    GameManager* gm = Started();
    gm->SetCurGame(EGame::Baccarat);
    gm->SetCurGame(EGame::TLMN);
    EXPECT_EQ(gm->CurCasinoHub.Get(), gm->BaccaratHub.Get());
    EXPECT_EQ(gm->CurGameHub.Get(), gm->TlmnHub.Get());
    gm->TlmnHub->Init(server.BaseUrl() + "/tlmn/hub");
    gm->BaccaratHub->Init(server.BaseUrl() + "/baccarat/hub");
    gm->IsInLobby = false;
    gm->IsSlotGame = true;
    Platform::LogCapture log;

    gm->CloseGame();
    EXPECT_TRUE(gm->IsInLobby);
    EXPECT_FALSE(gm->IsSlotGame);
    // The chat hub leaves the game's channel (not connected here: dropped with the hub error line).
    EXPECT_EQ(HubErrors(log, "unregisterChat"), 1u);
    EXPECT_EQ(gm->ChatChannelCurGame, "tlmn_dl_lobby");
    EXPECT_FALSE(gm->CurGameHub.IsAlive());
    EXPECT_FALSE(gm->CurCasinoHub.IsAlive());
    // Both were reset after their leave call (the wire order is the table framework's test).
    EXPECT_FALSE(gm->TlmnHub->IsConnecting());
    EXPECT_FALSE(gm->BaccaratHub->IsConnecting());
    // Calls on hubs that are not connected are dropped with the hub error line.
    EXPECT_TRUE(log.Contains("Hub error: ExitLobby"));
    EXPECT_TRUE(log.Contains("Hub error: ExitGame"));
    // The menu is loaded behind the scene-change bar, which is moved in front.
    EXPECT_TRUE(gm->LoadingScene->ActiveSelf());
    EXPECT_EQ(gm->LoadingScene->SiblingIndex(), static_cast<int>(gm->LoadingScene->Parent()->ChildCount()) - 1);

    // With no game and an empty channel nothing is sent.
    gm->ChatChannelCurGame.clear();
    gm->CloseGame();
    EXPECT_EQ(HubErrors(log, "unregisterChat"), 1u);
}

TEST_F(GameManagerTest, LoadingTheMenuAgainHandsTheNewLobbyToTheKeptCore) {
    GameManager* gm = Started();
    AccountModel account;
    account.AccountID = 5;
    gm->AccountInfo = account;
    // Identities, not addresses: a new object may reuse a freed one's memory.
    const uint64_t oldMenu = gm->MenuManager->InstanceId();
    const uint64_t oldToast = gm->Message->InstanceId();
    auto* connector = gm->Connector.Get();

    gm->LoadScene("MenuScene");
    ASSERT_TRUE(RunUntil([&] { return gm->MenuManager && gm->MenuManager->InstanceId() != oldMenu; }, 5));
    Step();
    EXPECT_EQ(GameManager::Instance().Get(), gm);
    EXPECT_EQ(engine.FindObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_TRUE(gm->MenuManager->GetGameObject()->ActiveInHierarchy());
    // The overlay is installed again in the new scene.
    ASSERT_TRUE(gm->Message.IsAlive());
    EXPECT_NE(gm->Message->InstanceId(), oldToast);
    EXPECT_EQ(gm->Message->GetGameObject()->Parent(), gm->MenuManager->GetGameObject()->Parent());
    // Hubs, configuration and account stay.
    EXPECT_EQ(gm->Connector.Get(), connector);
    EXPECT_EQ(gm->AccountInfo->AccountID, 5);
    EXPECT_TRUE(GameManager::IsGetConfig);
}

TEST_F(GameManagerTest, ShowMessageDropsRawServerTextsAndDefaultsItsTime) {
    GameManager* gm = Started();
    struct Case {
        std::string message;
        float seconds;
        bool shown;
    } cases[] = {
        {"Bet accepted", 2, true},
        {"HTTP: 500 Internal Server ERROR", 2, false},
        {"see http://x for the Error", 2, false},
        {"http: only", 2, true},
        {"an error only", 2, true},
        {"{\"c\":-1}", 2, false},
        {" {\"c\":-1}", 2, true},
        {"{ \"c\": -1}", 2, true},
        {"", 2, false},
    };
    for (const Case& c : cases) {
        gm->Message->Hide();
        gm->ShowMessage(c.message, c.seconds);
        EXPECT_EQ(gm->Message->GetGameObject()->ActiveSelf(), c.shown) << c.message;
    }
    // 0 or a negative number of seconds is 3.5 s.
    for (float seconds : {0.f, -1.f}) {
        gm->ShowMessage("Bet accepted", seconds);
        RunFor(3.4, 0.05);
        EXPECT_TRUE(gm->Message->GetGameObject()->ActiveSelf()) << seconds;
        RunFor(0.4, 0.05);  // hidden a few frames after its 3.5 s (each awaited fade ends a frame late)
        EXPECT_FALSE(gm->Message->GetGameObject()->ActiveSelf()) << seconds;
    }
    // Without the overlay nothing happens.
    gm->Message.Reset();
    gm->ShowMessage("Bet accepted", 1);
}

TEST_F(GameManagerTest, SetCurrencyIdStoresFetchesAndAnnounces) {
    GameManager* gm = Started();
    AccountModel account;
    account.AccountID = 1001;
    gm->AccountInfo = account;
    std::vector<int> announced;
    // The account fetch is a request routine of the connector: count the routines running.
    std::vector<size_t> routinesWhenAnnounced;
    GameManager::OnChangeCurrency += [&](int32_t id) {
        announced.push_back(id);
        routinesWhenAnnounced.push_back(engine.Routines().Count());
    };
    LoadedConfig::Set(std::make_shared<::GameConfig>(::GameConfig::GetConfigAlpha()));
    server.AddRoute("GET", "/api/Account/GetAccountInfo", [](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(200, R"({"c":0,"d":{"AccountID":1001,"CurrencyID":2}})");
    });
    const size_t routines = engine.Routines().Count();

    gm->SetCurrencyId(0);
    gm->SetCurrencyId(-3);
    EXPECT_EQ(gm->CurrencyId, 1);
    EXPECT_FALSE(Platform::Settings::Shared().HasKey("R5CurrencyID-1001"));
    EXPECT_EQ(engine.Routines().Count(), routines);
    EXPECT_TRUE(announced.empty());

    gm->SetCurrencyId(2);
    EXPECT_EQ(gm->CurrencyId, 2);
    EXPECT_EQ(Platform::Settings::Shared().GetInt("R5CurrencyID-1001"), 2);
    EXPECT_EQ(announced, (std::vector<int>{2}));
    EXPECT_EQ(routinesWhenAnnounced, (std::vector<size_t>{routines + 1}));  // raised after the fetch was asked
    ASSERT_TRUE(RunUntilReal([&] { return RequestsFor("/api/Account/GetAccountInfo") == 1; }));
    EXPECT_EQ(server.Requests().back().QueryValue("currencyID"), "2");
}

TEST_F(GameManagerTest, QuitAndTheQuitNotice) {
    GameManager* gm = Started();
    Platform::Settings::Shared().SetString("VQMM", "seen");
    gm->InvokeRepeating("CheckAuthencation", 0, 300, [] {});
    gm->SetCurGame(EGame::Baccarat);
    gm->SetCurGame(EGame::TLMN);
    gm->ChatHub->Init(server.BaseUrl() + "/chatHub");
    ASSERT_TRUE(gm->ChatHub->IsConnecting());
    gm->TlmnHub->Init(server.BaseUrl() + "/tlmn/hub");
    gm->BaccaratHub->Init(server.BaseUrl() + "/baccarat/hub");
    gm->MiniGameHub->Init(server.BaseUrl() + "/miniGameHub");

    gm->QuitApp();
    EXPECT_EQ(Platform::Settings::Shared().GetString("VQMM", "x"), "");
    EXPECT_FALSE(gm->IsInvoking("CheckAuthencation"));
    EXPECT_TRUE(engine.QuitRequested());

    // The quit notice resets the card hub, the mini-game hub and the chat hub, not the casino hub.
    gm->OnApplicationQuit();
    EXPECT_FALSE(gm->TlmnHub->_hub);
    EXPECT_FALSE(gm->TlmnHub->IsConnecting());
    EXPECT_FALSE(gm->MiniGameHub->_hub);
    EXPECT_FALSE(gm->MiniGameHub->IsConnecting());
    EXPECT_FALSE(gm->ChatHub->_hub);
    EXPECT_FALSE(gm->ChatHub->IsConnecting());
    EXPECT_TRUE(gm->BaccaratHub->IsConnecting());
}

TEST_F(GameManagerTest, HubReportsDriveTheReconnectOverlay) {
    GameManager* gm = Started();
    auto* panel = gm->Reconnecting->GetComponent<ReconectScript>();
    gm->ShowLoading();
    gm->OnGameReconnecting();
    EXPECT_FALSE(gm->Loading->ActiveSelf());
    EXPECT_TRUE(gm->Reconnecting->ActiveSelf());
    EXPECT_EQ(panel->TxtContent->GetText(), Phrase("mn1"));
    gm->OnGameReconnected();
    EXPECT_FALSE(gm->Reconnecting->ActiveSelf());
    gm->OnGameClosed();
    EXPECT_TRUE(gm->Reconnecting->ActiveSelf());
    EXPECT_EQ(panel->TxtContent->GetText(), Phrase("me11"));
    EXPECT_TRUE(panel->BtnOke->GetGameObject()->ActiveSelf());

    // Without the overlay the reports and the spinner calls do nothing.
    gm->Reconnecting.Reset();
    gm->Loading.Reset();
    gm->LoadingScene.Reset();
    gm->OnGameReconnecting();
    gm->OnGameClosed();
    gm->ShowLoading();
    gm->HideLoading();
    gm->LoadScene("MenuScene");
}

}  // namespace
