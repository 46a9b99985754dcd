// The exchange shop in the screen layer: presets, the amount field's grouping, the amount and
// captcha checks before anything is sent, both verification answer shapes, the exchange request
// of the tab, the balances of the server's answer, and the captcha calls over real HTTP.

#include <gtest/gtest.h>

#include <memory>

#include "LobbyFixture.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "fish_a/core/protocol/OutGameControl.h"
#include "fish_a/core/protocol/ServerMessageAdapter.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/ShopPopup.h"
#include "net/records/AccountModel.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/core/Log.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"

namespace {

using Vurev::COMMAND_SERVER;
using Vurev::REQUEST_CODE;
using Vurev::ResponseData;
using Vurev::ShopPopup;
using Vurev::STATE_SHOP;

std::string T(const char* key) { return VerrinLocalization::GetTranslationText(key); }

ResponseData Body(const std::string& body, int status = 200) {
    ResponseData r;
    r.data = body;
    r.statusCodeSardane = status;
    return r;
}

class ShopTest : public ScreenTesting::LobbyFixture {
protected:
    struct Check {
        std::string verify, text;
        std::function<void(const ResponseData&)> answer;
    };

    ShopTest() {
        ShopPopup::captchaService.fetch = [this](auto deliver) { fetches.push_back(std::move(deliver)); };
        ShopPopup::captchaService.verify = [this](const std::string& verify, const std::string& text, auto answer) {
            checks.push_back({verify, text, std::move(answer)});
        };
        shop = screens->FindShopPopup();
    }
    ~ShopTest() override { ShopPopup::captchaService = {}; }

    Vurev::GameData& Data() { return *RivuDazaruApiConfig::Instance().gameData; }
    void Open(STATE_SHOP state = STATE_SHOP::UNLOCK) {
        screens->ShowShopPopup(state);
        Step();
    }
    // The latest captcha request answered with a picture of `width` x `height`.
    void GiveCaptcha(const std::string& token, int width = 98, int height = 45) {
        ASSERT_FALSE(fetches.empty());
        fetches.back()(token, Platform::Picture(width, height, Platform::Color::White()));
        Step();
    }
    void Amount(const std::string& text) {
        shop->input->SetText(text);
        Step();
    }
    void Confirm(const std::string& captcha = "K7Q") {
        shop->captchaInput->TypeText(captcha);
        shop->OnConfirmValue();
        Step();
    }
    void ClickTab(int id) {
        shop->tabManager->tabs[id]->OnClickTab();
        Step();
    }
    std::string Label(int i) const { return shop->money[i]->GetText(); }
    std::string CommandText() const { return TextOf("BelowPopup/CommandPopup/TxtContent"); }
    bool CommandShown() const { return Shown("BelowPopup/CommandPopup"); }
    COMMAND_SERVER CommandCode() const { return screens->commandPopup->commandCode; }

    ShopPopup* shop = nullptr;
    std::vector<std::function<void(const std::string&, const Platform::Picture&)>> fetches;
    std::vector<Check> checks;
};

TEST_F(ShopTest, PresetsComeFromTheGameDataElseTheNineDefaults) {
    const std::vector<std::string> defaults{"50.000",    "100.000",   "200.000",    "500.000",   "1.000.000",
                                            "2.000.000", "5.000.000", "10.000.000", "20.000.000"};
    Data().DefaultMoneyShopCoin = {10000, 50000, 70000, 80000, 90000};
    Open();
    ASSERT_TRUE(Shown("AbovePopup/ShopPopup"));
    EXPECT_TRUE(screens->isShowPopup);
    EXPECT_EQ(shop->infoBalance->GetText(), T("INFO_SHOP_1"));
    // The buying side's five presets; labels past them keep their text but take the side's colour.
    const std::vector<std::string> buying{"10.000", "50.000", "70.000", "80.000", "90.000", "0", "0", "0", "0"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Label(i), buying[i]) << i;
        EXPECT_EQ(shop->money[i]->GetColor(), shop->textGemColor) << i;
    }
    // The selling side has none in the game data: the nine defaults.
    ClickTab(1);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Label(i), defaults[i]) << i;
        EXPECT_EQ(shop->money[i]->GetColor(), shop->textMoxColor) << i;
    }
    // A preset button fills the field from the side shown; one past the presets does nothing.
    shop->OnClickConfirm(4);
    Step();
    EXPECT_EQ(shop->input->GetText(), "1.000.000");
    ClickTab(0);
    shop->OnClickConfirm(1);
    EXPECT_EQ(shop->input->GetText(), "50.000");
    shop->OnClickConfirm(7);
    EXPECT_EQ(shop->input->GetText(), "50.000");
}

TEST_F(ShopTest, ATableOpensOnlyTheBuyingSideAndTheLobbyBothWithBuyingSelected) {
    const struct {
        STATE_SHOP state;
        bool sellShown;
        const char* describe;
    } cases[] = {
        {STATE_SHOP::UNLOCK, true, "buying gems, both sides, captcha 98x45"},
        {STATE_SHOP::LOCK, false, "buying gems, selling locked, captcha 98x45"},
        {STATE_SHOP::NORMAL, true, "buying gems, both sides, captcha 98x45"},
        {STATE_SHOP::LOCK, false, "buying gems, selling locked, captcha 98x45"},
    };
    for (const auto& c : cases) {
        fetches.clear();
        Open(c.state);
        // Until the first captcha arrives the captcha group stays hidden; later openings show the
        // last one, darkened until the new one comes.
        if (&c == &cases[0]) EXPECT_FALSE(Shown("AbovePopup/ShopPopup/Captcha"));
        else EXPECT_EQ(shop->captchaImage->GetColor(), Platform::Color::Black()) << c.describe;
        ASSERT_EQ(fetches.size(), 1u) << c.describe;
        GiveCaptcha("tok");
        EXPECT_EQ(shop->tabManager->currentTab->id, 0) << c.describe;
        EXPECT_EQ(Shown("AbovePopup/ShopPopup/Tabs/TabSell"), c.sellShown) << c.describe;
        EXPECT_EQ(shop->Describe(), c.describe);
        // The side chosen now is not kept for the next opening.
        if (c.sellShown) {
            ClickTab(1);
            EXPECT_EQ(shop->tabManager->currentTab->id, 1) << c.describe;
        }
        screens->HideShopPopup();
        Step();
        EXPECT_FALSE(Shown("AbovePopup/ShopPopup")) << c.describe;
        EXPECT_FALSE(screens->isShowPopup) << c.describe;
    }
    // A locked selling side refuses a click without asking for a captcha.
    Open(STATE_SHOP::LOCK);
    const size_t asked = fetches.size();
    shop->ChangeTab(shop->tabManager->tabs[1].Get());
    EXPECT_EQ(fetches.size(), asked);
    // The shop's gate closed: "FEATURELOCK" and no shop.
    screens->HideAllPopup();
    Data().LockFunction.IsOpenShop = false;
    Open();
    EXPECT_FALSE(Shown("AbovePopup/ShopPopup"));
    EXPECT_EQ(CommandText(), T("FEATURELOCK"));
}

TEST_F(ShopTest, TheAmountIsRegroupedAsTypedAndAnythingElseIsLeftAsItIs) {
    Open();
    shop->input->ActivateInputField();
    const struct {
        const char* typed;
        const char* shown;
    } steps[] = {
        {"1", "1"},         {"2", "12"},        {"3", "123"},           {"4", "1.234"},
        {"5", "12.345"},    {"6", "123.456"},   {"7", "1.234.567"},     {"\b", "123.456"},
        {"\b\b\b\b\b\b\b", ""}, {"-", "-"},     {"5", "-5"},            {"\b\b", ""},
        {"1", "1"},         {"a", "1a"},        {"0", "1a0"},
    };
    for (const auto& s : steps) {
        shop->input->TypeText(s.typed);
        EXPECT_EQ(shop->input->GetText(), s.shown) << s.typed;
    }
    const struct {
        const char* text;
        std::optional<int64_t> amount;
    } reads[] = {
        {"1.000.000", 1000000}, {"9.223.372.036.854.775.807", INT64_MAX}, {"9223372036854775808", std::nullopt},
        {"", std::nullopt},     {"1,5", std::nullopt},                    {"-3", -3},
        {"12a", std::nullopt},  {" 5", std::nullopt},
    };
    for (const auto& r : reads) EXPECT_EQ(ShopPopup::ReadAmount(r.text), r.amount) << r.text;
}

TEST_F(ShopTest, AnAmountOfZeroOrNotANumberIsRefusedBeforeAnythingIsSent) {
    const struct {
        const char* amount;
        const char* phrase;
    } cases[] = {
        {"0", "EXCEPTION_INPUT"}, {"-5", "EXCEPTION_INPUT"}, {"12a", "INPUT_VALUE"},
        {"", "INPUT_VALUE"},      {"99999999999999999999", "INPUT_VALUE"},
    };
    Open();
    GiveCaptcha("tok");
    for (const auto& c : cases) {
        Amount(c.amount);
        Confirm();
        EXPECT_TRUE(CommandShown()) << c.amount;
        EXPECT_EQ(CommandText(), T(c.phrase)) << c.amount;
        EXPECT_EQ(CommandCode(), COMMAND_SERVER::NONE) << c.amount;
        EXPECT_FALSE(Shown("LoadingPanel")) << c.amount;
        EXPECT_TRUE(checks.empty()) << c.amount;
        screens->ClickCommandAccept();
        Step();
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(ShopTest, EachVerificationAnswerBringsANewCaptchaAndOnlyAnAcceptedOneSendsTheExchange) {
    const std::string wrong = R"({"ErrorCode":-10003,"Description":"Wrong code","status":false})";
    const struct {
        const char* name;
        bool gate;
        int tab;
        ResponseData answer;
        std::vector<int32_t> codes;
        std::string text;  // the command popup's text, none when empty
        COMMAND_SERVER command;
    } cases[] = {
        {"gate on, code 0, buying", true, 0, Body(R"({"ErrorCode":0,"Description":""})"), {23}, "", {}},
        {"gate on, code 0, selling", true, 1, Body(R"({"ErrorCode":0})"), {24}, "", {}},
        {"gate off, accepted", false, 0, Body(R"({"status":true,"Description":""})"), {23}, "", {}},
        {"gate on, wrong text", true, 0, Body(wrong), {}, Vurev::ServerMessageAdapter::GetMessageServerApi(-10003),
         COMMAND_SERVER::BLOCK_USER},
        {"gate off, wrong text", false, 1, Body(wrong), {}, "Wrong code", COMMAND_SERVER::NONE},
        {"gate on, unreadable", true, 0, Body("<html>busy</html>"), {}, T("ERROR_CONNECT_SERVER_LOGIC"),
         COMMAND_SERVER::GET_GAME_DATA_FAIL},
        {"gate off, unreadable", false, 0, Body("[1,2]"), {}, T("ERROR_CONNECT_SERVER_LOGIC"),
         COMMAND_SERVER::GET_GAME_DATA_FAIL},
        {"server error", true, 0, Body("", 500), {}, T("SYSTEM_ERROR"), COMMAND_SERVER::NONE},
    };
    Open();
    for (const auto& c : cases) {
        Data().LockFunction.IsOpenVerifyCaptcha = c.gate;
        sent.clear();
        checks.clear();
        ClickTab(c.tab);
        GiveCaptcha(std::string("token-") + c.name);
        Amount("1.000.000");
        Confirm("K7Q");
        ASSERT_EQ(checks.size(), 1u) << c.name;
        EXPECT_EQ(checks[0].verify, std::string("token-") + c.name) << c.name;
        EXPECT_EQ(checks[0].text, "K7Q") << c.name;
        EXPECT_TRUE(Shown("LoadingPanel")) << c.name;
        EXPECT_TRUE(sent.empty()) << c.name;
        const size_t fetched = fetches.size();
        checks[0].answer(c.answer);
        Step();
        EXPECT_EQ(fetches.size(), fetched + 1) << c.name;
        EXPECT_EQ(shop->captchaInput->GetText(), "") << c.name;
        EXPECT_FALSE(Shown("LoadingPanel")) << c.name;
        EXPECT_EQ(Codes(), c.codes) << c.name;
        for (const Sent& s : sent) {
            ASSERT_NE(s.table.Get<int64_t>(1), nullptr) << c.name;
            EXPECT_EQ(*s.table.Get<int64_t>(1), 1000000) << c.name;
        }
        EXPECT_EQ(CommandShown(), !c.text.empty()) << c.name;
        if (!c.text.empty()) {
            EXPECT_EQ(CommandText(), c.text) << c.name;
            EXPECT_EQ(CommandCode(), c.command) << c.name;
            screens->HideCommandePopup();
            Step();
        }
        EXPECT_EQ(shop->input->GetText(), "1.000.000") << c.name;  // the amount stays
    }
}

// A captcha that does not come tells the player at its deadline and shows the group with its
// "New code" button; an answer to an earlier ask is not shown over the latest; a closed shop
// waits for nothing.
TEST_F(ShopTest, ACaptchaThatDoesNotComeTellsThePlayerAndLeavesNewCodeToAskAgain) {
    ScreenTesting::ToldNotices notices;
    const std::vector<std::string>& told = notices.texts;
    Open();
    ASSERT_FALSE(fetches.empty());
    Platform::GameObject* group = shop->captchaObject.Get();
    ASSERT_FALSE(group->ActiveSelf());
    RunFor(19.9);
    EXPECT_TRUE(told.empty());
    RunFor(0.2);
    EXPECT_EQ(told, std::vector<std::string>{"me12"});
    EXPECT_TRUE(group->ActiveSelf());
    // New code asks again; the late first answer is not shown, the second is.
    const size_t asked = fetches.size();
    shop->ChangeNewCaptcha();
    ASSERT_EQ(fetches.size(), asked + 1);
    fetches[asked - 1]("old", Platform::Picture(98, 45, Platform::Color::White()));
    GiveCaptcha("new");
    Amount("1.000.000");
    Confirm("K7Q");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].verify, "new");
    checks[0].answer(Body(R"({"ErrorCode":0})"));
    Step();
    // Closed while a captcha is asked for: nothing is told later.
    screens->HideShopPopup();
    RunFor(30);
    EXPECT_EQ(told.size(), 1u);
}

// The exchange sent is the one the captcha was checked for, though the amount and the tab are
// changed while the check is under way.
TEST_F(ShopTest, TheExchangeSentIsTheOneConfirmedNotWhatTheFieldsHoldLater) {
    Data().LockFunction.IsOpenVerifyCaptcha = true;
    Open();
    ClickTab(0);
    GiveCaptcha("token");
    Amount("1.000.000");
    Confirm("K7Q");
    ASSERT_EQ(checks.size(), 1u);
    ClickTab(1);
    Amount("5.000.000");
    checks[0].answer(Body(R"({"ErrorCode":0})"));
    Step();
    EXPECT_EQ(Codes(), std::vector<int32_t>{23});
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_NE(sent[0].table.Get<int64_t>(1), nullptr);
    EXPECT_EQ(*sent[0].table.Get<int64_t>(1), 1000000);
}

TEST_F(ShopTest, TheExchangeAnswerSetsGemsThePortalMoneyAndThePortalAccount) {
    auto* gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    AccountModel account;
    account.GoldBalance = 5;
    gm->AccountInfo = account;
    int refreshed = 0;
    GameManager::OnGetAccountInfo.Subscribe(gm, [&] { ++refreshed; });
    auto* handlers = canvas->Find("Lobby")->GetComponent<Vurev::OutGameControl>();
    ASSERT_NE(handlers, nullptr);
    Open();
    Platform::Realtime::OperationResponse answer;
    answer.parameters.Set(1, int64_t{2490000});
    answer.parameters.Set(2, int64_t{135000});
    handlers->HandleResponseExchangeMoxToGem(answer);
    Step();
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 135000);
    EXPECT_EQ(MainPlayerInfo::Instance().mox, 2490000);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 2490000);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(TextOf("Lobby/TopBar/TxtGem"), "135.000");
    EXPECT_EQ(TextOf("Lobby/TopBar/TxtMox"), "2.490.000");
    EXPECT_EQ(CommandText(), T("CONTENT_SERVER_SUCCESS"));
    EXPECT_TRUE(Shown("AbovePopup/ShopPopup"));
    // The shop's own operation does the same; a negative gem balance is kept as 0.
    shop->UpdateNewBalance(7, -3);
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 0);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 7);
    EXPECT_EQ(refreshed, 2);
    // Closing the shop closes the message it raised.
    screens->HideShopPopup();
    Step();
    EXPECT_FALSE(CommandShown());
    Platform::Destroy(gm->GetGameObject());
    Step();
}

// The fish REST service's two captcha calls over HTTP: the picture at its decoded size, the
// check's body, an answer that is no captcha, and no token in the log.
TEST_F(ShopTest, TheCaptchaCallsOverHttpKeepThePictureSizeAndNeverLogTheToken) {
    ShopPopup::captchaService = {};
    const Platform::Picture picture(64, 20, Platform::Color::Black());
    const std::vector<uint8_t> png = picture.EncodePng();
    const std::string image = Platform::Crypto::Base64Encode(png);
    bool good = true;
    Sandbox::HttpSandbox http;
    http.AddRoute("GET", "/fish/captcha", [&](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(200, good ? R"(["secret-token-1",")" + image + R"("])" : R"(["t","@@"])",
                                            "application/json");
    });
    http.AddRoute("POST", "/fish/verify", [](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(200, R"({"ErrorCode":0})", "application/json");
    });
    ASSERT_TRUE(http.Start());
    Vurev::APIUrlConfig urls;
    urls.GET_SHOP_CAPTCHA = http.BaseUrl() + "/fish/captcha";
    urls.VERIFY_SHOP_CAPTCHA = http.BaseUrl() + "/fish/verify";
    RivuDazaruApiConfig::Instance().apiUrlConfig = urls;
    Data().LockFunction.IsOpenVerifyCaptcha = true;
    std::vector<std::string> logged;
    const int sink = Platform::Log::AddSink([&](Platform::LogLevel, std::string_view line) { logged.emplace_back(line); });
    auto idle = [&] { return engine.Service<Platform::Http::HttpClient>().InFlight() == 0; };

    Open();
    ASSERT_TRUE(RunUntilReal([&] { return idle() && http.RequestCount() == 1; }));
    Step();
    EXPECT_EQ(shop->Describe(), "buying gems, both sides, captcha 64x20");
    EXPECT_EQ(shop->captchaImage->GetColor(), Platform::Color::White());
    Amount("20000");
    Confirm("ab1");
    ASSERT_TRUE(RunUntilReal([&] { return idle() && http.RequestCount() == 3; }));
    Step();
    ASSERT_GE(http.Requests().size(), 2u);
    EXPECT_EQ(http.Requests()[1].body, R"({"Verify":"secret-token-1","Text":"ab1"})");
    EXPECT_EQ(Codes(), (std::vector<int32_t>{23}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].table.Get<int64_t>(1), 20000);

    // An answer that is no captcha changes nothing on screen.
    good = false;
    shop->ChangeNewCaptcha();
    ASSERT_TRUE(RunUntilReal([&] { return idle() && http.RequestCount() == 4; }));
    Step();
    EXPECT_EQ(shop->Describe(), "buying gems, both sides, captcha 64x20");
    EXPECT_EQ(shop->captchaImage->GetColor(), Platform::Color::Black());
    Platform::Log::RemoveSink(sink);
    for (const std::string& line : logged) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    RivuDazaruApiConfig::Instance().apiUrlConfig.reset();
}

}  // namespace
