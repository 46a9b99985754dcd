// The Tai Xiu statistics in the real window: the dice chart drawn from pushed histories (columns,
// point heights, segments, caption, toggles, pools, drawing when shown) and the two result grids
// read from the statistics answer (stop versus skip at session 0, six rows a column, bad answers),
// with the statistics button against a real HTTP server.

#include <gtest/gtest.h>

#include <cmath>

#include "TaiXiuFixture.h"
#include "minigames/frame/taixiu/StatisticalResultTaiXiu.h"
#include "platform/engine/ui/Image.h"
#include "sandbox/http/HttpSandbox.h"

namespace MiniGameTest {
namespace {

json Played(int64_t id, int d1, int d2, int d3) {
    return {{"GameSessionID", id}, {"DiceSum", d1 + d2 + d3}, {"Dice1", d1}, {"Dice2", d2}, {"Dice3", d3}, {"LocationIDWin", d1 + d2 + d3 <= 10 ? 1 : 2}};
}

// `n` sessions, newest first, with dice that run through the faces.
json History(int n) {
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back(Played(9000 - i, i % 6 + 1, (i + 2) % 6 + 1, 6 - i % 6));
    return list;
}

Platform::Vector2 At(const Platform::Transform* t) { return t->AnchoredPosition(); }

class TaiXiuStatisticsTest : public TaiXiuFixture {
protected:
    void SetUp() override {
        TaiXiuFixture::SetUp();
        chart = table->statisticalDiceEvent.Get();
        grids = table->panelStatistical->StatisticalResult.Get();
        statistics = table->panelStatistical->GetGameObject();
        ASSERT_TRUE(chart && grids);
    }
    void PushHistory(const json& list) { Push("gameHistory", json::array({list})); }
    void OpenStatistics() {
        statistics->SetActive(true);
        Step();
    }
    std::string Grid(const json& type1, const json& type2) {
        return json{{"c", 0}, {"d", {{"Type1", type1}, {"Type1Location1", 4}, {"Type1Location2", 5}, {"Type2", type2}, {"Type2Location1", 6}, {"Type2Location2", 7}}}}.dump();
    }
    // The shown cells of a pool as "x,y" positions.
    static std::vector<std::string> Cells(const StatisticalPool& pool) {
        std::vector<std::string> out;
        for (auto& h : pool.items)
            if (h->ActiveSelf()) {
                const auto p = h->GetTransform()->AnchoredPosition();
                out.push_back(std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)));
            }
        return out;
    }

    StatisticalDiceEvent* chart = nullptr;
    StatisticalResultEventTaiXiu* grids = nullptr;
    Platform::GameObject* statistics = nullptr;
};

TEST_F(TaiXiuStatisticsTest, TheChartDrawsTwentyColumnsAndJoinsThemWhenShown) {
    // Pushed while the panel is hidden: kept, drawn as it shows.
    PushHistory(History(25));
    EXPECT_TRUE(chart->_lsRectPointDice1.empty());
    OpenStatistics();
    ASSERT_EQ(chart->_lsRectPointDice1.size(), 20u);
    EXPECT_EQ(chart->_lsRectPointDice3.size(), 20u);
    EXPECT_EQ(chart->_lsLine.Shown(), 4u * 19u);
    EXPECT_EQ(chart->_lsPointResult.Shown(), 20u);
    // Column c at x = -32 (c + 1); a die v at 32 v; a sum s at (s - 3) H / 15.
    const float h = chart->StatisticalResult->Size().y;
    EXPECT_EQ(At(chart->_lsRectPointDice1[0].Get()), (Platform::Vector2{-32, 32}));
    EXPECT_EQ(At(chart->_lsRectPointDice2[0].Get()), (Platform::Vector2{-32, 96}));
    EXPECT_EQ(At(chart->_lsRectPointDice1[19].Get()), (Platform::Vector2{-640, 64}));
    const auto sum0 = At(chart->_lsPointResult.items[0]->GetTransform());
    EXPECT_FLOAT_EQ(sum0.y, (1 + 3 + 6 - 3) * h / 15);
    EXPECT_EQ(chart->panelDice1->GetTransform(), chart->_lsRectPointDice1[0]->GetGameObject()->Parent()->GetTransform());
    // Sum 10: a white dot with a black label; the caption describes the latest session.
    auto* label = chart->_lsPointResult.items[0]->GetComponent<StatisticalResultTaiXiu>();
    EXPECT_EQ(Text(label->txtResult), "10");
    EXPECT_EQ(label->txtResult->GetColor(), (Platform::Color{0, 0, 0, 1}));
    EXPECT_EQ(Text(chart->TxtSession), "(#9000)");
    EXPECT_EQ(Text(chart->TxtResult), "tx3810(1-3-6)");

    // One session: four points and no segment; the pools keep what they made.
    const size_t made = chart->_lsLine.items.size();
    PushHistory(json::array({Played(9100, 3, 4, 4)}));
    EXPECT_EQ(chart->_lsLine.Shown(), 0u);
    EXPECT_EQ(chart->_lsPointDice.Shown(), 3u);
    EXPECT_EQ(chart->_lsPointResult.Shown(), 1u);
    EXPECT_EQ(Text(chart->TxtResult), "tx3711(3-4-4)");
    EXPECT_EQ(chart->_lsPointResult.items[0]->GetComponent<Platform::Image>()->GetColor(), (Platform::Color{0, 0, 0, 1}));
    PushHistory(History(25));
    EXPECT_EQ(chart->_lsLine.items.size(), made);
    EXPECT_EQ(chart->_lsPointDice.items.size(), 60u);
    // An empty list keeps the drawing; a toggle switched off stays off through the next history.
    PushHistory(json::array());
    EXPECT_EQ(chart->_lsLine.Shown(), 76u);
    chart->ToggleLineDice2->SetIsOn(false);
    EXPECT_FALSE(chart->panelDice2->ActiveSelf());
    PushHistory(History(5));
    EXPECT_FALSE(chart->panelDice2->ActiveSelf());
    EXPECT_TRUE(chart->panelDice1->ActiveSelf());
}

TEST_F(TaiXiuStatisticsTest, ASegmentRunsFromItsFirstPointAtTheAngleOfTheSecond) {
    OpenStatistics();
    auto* a = Platform::GameObject::Create("A", chart->panelDice1.Get())->GetTransform();
    auto* b = Platform::GameObject::Create("B", chart->panelDice1.Get())->GetTransform();
    auto* line = Platform::GameObject::Create("Line", chart->panelDice1.Get());
    line->AddComponent<Platform::Image>();
    a->SetAnchoredPosition({-64, 64});
    b->SetAnchoredPosition({-32, 96});
    chart->DrawLine(*line->GetTransform(), *a, *b, 3);
    EXPECT_FLOAT_EQ(line->GetTransform()->SizeDelta().x, std::sqrt(2.f) * 32);
    EXPECT_FLOAT_EQ(line->GetTransform()->SizeDelta().y, 2.5f);
    EXPECT_EQ(line->GetTransform()->Pivot(), (Platform::Vector2{0, 0.5f}));
    EXPECT_NEAR(line->GetTransform()->LocalEulerAngles().z, 45, 1e-3);
    EXPECT_NEAR(line->GetTransform()->Position().x, a->Position().x, 1e-3);
    EXPECT_EQ(line->GetComponent<Platform::Image>()->GetColor(), (Platform::Color{0, 1, 1, 1}));
}

TEST_F(TaiXiuStatisticsTest, TheGridsStopOrSkipAtSessionZeroSixRowsAColumn) {
    json simple = json::array(), detail = json::array();
    for (int i = 0; i < 9; ++i) simple.push_back(i == 5 ? Played(0, 0, 0, 0) : Played(100 + i, 4, 2, i % 2 ? 6 : 1));
    for (int i = 0; i < 9; ++i) detail.push_back(i == 2 ? Played(0, 0, 0, 0) : Played(100 + i, 4, 4, i % 3 + 1));
    grids->InitStatistical(Grid(detail, simple));  // handed over while hidden
    EXPECT_TRUE(Cells(grids->_listResultSimple).empty());
    OpenStatistics();
    // Simple: stops at index 5, five cells down the first column.
    EXPECT_EQ(Cells(grids->_listResultSimple), (std::vector<std::string>{"16,-16", "16,-48", "16,-80", "16,-112", "16,-144"}));
    EXPECT_EQ(grids->_listResultSimple.items[1]->GetComponent<Platform::Image>()->GetColor(), (Platform::Color{0, 0, 0, 1}));
    EXPECT_EQ(grids->_listResultSimple.items[0]->GetComponent<Platform::Image>()->GetColor(), (Platform::Color{1, 1, 1, 1}));
    // Detailed: index 2 stays empty, index 6 tops the second column.
    const auto cells = Cells(grids->_listResultDetail);
    EXPECT_EQ(cells, (std::vector<std::string>{"16,-16", "16,-48", "16,-112", "16,-144", "16,-176", "48,-16", "48,-48", "48,-80"}));
    EXPECT_EQ(Text(grids->_listResultDetail.items[2]->GetComponent<StatisticalResultTaiXiu>()->txtResult), "9");  // record 3
    EXPECT_EQ(Text(grids->TxtTotalXiuDetail), "4");
    EXPECT_EQ(Text(grids->TxtTotalTaiSimple), "7");
    EXPECT_EQ(StatisticalResultEventTaiXiu::ConvertToPosition(1, 0), (Platform::Vector2{48, -16}));

    // The same text again draws the same; an unreadable or data-less one empties the grids and
    // keeps the counts; an empty one changes nothing.
    grids->InitStatistical(Grid(detail, simple));
    EXPECT_EQ(Cells(grids->_listResultDetail), cells);
    EXPECT_EQ(grids->_listResultDetail.items.size(), 8u);
    grids->InitStatistical("");
    EXPECT_EQ(Cells(grids->_listResultDetail), cells);
    for (const char* bad : {"not json", R"({"c": -99})"}) {
        grids->InitStatistical(Grid(detail, simple));
        grids->InitStatistical(bad);
        EXPECT_TRUE(Cells(grids->_listResultDetail).empty()) << bad;
        EXPECT_TRUE(Cells(grids->_listResultSimple).empty()) << bad;
        EXPECT_EQ(Text(grids->TxtTotalXiuDetail), "4") << bad;
    }
}

TEST_F(TaiXiuStatisticsTest, TheButtonFetchesAndAnOpenPanelRefetchesOnANewHistory) {
    Sandbox::HttpSandbox server;
    ASSERT_TRUE(server.Start());
    server.AddRoute("POST", "/stats", [&](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(200, Grid(History(7), History(3)), "application/json");
    });
    LoadedConfig::Domain()->GetStatisticalLuckyDice = server.BaseUrl() + "/stats";
    PushHistory(History(4));
    table->btnStatistical->Press();
    ASSERT_TRUE(RunUntilReal([&] { return statistics->ActiveSelf() && grids->_listResultDetail.Shown() == 7; }));
    EXPECT_EQ(grids->_listResultSimple.Shown(), 3u);
    EXPECT_EQ(chart->_lsRectPointDice1.size(), 4u);  // the history pushed before the panel opened
    PushHistory(History(6));
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 2; }));
    EXPECT_EQ(chart->_lsRectPointDice1.size(), 6u);
}

}  // namespace
}  // namespace MiniGameTest
