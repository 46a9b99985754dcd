// The Tai Xiu daily winners: the lines and their amounts, the two views, the failure roads of a
// bad answer, and the rank button and money-kind refetch against a real HTTP server, where an
// answer for an earlier tap is dropped.

#include <gtest/gtest.h>

#include "TaiXiuRestFixture.h"
#include "minigames/frame/taixiu/RankTaiXiu.h"
#include "minigames/frame/taixiu/XepHangTaiXiu.h"

namespace {

using namespace MiniGameTest;

json Winners(std::vector<int64_t> prizes, const std::string& prefix = "W") {
    json d = json::array();
    for (size_t i = 0; i < prizes.size(); ++i)
        d.push_back({{"GameSessionID", 41206 - int(i)}, {"AccountID", 2000 + int(i)}, {"Nickname", prefix + std::to_string(i + 1)}, {"PrizeValue", prizes[i]}});
    return d;
}

class TaiXiuRankTest : public TaiXiuRestFixture {
protected:
    void SetUp() override {
        TaiXiuRestFixture::SetUp();
        toast = Platform::GameObject::Create("Toast")->AddComponent<FlashMessageManager>();
        toast->Content = Platform::GameObject::Create("Text", toast->GetGameObject())->AddComponent<Platform::Text>();
        gm->Message = toast;
        panel = table->panelRank.Get();
    }
    void Show(const std::string& text, bool gold = true) {
        panel->responseText = text;
        panel->IsGold = gold;
        panel->GetGameObject()->SetActive(false);
        panel->GetGameObject()->SetActive(true);
        Step();
    }
    RankTaiXiu* Line(int i) const { return panel->lsRank[size_t(i)]->GetComponent<RankTaiXiu>(); }
    int Shown() const {
        int n = 0;
        for (auto& l : panel->lsRank) n += l->ActiveSelf() ? 1 : 0;
        return n;
    }
    std::string ToastShown() const { return toast->GetGameObject()->ActiveSelf() ? toast->Content->GetText() : ""; }

    FlashMessageManager* toast = nullptr;
    XepHangTaiXiu* panel = nullptr;
};

TEST_F(TaiXiuRankTest, LinesShowPlaceNicknameAndTheAmountInThousands) {
    Show(json{{"c", 0}, {"d", Winners({9999, 10000, 1234567, 0})}}.dump());
    const char* amounts[] = {"9.999", "10K", "1.234K", "0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Line(i)->rank->GetText(), std::to_string(i + 1));
        EXPECT_EQ(Line(i)->nameAccount->GetText(), "W" + std::to_string(i + 1));
        EXPECT_EQ(Line(i)->money->GetText(), amounts[i]) << i;
    }
    EXPECT_EQ(Shown(), 4);
    // Gold: the shown kind's button is inert; the amounts in gold, the rest in the pale colour.
    EXPECT_FALSE(panel->btnMox->IsInteractable());
    EXPECT_TRUE(panel->btnXu->IsInteractable());
    EXPECT_EQ(Line(0)->money->GetColor(), panel->goldTextMoney);
    EXPECT_EQ(Line(0)->nameAccount->GetColor(), panel->goldTextNameAndRank);
    // Coin: three winners, all white, the other lines hidden.
    Show(json{{"c", 0}, {"d", Winners({50000, 40000, 30000})}}.dump(), false);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(panel->lsRank[3]->ActiveSelf());
    EXPECT_EQ(Line(2)->rank->GetColor(), (Platform::Color{1, 1, 1, 1}));
    EXPECT_TRUE(panel->btnMox->IsInteractable());
    EXPECT_FALSE(panel->btnXu->IsInteractable());
    EXPECT_EQ(ToastShown(), "");
}

TEST_F(TaiXiuRankTest, AnyReadOrDrawFailureClearsTheLinesAndShowsMe33) {
    const std::string failures[] = {"", "<html>busy</html>", R"({"c": -99})",
                                    json{{"c", 0}, {"d", Winners(std::vector<int64_t>(11, 5000))}}.dump()};
    for (const std::string& text : failures) {
        SCOPED_TRACE(text.substr(0, 40));
        Show(json{{"c", 0}, {"d", Winners({1, 2})}}.dump());
        ASSERT_EQ(Shown(), 2);
        toast->Hide();
        Show(text);
        EXPECT_EQ(Shown(), 0);
        EXPECT_EQ(ToastShown(), "me33");
    }
    // The toast goes after its 3.5 s.
    RunFor(3.6);
    EXPECT_EQ(ToastShown(), "");
}

TEST_F(TaiXiuRankTest, TheRankButtonAndAMoneyKindTapRefetchAndALateAnswerIsDropped) {
    server.AddRoute("GET", "/api/LuckyDice/GetTopWinners", [](const Sandbox::SandboxRequest& r) {
        const std::string kind = r.QueryValue("BetType");
        if (kind == "2") return Envelope(Winners({700, 600}, "Coin"), 0.4);  // the coin answer comes late
        if (r.QueryValue("TopCount") == "10" && kind == "1") return Envelope(Winners({3000000, 20000, 9000}, "Gold"));
        return Sandbox::SandboxAnswer::Text(200, "");
    });
    table->btnRank->Press();
    ASSERT_TRUE(RunUntilReal([&] { return panel->GetGameObject()->ActiveSelf(); }));
    Step();
    EXPECT_TRUE(panel->IsGold);
    EXPECT_EQ(Line(0)->nameAccount->GetText(), "Gold1");
    EXPECT_EQ(Line(0)->money->GetText(), "3.000K");
    EXPECT_EQ(Shown(), 3);

    panel->btnXu->Press();  // coin, slow
    EXPECT_FALSE(panel->btnXu->IsInteractable());
    EXPECT_TRUE(panel->btnMox->IsInteractable());
    panel->btnMox->Press();  // gold again, at once
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 3; }));
    SettleReal(0.7);
    // The coin answer arrived last and was dropped: the gold lines under the gold buttons.
    EXPECT_TRUE(panel->IsGold);
    EXPECT_EQ(Line(0)->nameAccount->GetText(), "Gold1");
    EXPECT_EQ(Line(0)->money->GetColor(), panel->goldTextMoney);
    EXPECT_EQ(server.Requests()[1].QueryValue("BetType"), "2");

}

}  // namespace
