// The popups' requests behind the loading panel against its 20 s deadline: a failure within it is
// told (a toast and the error popup), while one that comes after it, the player told then, is
// dropped, and so is a late good answer: it neither ends another wait nor sends an exchange.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "fish_a/screens/HistoryPopup.h"
#include "fish_a/screens/RankPopup.h"
#include "fish_a/screens/ShopPopup.h"

namespace {

using Vurev::ResponseData;
using Callback = std::function<void(const ResponseData&)>;

ResponseData Failed() {
    ResponseData r;
    r.isTimeOut = true;
    return r;
}

ResponseData Good(const std::string& body) {
    ResponseData r;
    r.data = body;
    r.statusCodeSardane = 200;
    return r;
}

class LoadingDeadlineTest : public ScreenTesting::LobbyFixture {
protected:
    LoadingDeadlineTest() {
        auto& gates = RivuDazaruApiConfig::Instance().gameData->LockFunction;
        gates.IsOpenLeaderBoard = gates.IsOpenHistory = gates.IsOpenVerifyCaptcha = true;
        screens->FindRankPopup()->request = [this](Vurev::RankPopup::List, Callback answer) { held.push_back(answer); };
        screens->FindHistoryPopup()->request = [this](Vurev::HistoryPopup::List, Callback answer) {
            held.push_back(answer);
        };
        Vurev::ShopPopup::captchaService.fetch = [](auto deliver) {
            deliver("token", Platform::Picture(98, 45, Platform::Color::White()));
        };
        Vurev::ShopPopup::captchaService.verify = [this](const std::string&, const std::string&, Callback answer) {
            held.push_back(answer);
        };
    }
    ~LoadingDeadlineTest() override { Vurev::ShopPopup::captchaService = {}; }

    struct Case {
        const char* name;
        std::function<void(LoadingDeadlineTest&)> ask;  // opens the popup: its request is held
        const char* goodBody;
    };
    static std::vector<Case> Cases() {
        return {
            {"rank list", [](LoadingDeadlineTest& t) { t.screens->ShowRankPopup(); }, "[]"},
            {"history list", [](LoadingDeadlineTest& t) { t.screens->ShowHistoryPopup(); }, "[]"},
            {"shop check",
             [](LoadingDeadlineTest& t) {
                 t.screens->ShowShopPopup(Vurev::STATE_SHOP::UNLOCK);
                 Vurev::ShopPopup* shop = t.screens->FindShopPopup();
                 shop->input->SetText("1.000.000");
                 shop->captchaInput->TypeText("K7Q");
                 shop->OnConfirmValue();
             },
             R"({"ErrorCode":0})"},
        };
    }
    // Asks as `c` does and hands back the request held.
    Callback Ask(const Case& c) {
        screens->HideAllPopup();
        held.clear();
        sent.clear();
        c.ask(*this);
        Step();
        EXPECT_EQ(held.size(), 1u) << c.name;
        EXPECT_TRUE(Shown("LoadingPanel")) << c.name;
        return held.empty() ? Callback([](const ResponseData&) {}) : held.back();
    }
    bool ToastShown() const { return Shown("AbovePopup/ToastPopup"); }
    bool CommandShown() const { return Shown("BelowPopup/CommandPopup"); }

    std::vector<Callback> held;
};

TEST_F(LoadingDeadlineTest, AFailureWithinTheDeadlineIsToldAndOneAfterItIsDropped) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Within the deadline: the toast and the error popup, the panel hidden.
        Callback answer = Ask(c);
        RunFor(19.9);
        answer(Failed());
        Step();
        EXPECT_FALSE(Shown("LoadingPanel"));
        EXPECT_TRUE(ToastShown());
        EXPECT_EQ(TextOf("AbovePopup/ToastPopup/TxtToast"), "NOT_CONNECT_AUTHEN_SERVER");
        EXPECT_TRUE(CommandShown());
        EXPECT_EQ(TextOf("BelowPopup/CommandPopup/TxtContent"), "ERROR_CONNECT_SERVER_LOGIC");
        RunFor(2);

        // Past it: the deadline's word once, then nothing from the late failure.
        ScreenTesting::ToldNotices notices;
        answer = Ask(c);
        RunFor(20.1);
        EXPECT_EQ(notices.texts, std::vector<std::string>{"me12"});
        EXPECT_FALSE(Shown("LoadingPanel"));
        answer(Failed());
        Step();
        EXPECT_FALSE(ToastShown());
        EXPECT_FALSE(CommandShown());

        // A late good answer ends no wait shown since and sends nothing.
        screens->ShowLoadingScreen(nullptr, "");
        answer(Good(c.goodBody));
        Step();
        EXPECT_TRUE(Shown("LoadingPanel"));
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(notices.texts.size(), 1u);
        screens->HiddenLoadingScreen();
        Step();
    }
}

// Within the deadline a good shop check still sends its exchange.
TEST_F(LoadingDeadlineTest, AGoodShopCheckWithinTheDeadlineSendsTheExchange) {
    Callback answer = Ask(Cases()[2]);
    RunFor(19.9);
    answer(Good(R"({"ErrorCode":0})"));
    Step();
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_EQ(Codes(), std::vector<int32_t>{23});
}

}  // namespace
