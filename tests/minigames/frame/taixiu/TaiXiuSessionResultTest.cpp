// The Tai Xiu session-results panel in the real window: a session opened from the history strip
// with its bets fetched from a real HTTP server (tables, totals, paging, own nickname, times),
// the shared sort flag, stepping between sessions, dice that cannot be shown, and a late answer
// for a session no longer shown.

#include <gtest/gtest.h>

#include "TaiXiuFixture.h"
#include "sandbox/http/HttpSandbox.h"

namespace MiniGameTest {
namespace {

// `xiu` bets on Xiu and `tai` on Tai for `session`; the seventh Tai bet is the player's.
json Bets(int64_t session, int xiu, int tai) {
    json list = json::array();
    for (int i = 0; i < xiu + tai; ++i) {
        const bool onXiu = i < xiu;
        const int k = onXiu ? i : i - xiu;
        list.push_back({{"Nickname", !onXiu && k == 6 ? "Tester" : std::string(onXiu ? "x" : "t") + char('a' + k)},
                        {"LocationID", onXiu ? 1 : 2},
                        {"BetValue", 1000 * (i + 1)},
                        {"RefundValue", i == 0 ? 500 : 0},
                        {"CreatedTime", i == 0 ? "2025-01-05T09:05:03" : "2025-01-05T10:11:12"}});
    }
    return {{"c", 0}, {"d", {{"GameSessionID", session}, {"ResultPrize", list}}}};
}

class TaiXiuSessionResultTest : public TaiXiuFixture {
protected:
    void SetUp() override {
        TaiXiuFixture::SetUp();
        gm->AccountInfo->Nickname = "Tester";
        ASSERT_TRUE(server.Start());
        server.AddRoute("POST", "/bets", [this](const Sandbox::SandboxRequest& r) {
            const int64_t session = std::stoll(r.QueryValue("SessionID"));
            auto answer = Sandbox::SandboxAnswer::Text(200, Bets(session, session == 41206 ? 3 : 1, session == 41206 ? 17 : 2).dump(),
                                                       "application/json");
            if (session == slowSession) answer.delaySeconds = 0.4;
            return answer;
        });
        LoadedConfig::Domain()->GetBetDetailsLuckyDice = server.BaseUrl() + "/bets";
        Push("gameHistory", json::array({json::array({{{"GameSessionID", 41206}, {"DiceSum", 11}, {"Dice1", 2}, {"Dice2", 4}, {"Dice3", 5}, {"LocationIDWin", 2}},
                                                      {{"GameSessionID", 41205}, {"DiceSum", 7}, {"Dice1", 1}, {"Dice2", 3}, {"Dice3", 3}, {"LocationIDWin", 1}},
                                                      {{"GameSessionID", 41204}, {"DiceSum", 7}, {"Dice1", 0}, {"Dice2", 3}, {"Dice3", 4}, {"LocationIDWin", 1}}})}));
        Step();  // the strip's tiles start
        panel = table->PanelResultTaiXiu.Get();
        ASSERT_NE(panel, nullptr);
    }
    // Taps strip tile `i` and waits for the bets of its session.
    void Open(int tile, size_t bets) {
        table->listHistory[static_cast<size_t>(tile)]->GetComponent<Platform::Button>()->Press();
        ASSERT_TRUE(RunUntilReal([&] { return Count(*panel->contendTai) + Count(*panel->contendXiu) == bets; }));
    }
    static size_t Count(const ResultContendTaiXiu& t) { return t.lsResult.size(); }
    static int Rows(const ResultContendTaiXiu& t) {
        int n = 0;
        for (auto& r : t.lsContendBet) n += r->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    static std::string Stakes(const ResultContendTaiXiu& t) {
        std::string out;
        for (auto& r : t.lsContendBet)
            if (r->GetGameObject()->ActiveSelf()) out += (out.empty() ? "" : " ") + r->betValue->GetText();
        return out;
    }

    Sandbox::HttpSandbox server;
    int64_t slowSession = 0;
    PanelResultTaiXiu* panel = nullptr;
};

TEST_F(TaiXiuSessionResultTest, ATileOpensItsSessionWithBothTablesTotalsAndPages) {
    Open(0, 20);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(panel->txtSessionID), "#41206");
    EXPECT_EQ(Text(panel->txtResult), "11");
    EXPECT_EQ(Text(panel->txtDay), "05/01/2025");
    EXPECT_TRUE(Shown(panel->taiWin));
    EXPECT_FALSE(Shown(panel->xiuWin));
    EXPECT_EQ(panel->dice3->GetSprite()->name, "dice_5");
    ResultContendTaiXiu &xiu = *panel->contendXiu, &tai = *panel->contendTai;
    EXPECT_EQ(Count(xiu), 3u);
    EXPECT_EQ(Count(tai), 17u);
    EXPECT_EQ(panel->pageManager->TotalPage, 3);
    // Totals over every bet, not only the page: Xiu 1..3 thousand, Tai 4..20 thousand.
    EXPECT_EQ(Text(xiu.txtTotalBet), "6.000");
    EXPECT_EQ(Text(xiu.txtTotalRefund), "500");
    EXPECT_EQ(Text(tai.txtTotalBet), "204.000");
    EXPECT_EQ(xiu.txtTotalBet->GetColor(), ResultContendTaiXiu::COLOR_VALUE_MOX);
    // Rows: "H:m:s" without leading zeros; the player's nickname in yellow.
    EXPECT_EQ(Text(xiu.lsContendBet[0]->time), "9:5:3");
    EXPECT_EQ(Text(tai.lsContendBet[6]->nickName), "Tester");
    EXPECT_EQ(tai.lsContendBet[6]->nickName->GetColor(), ResultContendTaiXiu::OwnColor);
    EXPECT_EQ(tai.lsContendBet[5]->nickName->GetColor(), ResultContendTaiXiu::COLOR_TEXT_MOX);
    // Page 3 through the page bar: one Tai row, no Xiu row.
    panel->pageManager->BtnThird->Press();
    EXPECT_EQ(Rows(tai), 1);
    EXPECT_EQ(Rows(xiu), 0);
    EXPECT_EQ(Stakes(tai), "20.000");

    // Coin: the same session asked again in coin, white cells; the player's nickname stays yellow.
    panel->btnXu->Press();
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 2; }));
    ASSERT_TRUE(RunUntilReal([&] { return !tai.isMox && Rows(tai) == 8; }));
    EXPECT_EQ(server.Requests()[1].QueryValue("BetType"), "2");
    EXPECT_EQ(tai.lsContendBet[6]->nickName->GetColor(), ResultContendTaiXiu::OwnColor);
    EXPECT_EQ(tai.lsContendBet[5]->nickName->GetColor(), (Platform::Color{1, 1, 1, 1}));
    EXPECT_FALSE(panel->btnXu->IsInteractable());
}

TEST_F(TaiXiuSessionResultTest, TheSortButtonsShareOneDirectionFlag) {
    Open(0, 20);
    ResultContendTaiXiu& tai = *panel->contendTai;
    tai.sortBet->Press();
    EXPECT_EQ(Stakes(tai).substr(0, 13), "20.000 19.000");
    tai.sortBet->Press();
    EXPECT_EQ(Stakes(tai).substr(0, 11), "4.000 5.000");
    // The next column keeps inverting the one flag: names Z to A after a stake sort.
    tai.sortBet->Press();
    tai.sortName->Press();
    EXPECT_EQ(Text(tai.lsContendBet[0]->nickName), "tq");
    EXPECT_EQ(Text(tai.lsContendBet[7]->nickName), "tj");
    EXPECT_EQ(tai.lsResult[11].Nickname, "Tester");  // after "tf", before "te"
    const std::pair<const char*, const char*> names[] = {{"an", "Binh"}, {"Binh", "binh2"}, {"Binh", "binh"}, {"b", "ba"}};
    for (auto [a, b] : names) EXPECT_LT(ResultContendTaiXiu::CompareNames(a, b), 0) << a << " " << b;
}

TEST_F(TaiXiuSessionResultTest, StepsWithinTheListAndRejectsDiceThatCannotBeShown) {
    Open(1, 3);
    EXPECT_EQ(Text(panel->txtSessionID), "#41205");
    // The oldest session of the list has a 0 die: not shown, and nothing asked.
    const size_t asked = server.Requests().size();
    panel->btnBack->Press();
    Step();
    EXPECT_EQ(panel->_sessionID, 41204);
    EXPECT_EQ(Text(panel->txtSessionID), "#41205");
    EXPECT_EQ(server.Requests().size(), asked);
    // Newer twice: 41205, then 41206; once more past the newest changes nothing.
    panel->btnNext->Press();
    panel->btnNext->Press();
    ASSERT_TRUE(RunUntilReal([&] { return Count(*panel->contendTai) == 17; }));
    EXPECT_EQ(Text(panel->txtSessionID), "#41206");
    panel->btnNext->Press();
    EXPECT_EQ(panel->_sessionID, 41206);
    EXPECT_EQ(Count(*panel->contendTai), 17u);

    struct Dice {
        int d1, d2, d3, sum;
        bool shown;
    } dice[] = {{1, 1, 1, 3, true}, {6, 6, 6, 18, true}, {0, 3, 4, 7, false}, {7, 1, 1, 9, false}, {2, 2, 2, 7, false}, {-1, 4, 4, 7, false}};
    for (const Dice& d : dice)
        EXPECT_EQ(PanelResultTaiXiu::ValidDice({.DiceSum = d.sum, .Dice1 = d.d1, .Dice2 = d.d2, .Dice3 = d.d3}), d.shown)
            << d.d1 << d.d2 << d.d3;
}

TEST_F(TaiXiuSessionResultTest, ALateAnswerForAnOlderSessionIsDropped) {
    slowSession = 41205;
    table->listHistory[1]->GetComponent<Platform::Button>()->Press();  // 41205, answered late
    Step();
    panel->btnNext->Press();  // 41206 at once
    ASSERT_TRUE(RunUntilReal([&] { return Count(*panel->contendTai) == 17; }));
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 2; }));
    SettleReal(0.6);
    EXPECT_EQ(Count(*panel->contendTai), 17u);
    EXPECT_EQ(Rows(*panel->contendTai), 8);
    EXPECT_EQ(Text(panel->txtSessionID), "#41206");
}

TEST_F(TaiXiuSessionResultTest, AnAnswerWithoutBetsClearsTheTables) {
    server.AddRoute("POST", "/empty", [](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(200, R"({"c": 0, "d": {"GameSessionID": 41206, "ResultPrize": []}})", "application/json");
    });
    Open(0, 20);
    LoadedConfig::Domain()->GetBetDetailsLuckyDice = server.BaseUrl() + "/empty";
    panel->btnXu->Press();
    ASSERT_TRUE(RunUntilReal([&] { return Count(*panel->contendTai) == 0; }));
    EXPECT_EQ(Text(panel->contendTai->txtTotalBet), "0");
    EXPECT_EQ(Rows(*panel->contendXiu), 0);
    EXPECT_FALSE(panel->pageManager->BtnFirst->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace MiniGameTest
