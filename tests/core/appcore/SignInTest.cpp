// Sign-in completion in the app core: the token refresh timer, the account fetch that raises
// OnLoginSuccess, the restored currency, the condition flag, the first-login dialogs, and the
// background auto spin of the spin mini games, on the manual clock.
#include "AppCoreFixture.h"

#include "platform/engine/core/Log.h"
#include "sandbox/http/IdentityService.h"
#include "support/FakeHubPeer.h"

namespace {

using Strings = std::vector<std::string>;

class SignInTest : public AppCoreFixture {
protected:
    // A started app core with a loaded configuration whose services are the sandbox's, and the
    // identity service with one player.
    GameManager* Started(int32_t inReview = 0) {
        InstallDeployment({});
        auto config = std::make_shared<::GameConfig>(::GameConfig::GetConfigAlpha());
        config->InReview = inReview;
        LoadedConfig::Set(config);
        GameManager::IsGetConfig = true;
        GameManager::AutoSlotMiniGames = GameManager::DefaultAutoSlotMiniGames();
        Sandbox::IdentityService::User user;
        user.password = "secret";
        user.account = {{"AccountID", 1001}, {"PortalID", 7}, {"Nickname", "Tester"}, {"CurrencyID", 2},
                        {"GoldBalance", 5000}, {"VIPPoint", 10}};
        identity->AddUser("tester", user);
        server.AddHandler(identity);
        GameManager* gm = StartMenu();
        EXPECT_TRUE(gm);
        GameManager::OnLoginSuccess.Subscribe(gm, [this] { ++signedIn; });
        return gm;
    }
    // Signs in through the app core and waits for OnLoginSuccess.
    bool SignIn(GameManager* gm) {
        const int before = signedIn;
        gm->Login("tester", "secret", "");
        return RunUntilReal([&] { return signedIn > before; });
    }
    // Frames with the clock still until `c` holds and every request sent has been answered.
    bool Answered(const std::function<bool()>& c = [] { return true; }) {
        auto& http = engine.Service<Platform::Http::HttpClient>();
        return RunUntilReal([&] { return c() && http.InFlight() == 0; });
    }
    // Runs `seconds` of engine time in 1 s frames once every answer is in (so that none times out
    // meanwhile), then waits, the clock still, until every request those seconds sent is answered.
    void Advance(double seconds) {
        EXPECT_TRUE(Answered()) << "a request still in flight before the clock moved";
        for (double t = 0; t < seconds; t += 1) Step(1);
        EXPECT_TRUE(Answered()) << "a request still in flight after the clock moved";
    }
    size_t Refreshes() const { return RequestsFor("/api/account/CheckAuthen"); }
    Sandbox::SandboxRequest LastRequest(const std::string& path) const {
        auto all = server.Requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->path == path) return *it;
        return {};
    }

    std::shared_ptr<Sandbox::IdentityService> identity = std::make_shared<Sandbox::IdentityService>();
    int signedIn = 0;
};

TEST_F(SignInTest, OneRefreshTimerAcrossSignOutAndSignIn) {
    GameManager* gm = Started();
    ASSERT_TRUE(SignIn(gm));
    EXPECT_TRUE(gm->Connector->IsLogin);
    EXPECT_EQ(gm->CurrencyId, 2);  // the account's currency, stored for it
    EXPECT_EQ(Platform::Settings::Shared().GetInt("R5CurrencyID-1001"), 2);
    EXPECT_EQ(LastRequest("/api/Account/GetAccountInfo").QueryValue("currencyID"), "2");
    EXPECT_TRUE(gm->IsInvoking("CheckAuthencation"));
    ASSERT_TRUE(Answered([&] { return Refreshes() == 1; }));  // at once
    const std::string firstToken = *gm->Connector->AuthenToken;

    Advance(300);
    ASSERT_TRUE(Answered([&] { return Refreshes() == 2; }));
    EXPECT_NE(*gm->Connector->AuthenToken, firstToken);

    // Signed out: no refresh any more, and nothing of the session is kept.
    gm->Connector->Logout();
    EXPECT_FALSE(gm->IsInvoking("CheckAuthencation"));
    EXPECT_EQ(gm->Connector->AuthenToken, "");
    EXPECT_FALSE(gm->Connector->CookiesSession());
    Advance(600);
    EXPECT_EQ(Refreshes(), 2u);

    // Signed in again, and the sign-in completed twice more: still one timer.
    ASSERT_TRUE(SignIn(gm));
    gm->LoginOK(false);
    ASSERT_TRUE(Answered([&] { return Refreshes() == 4; }));  // one at once for each LoginOK
    Advance(300);
    ASSERT_TRUE(Answered([&] { return Refreshes() >= 5; }));
    Advance(2);
    EXPECT_EQ(Refreshes(), 5u);
}

TEST_F(SignInTest, OnLoginSuccessOnlyAfterACodeZeroAccountFetch) {
    GameManager* gm = Started();
    server.ClearHandlers();
    server.AddRoute("GET", "/api/Account/GetAccountInfo", [](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(200, R"({"c":-1023})");
    });
    AccountModel account;
    account.AccountID = 1001;
    account.GoldBalance = 1'000'000'000;
    gm->AccountInfo = account;
    gm->IsSatisfyCondition = true;
    gm->LoginOK(false);
    ASSERT_TRUE(RunUntilReal([&] { return RequestsFor("/api/Account/GetAccountInfo") == 1; }));
    int frames = 0;
    RunUntilReal([&] { return ++frames > 20; });
    EXPECT_EQ(signedIn, 0);
    EXPECT_TRUE(gm->IsSatisfyCondition);  // kept: the completion did not run
    // A refused fetch leaves the client signed out: no refresh timer, no floating buttons.
    EXPECT_FALSE(gm->Connector->IsLogin);
    EXPECT_FALSE(gm->AccountInfo.has_value());
    EXPECT_FALSE(gm->IsInvoking("CheckAuthencation"));
    EXPECT_FALSE(gm->BtnQuickLink->ActiveSelf());
    EXPECT_FALSE(gm->BtnListJackPot->ActiveSelf());
}

TEST_F(SignInTest, TheFloatingButtonsAndTheRefreshStartWithTheFetchedAccount) {
    GameManager* gm = Started();
    ASSERT_FALSE(gm->BtnQuickLink->ActiveSelf());
    ASSERT_TRUE(SignIn(gm));
    // Outside review mode the launcher and jackpot buttons are switched on at sign-in.
    EXPECT_TRUE(gm->BtnQuickLink->ActiveSelf());
    EXPECT_TRUE(gm->BtnListJackPot->ActiveSelf());
    EXPECT_TRUE(gm->IsInvoking("CheckAuthencation"));
}

TEST_F(SignInTest, CurrencyAndConditionRules) {
    GameManager* gm = Started();
    AccountModel account;
    account.AccountID = 77;
    account.CurrencyID = 2;
    gm->AccountInfo = account;
    auto& settings = Platform::Settings::Shared();
    struct Currency {
        std::optional<int> stored;
        int32_t expected;
    };
    for (const Currency& c : {Currency{std::nullopt, 2}, Currency{0, 2}, Currency{3, 3}, Currency{42, 2}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
        settings.DeleteKey("R5CurrencyID-77");
        if (c.stored) settings.SetInt("R5CurrencyID-77", *c.stored);
        EXPECT_EQ(gm->GetCurrencyId(), c.expected);
        EXPECT_EQ(settings.GetInt("R5CurrencyID-77"), c.stored == 3 ? 3 : 2);
    }

    ::GameConfig& config = *LoadedConfig::Get();
    config.ConditionConfig = ::ConditionConfig{};
    config.ConditionConfig->GoldBalance = 9007199254740993;  // above 2^53: compared exactly
    config.ConditionConfig->VipPoint = 50;
    struct Condition {
        int64_t gold, vip;
        std::string napPath;
        bool expected;
    };
    for (const Condition& c : {Condition{9007199254740993, 50, "Prefabs/NapTieu/NapThe", true},
                               Condition{9007199254740992, 50, "Prefabs/NapTieu/NapThe", false},
                               Condition{9007199254740993, 49, "Prefabs/NapTieu/NapThe", false},
                               Condition{9007199254740993, 50, "", false}}) {
        gm->AccountInfo->GoldBalance = c.gold;
        gm->AccountInfo->VIPPoint = c.vip;
        config.DomainConfig->AssetPrefabsNapPath = c.napPath;
        gm->CheckCondition();
        EXPECT_EQ(gm->IsSatisfyCondition, c.expected) << c.gold << " " << c.vip << " '" << c.napPath << "'";
    }
    config.ConditionConfig.reset();
    gm->CheckCondition();
    EXPECT_FALSE(gm->IsSatisfyCondition);
}

TEST_F(SignInTest, ReviewModeFirstLoginDialogs) {
    GameManager* gm = Started(1);
    const std::string key = "1001:7";
    ASSERT_TRUE(SignIn(gm));
    ASSERT_TRUE(Shown(gm->MessageCommander));
    EXPECT_EQ(TextOf(gm->MessageCommander), Phrase("app010"));
    EXPECT_EQ(Platform::Settings::Shared().GetString(key), GameManager::TodayText());
    // Review mode leaves the launcher button as it is (hidden, or removed by the overlay).
    EXPECT_FALSE(gm->BtnQuickLink && gm->BtnQuickLink->ActiveSelf());

    // The same day: not again. Another day: again.
    gm->MessageCommander->GetGameObject()->SetActive(false);
    gm->LoginOK(false);
    const int before = signedIn;
    ASSERT_TRUE(RunUntilReal([&] { return signedIn > before; }));
    EXPECT_FALSE(Shown(gm->MessageCommander));
    Platform::Settings::Shared().SetString(key, "01/01/2000");
    gm->LoginOK(false);
    ASSERT_TRUE(RunUntilReal([&] { return signedIn > before + 1; }));
    EXPECT_TRUE(Shown(gm->MessageCommander));

    // A new account's first nickname: "app011", and today is stored, so no "app010" today.
    gm->MessageCommander->GetGameObject()->SetActive(false);
    Platform::Settings::Shared().DeleteKey(key);
    gm->LoginOK(true);
    ASSERT_TRUE(RunUntilReal([&] { return signedIn > before + 2; }));
    EXPECT_EQ(TextOf(gm->MessageCommander), Phrase("app011"));
    EXPECT_EQ(Platform::Settings::Shared().GetString(key), GameManager::TodayText());
    gm->MessageCommander->GetGameObject()->SetActive(false);
    gm->CheckBonusFirstLogin();
    EXPECT_FALSE(Shown(gm->MessageCommander));
}

TEST_F(SignInTest, BackgroundAutoSpinTimers) {
    GameManager* gm = Started();
    gm->CurrencyId = 3;
    auto& records = *GameManager::AutoSlotMiniGames;
    // The hub connected to an in-memory peer, which records the calls on the wire.
    Platform::Testing::FakeHubPeerScope peer;
    auto& hub = *gm->MiniGameHub;
    hub.Init("http://minigames.test/miniGameHub");
    ASSERT_TRUE(RunUntil([&] { return hub.IsInit; }, 1));
    auto calls = [&] { return peer->Calls(); };

    // Mini Poker closed with auto spin on: a spin at once, then every 3 s, with the record's values.
    records[EMiniGame::MiniPoker].IsAutoSlot = true;
    records[EMiniGame::MiniPoker].BetType = 2;
    records[EMiniGame::MiniPoker].RoomId = 3;
    gm->AutoSlotMiniPoker();
    Step(0.5);
    EXPECT_EQ(calls(), Strings{"Spin(3,2,3)"});
    RunFor(6.1, 0.1);
    EXPECT_EQ(calls().size(), 3u);
    // Switched off through the record: the next tick stops the timer and sends nothing.
    records[EMiniGame::MiniPoker].IsAutoSlot = false;
    RunFor(3, 0.1);
    EXPECT_FALSE(gm->IsInvoking("MiniPokerSpin"));
    EXPECT_EQ(calls().size(), 3u);

    // Phuc Sinh closed with auto spin off: the first tick stops it.
    gm->AutoSlotPhucSinh();
    Step(0.1);
    EXPECT_FALSE(gm->IsInvoking("PhucSinhSpin"));
    EXPECT_EQ(calls().size(), 3u);

    // Phuc Sinh and Lucky Wild with auto spin on, every 4 s; reopening Lucky Wild stops its timer.
    records[EMiniGame::PhucSinh].IsAutoSlot = true;
    records[EMiniGame::PhucSinh].DataLine = "1,2,3";
    records[EMiniGame::LuckyWild].IsAutoSlot = true;
    gm->AutoSlotPhucSinh();
    gm->AutoSlotLuckyWild();
    RunFor(0.2, 0.1);
    const Strings now = calls();
    EXPECT_EQ(Strings(now.begin() + 3, now.end()), (Strings{"ISpin(3,1,1,\"1,2,3\")", "LWSpin(3,1,1)"}));
    gm->CancelAutoLuckyWild();
    RunFor(4, 0.1);
    EXPECT_EQ(calls().back(), "ISpin(3,1,1,\"1,2,3\")");
    EXPECT_EQ(calls().size(), 6u);

    // Signing out replaces the records by defaults: the next tick stops the timer.
    GameManager::AutoSlotMiniGames = GameManager::DefaultAutoSlotMiniGames();
    RunFor(4, 0.1);
    EXPECT_FALSE(gm->IsInvoking("PhucSinhSpin"));
    EXPECT_EQ(calls().size(), 6u);
}

}  // namespace
