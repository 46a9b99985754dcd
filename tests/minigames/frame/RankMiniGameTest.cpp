// The Hi-Lo top-winner panel: its page bar (the first two number buttons stay with two pages or
// fewer), the cells and colours of a winner by view, an answer it cannot read, and the money-kind
// refetch against a real HTTP server, where an answer for an earlier tap is dropped.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MiniGameHubFixture.h"
#include "PageBarText.h"
#include "minigames/frame/RankMiniGame.h"
#include "minigames/frame/RankingLineHiLo.h"
#include "platform/engine/ui/Image.h"
#include "sandbox/http/HttpSandbox.h"

namespace {

using nlohmann::json;
using namespace MiniGameTest;

// A Hi-Lo top-winner answer of `n` winners.
std::string Winners(int n, const std::string& prefix = "W", int room = 3) {
    json d = json::array();
    // Names count from 1, so entry 90 is "W91". Type alternates 0 and 1, and the prize falls by
    // one per entry from 1500000, which gives neighbouring lines different contents.
    for (int i = 0; i < n; ++i)
        d.push_back({{"Nickname", prefix + std::to_string(i + 1)}, {"RoomID", room}, {"Type", i % 2}, {"PrizeValue", 1500000 - i},
                     {"CreatedTime", "2025-01-05T21:07:09"}});
    return json{{"c", 0}, {"d", d}}.dump();
}

// Feeds a real panel with answers as text and reads back what its lines, buttons and page bar
// show. Most tests go through Show and need no server; the refetch test uses HTTP and real time.
class RankMiniGameTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        panel = RankMiniGame::Build(Platform::GameObject::Create("HiLo"));
    }
    // The text and the view are set before the panel is hidden and shown again, because the panel
    // reads them when it becomes active. Hiding first matters on repeated calls: showing an
    // already visible panel would change nothing.
    void Show(const std::string& text, bool gold = true) {
        panel->responseText = text;
        panel->isMox = gold;
        panel->GetGameObject()->SetActive(false);
        panel->GetGameObject()->SetActive(true);
        Step();
    }
    std::string Bar() const { return PageBarText(*panel); }
    // Counts visible lines only, since a line without a winner stays in Rankline, hidden.
    int Rows() const {
        int n = 0;
        for (auto& r : panel->Rankline) n += r->ActiveSelf() ? 1 : 0;
        return n;
    }
    // The index is the place on the page shown, from 0, not the place in the whole listing.
    RankingLineHiLo* Line(int i) const { return panel->Rankline[size_t(i)]->GetComponent<RankingLineHiLo>(); }

    RankMiniGame* panel = nullptr;
};

TEST_F(RankMiniGameTest, TwoNumberButtonsStayWithTwoPagesOrFewer) {
    struct Case {
        int winners;
        bool pressSecond;
        std::string bar;
        int rows;
        // The height is 35 units per visible row plus 5.3: seven rows give 245 + 5.3 = 250.3 and
        // ten give 355.3.
        float height;
    } cases[] = {
        {0, false, "[1] 2", 0, 5.3f},    {7, false, "[1] 2", 7, 250.3f},     {7, true, "1 [2]", 0, 5.3f},
        {20, true, "1 [2]", 10, 355.3f}, {100, false, "[1] 2 3 forward end", 10, 355.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.winners) + (c.pressSecond ? ", page 2" : ""));
        Show(Winners(c.winners));
        // With 7 winners the second button leads to an empty page, and the bar still has to mark
        // it as current.
        if (c.pressSecond) panel->btnSecond->Press();
        EXPECT_EQ(Bar(), c.bar);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_NEAR(panel->contendRank->SizeDelta().y, c.height, 0.01);
        // Pages are rounded up: 7 winners give 16 / 10 = 1, 20 give 29 / 10 = 2, and none give 0,
        // although two buttons stay visible.
        EXPECT_EQ(panel->tableCount, (c.winners + 9) / 10);
    }
    panel->btnEnd->Press();  // 100 winners: the last of ten pages
    EXPECT_EQ(Bar(), "start back 8 9 [10]");
    // Page ten begins after nine pages of ten, at entry 90, whose name is "W91". This relies on
    // the 100-winner case being the last in the table.
    EXPECT_EQ(Line(0)->Account->GetText(), "W91");
}

TEST_F(RankMiniGameTest, AWinnersCellsByView) {
    // The same room stands for ten times the stake in coin as in gold: room 3 is 500k in coin and
    // 50k in gold.
    struct Case {
        int room;
        bool gold;
        const char* stake;
    } cases[] = {{1, false, "10k"}, {2, false, "100k"}, {3, false, "500k"}, {4, false, "1M"}, {5, false, "5M"},
                 {1, true, "1k"},   {2, true, "10k"},   {3, true, "50k"},   {4, true, "100k"}, {5, true, "500k"}};
    for (const Case& c : cases) EXPECT_EQ(RankMiniGame::StakeLabel(c.room, c.gold), c.stake) << c.room << c.gold;
    // Rooms run from 1 to 5. Outside them there is no label at all, which is how a line can leave
    // its stake cell untouched.
    EXPECT_EQ(RankMiniGame::StakeLabel(0, true), std::nullopt);
    EXPECT_EQ(RankMiniGame::StakeLabel(6, false), std::nullopt);

    Show(Winners(2, "W", 3), false);
    EXPECT_EQ(Line(0)->Bet->GetText(), "500k");
    EXPECT_EQ(Line(0)->KindWin->GetText(), "sl16");  // Type 0 (the phrases fall back to their keys here)
    EXPECT_EQ(Line(1)->KindWin->GetText(), "sl15");  // Type 1
    EXPECT_EQ(Line(0)->Time->GetText(), "05/01/2025 21:07:09");
    EXPECT_EQ(Line(0)->Prize->GetText(), "1.500.000");
    EXPECT_EQ(Line(0)->Prize->GetColor(), (Platform::Color{1, 1, 1, 1}));
    EXPECT_FALSE(panel->btnXu->IsInteractable());
    // The same winners in the gold view: the stake drops from 500k to 50k, stake and prize turn
    // gold, the name keeps its normal colour, and the button of the current view is the disabled
    // one.
    Show(Winners(2, "W", 3), true);
    EXPECT_EQ(Line(0)->Bet->GetText(), "50k");
    EXPECT_EQ(Line(0)->Prize->GetColor(), panel->_colorGold);
    EXPECT_EQ(Line(0)->Bet->GetColor(), panel->_colorGold);
    EXPECT_EQ(Line(0)->Account->GetColor(), panel->_colorNormal);
    EXPECT_FALSE(panel->btnMox->IsInteractable());
    // Another room or kind leaves its cell as it was.
    Show(json{{"c", 0}, {"d", {{{"Nickname", "X"}, {"RoomID", 9}, {"Type", 4}}}}}.dump(), true);
    // Room 9 and type 4 have no text, so the cells still hold what the Show before wrote; the
    // lines are reused, not rebuilt.
    EXPECT_EQ(Line(0)->Bet->GetText(), "50k");
    EXPECT_EQ(Line(0)->KindWin->GetText(), "sl16");
}

TEST_F(RankMiniGameTest, AnAnswerItCannotReadShowsAnEmptyListing) {
    for (const char* text : {"<html>busy</html>", R"({"c": -99})", ""}) {
        SCOPED_TRACE(text);
        // The listing is filled first, so zero rows afterwards prove that the old winners were
        // cleared.
        Show(Winners(15));
        ASSERT_EQ(Rows(), 10);
        Show(text);
        EXPECT_EQ(Rows(), 0);
        EXPECT_EQ(panel->tableCount, 0);
        EXPECT_EQ(Bar(), "[1] 2");
    }
}

TEST_F(RankMiniGameTest, AMoneyKindTapRefetchesOnPageOneAndALateAnswerIsDropped) {
    Sandbox::HttpSandbox server;
    ASSERT_TRUE(server.Start());
    // The two answers differ in size and names, 30 gold winners on three pages against 12 coin
    // winners on two, so the page count alone tells whose answer was applied.
    server.AddRoute("GET", "/top", [](const Sandbox::SandboxRequest& r) {
        const bool gold = r.QueryValue("BetType") == "1";
        auto answer = Sandbox::SandboxAnswer::Text(200, Winners(gold ? 30 : 12, gold ? "Gold" : "Coin"), "application/json");
        if (!gold) answer.delaySeconds = 0.4;  // the coin answer comes after the gold one
        return answer;
    });
    LoadedConfig::Domain()->GetTopWinnersHiLo = server.BaseUrl() + "/top";
    Show(Winners(100));
    // Four presses lead from page 1 to page 5, so that the later "[1]" shows the refetch going
    // back to the start.
    for (int i = 0; i < 4; ++i) panel->btnFoward->Press();
    ASSERT_EQ(panel->currentPosition, 5);

    panel->btnXu->Press();  // coin, slow
    EXPECT_FALSE(panel->btnXu->IsInteractable());
    panel->btnMox->Press();  // gold again, at once
    // Real time is needed here because the answer comes from an actual server and not from the
    // manual clock.
    ASSERT_TRUE(RunUntilReal([&] { return panel->tableCount == 3; }));
    EXPECT_EQ(Bar(), "[1] 2 3 forward end");
    EXPECT_EQ(Line(0)->Account->GetText(), "Gold1");
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 2; }));
    // The coin answer is held for 0.4 s, so 0.6 s is enough for it to arrive. Had it been applied,
    // the panel would show "Coin1" and two pages.
    SettleReal(0.6);
    EXPECT_EQ(Line(0)->Account->GetText(), "Gold1");
    EXPECT_EQ(panel->tableCount, 3);
    EXPECT_TRUE(panel->isMox);
    // The coin tap came first, so request 0 carries bet type 2.
    EXPECT_EQ(server.Requests()[0].QueryValue("BetType"), "2");
    EXPECT_EQ(server.Requests()[0].QueryValue("TopCount"), "100");
}

}  // namespace
