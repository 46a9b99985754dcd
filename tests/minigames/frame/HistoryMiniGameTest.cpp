// The shared mini-game history panel: paging of the listing, the cell texts and colours of the
// three games, the failure roads of a bad answer, and the money-kind refetch against a real HTTP
// server, where an answer for an earlier tap is dropped.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MiniGameHubFixture.h"
#include "PageBarText.h"
#include "minigames/frame/HistoryLineHiLo.h"
#include "minigames/frame/HistoryLineTaixiu.h"
#include "minigames/frame/HistoryMiniGame.h"
#include "platform/engine/ui/Image.h"
#include "sandbox/http/HttpSandbox.h"

namespace {

using nlohmann::json;
using namespace MiniGameTest;

// A Tai Xiu history answer of `n` sessions numbered from `first` down.
std::string TaiXiuAnswer(int n, int64_t first = 5000, int64_t bet = 10000) {
    json d = json::array();
    for (int i = 0; i < n; ++i)
        d.push_back({{"GameSessionID", first - i}, {"StartTime", "2025-01-05T09:05:03"}, {"LocationName", i % 2 ? "1" : "2"},
                     {"Result", "2-4-5"}, {"TotalBetValue", bet}, {"RefundValue", 0}, {"PrizeValue", 19600}});
    return json{{"c", 0}, {"d", d}}.dump();
}

class HistoryMiniGameTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        toast = Platform::GameObject::Create("Toast")->AddComponent<FlashMessageManager>();
        toast->Content = Platform::GameObject::Create("Text", toast->GetGameObject())->AddComponent<Platform::Text>();
        gm->Message = toast;
        panel = HistoryMiniGame::Build(Platform::GameObject::Create("Window"), EMiniGame::TaiXiu);
    }
    void Show(const std::string& text, bool gold = true) {
        panel->responseText = text;
        panel->isMox = gold;
        panel->GetGameObject()->SetActive(false);
        panel->GetGameObject()->SetActive(true);
        Step();
    }
    std::string Bar() const { return PageBarText(*panel); }
    int Rows() const {
        int n = 0;
        for (auto& r : panel->historyline) n += r->ActiveSelf() ? 1 : 0;
        return n;
    }
    HistoryLineTaixiu* Line(int i) const { return panel->historyline[static_cast<size_t>(i)]->GetComponent<HistoryLineTaixiu>(); }
    float Height() const { return panel->contendHistory->SizeDelta().y; }

    FlashMessageManager* toast = nullptr;
    HistoryMiniGame* panel = nullptr;
};

TEST_F(HistoryMiniGameTest, PagesTenRowsUnderThreeNumberButtonsAndFourArrows) {
    struct Case {
        int records;
        const char* action;  // what is pressed after showing: "", "end", "end back", "forward forward"
        std::string bar;
        int rows;
        float height;
        const char* firstSession;
    } cases[] = {
        {0, "", "", 0, 5.3f, nullptr},
        {7, "", "[1]", 7, 250.3f, "5000"},
        {20, "", "[1] 2", 10, 355.3f, "5000"},
        {20, "second", "1 [2]", 10, 355.3f, "4990"},
        {95, "", "[1] 2 3 forward end", 10, 355.3f, "5000"},
        {95, "end", "start back 8 9 [10]", 5, 180.3f, "4910"},
        {95, "end back", "start back 8 [9] 10 forward end", 10, 355.3f, "4920"},
        {95, "forward forward forward forward", "start back 4 [5] 6 forward end", 10, 355.3f, "4960"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, " + c.action);
        Show(TaiXiuAnswer(c.records));
        const std::string action = c.action;
        for (size_t at = 0; at < action.size();) {
            const size_t end = std::min(action.find(' ', at), action.size());
            const std::string press = action.substr(at, end - at);
            (press == "end" ? panel->btnEnd : press == "back" ? panel->btnBack : press == "second" ? panel->btnSecond : panel->btnFoward)->Press();
            at = end + 1;
        }
        EXPECT_EQ(Bar(), c.bar);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_NEAR(Height(), c.height, 0.01);
        EXPECT_EQ(panel->tableCount, (c.records + 9) / 10);
        if (c.firstSession) EXPECT_EQ(Line(0)->gameSession->GetText(), c.firstSession);
    }
}

TEST_F(HistoryMiniGameTest, CardIdsAndHandsReadAsTheirTexts) {
    const std::pair<int, const char*> cards[] = {{0, "2♠"}, {7, "9♠"}, {8, "10♠"}, {12, "A♠"}, {13, "2♣"},
                                                 {25, "A♣"}, {34, "10♦"}, {38, "A♦"}, {51, "A♥"}, {52, ""}, {-1, "1♠"}};
    for (auto [id, text] : cards) EXPECT_EQ(HistoryMiniGame::ConvertCardId(id), text) << id;
    auto hands = [](std::vector<int> values) {
        std::vector<OttPlayResult> list;
        for (int v : values) list.push_back({v});
        return HistoryMiniGame::ConvertResultOtt(list);
    };
    EXPECT_EQ(hands({1, 3}), "ott18 ott20");  // the phrases fall back to their keys here
    EXPECT_EQ(hands({0}), "");
    EXPECT_EQ(hands({}), "");
    EXPECT_EQ(hands({5, 6, 2}), "ott22 ott19");
}

TEST_F(HistoryMiniGameTest, RowsShowTheRecordAndTheMoneyKindColours) {
    Show(TaiXiuAnswer(2));
    HistoryLineTaixiu* row = Line(0);
    EXPECT_EQ(row->time->GetText(), "05/01/2025 09:05:03");
    EXPECT_EQ(row->gateBet->GetText(), "tx43");  // LocationName "2"
    EXPECT_EQ(Line(1)->gateBet->GetText(), "tx44");
    EXPECT_EQ(row->bet->GetText(), "10.000");
    EXPECT_EQ(row->time->GetColor(), panel->_colorNormal);
    EXPECT_EQ(row->prize->GetColor(), panel->_colorGold);
    EXPECT_FALSE(panel->btnMox->IsInteractable());
    EXPECT_TRUE(panel->btnXu->IsInteractable());
    Show(TaiXiuAnswer(2), false);
    EXPECT_EQ(row->prize->GetColor(), (Platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(row->time->GetColor(), (Platform::Color{1, 1, 1, 1}));

    // A Hi-Lo panel: an opening card has no gate; the others say high or low.
    auto* hilo = HistoryMiniGame::Build(Platform::GameObject::Create("HiLo"), EMiniGame::HiLo);
    hilo->responseText = json{{"c", 0}, {"d", {{{"TurnID", 9}, {"Step", 1}, {"LocationID", 1}, {"CardID", 38}},
                                               {{"TurnID", 9}, {"Step", 2}, {"LocationID", 0}, {"CardID", 0}}}}}.dump();
    hilo->isMox = true;
    hilo->GetGameObject()->SetActive(true);
    auto* first = hilo->historyline[0]->GetComponent<HistoryLineHiLo>();
    auto* second = hilo->historyline[1]->GetComponent<HistoryLineHiLo>();
    EXPECT_EQ(first->gate->GetText(), "");
    EXPECT_EQ(first->result->GetText(), "A♦");
    EXPECT_EQ(second->gate->GetText(), "hl14");
    EXPECT_EQ(second->betvalue->GetColor(), hilo->_colorGold);
}

TEST_F(HistoryMiniGameTest, BadAnswersTakeTheirFailureRoads) {
    Show(TaiXiuAnswer(15));
    // Unreadable: the toast, then page 1 of what the panel held.
    Show("<html>busy</html>");
    EXPECT_TRUE(toast->GetGameObject()->ActiveSelf());
    EXPECT_EQ(toast->Content->GetText(), "me-999002");
    EXPECT_EQ(Bar(), "[1] 2");
    EXPECT_EQ(Rows(), 10);
    // An error answer without data: an empty table, no page buttons.
    Show(R"({"c": -99})");
    EXPECT_EQ(Bar(), "");
    EXPECT_EQ(Rows(), 0);
    // A list longer than the rows of the layout never draws past them.
    panel->historyline.resize(4);
    Show(TaiXiuAnswer(9));
    EXPECT_EQ(Rows(), 4);
}

TEST_F(HistoryMiniGameTest, AMoneyKindTapRefetchesOnPageOneAndALateAnswerIsDropped) {
    Sandbox::HttpSandbox server;
    ASSERT_TRUE(server.Start());
    server.AddRoute("GET", "/history", [](const Sandbox::SandboxRequest& r) {
        const bool gold = r.QueryValue("BetType") == "1";
        auto answer = Sandbox::SandboxAnswer::Text(200, TaiXiuAnswer(gold ? 30 : 12, gold ? 7000 : 3000, gold ? 10000 : 500),
                                                   "application/json");
        if (!gold) answer.delaySeconds = 0.4;  // the coin answer comes after the gold one
        return answer;
    });
    LoadedConfig::Domain()->GetAccountHistoryLuckyDice = server.BaseUrl() + "/history";
    Show(TaiXiuAnswer(95));
    for (int i = 0; i < 4; ++i) panel->btnFoward->Press();
    ASSERT_EQ(panel->currentPosition, 5);

    panel->btnXu->Press();  // coin, slow
    EXPECT_FALSE(panel->btnXu->IsInteractable());
    panel->btnMox->Press();  // gold again, at once
    ASSERT_TRUE(RunUntilReal([&] { return panel->tableCount == 3; }));
    EXPECT_EQ(Bar(), "[1] 2 3 forward end");
    EXPECT_EQ(Line(0)->gameSession->GetText(), "7000");
    // The coin answer arrives later and is dropped: the gold rows stay under the gold buttons.
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 2; }));
    SettleReal(0.6);
    EXPECT_EQ(Line(0)->gameSession->GetText(), "7000");
    EXPECT_EQ(Line(0)->bet->GetText(), "10.000");
    EXPECT_TRUE(panel->isMox);
    EXPECT_EQ(server.Requests()[0].QueryValue("BetType"), "2");
    EXPECT_EQ(server.Requests()[0].QueryValue("TopCount"), "100");
}

}  // namespace
