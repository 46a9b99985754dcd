// The demo's Dizuzad hub scenario: successive spins get the series in turn and start over, a
// refused room keeps its own answer, and the join brings the jackpot on a timer.

#include <gtest/gtest.h>

#include <string>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "sandbox/hubs/HubScenario.h"
#include "slots/themes_a/dizuzad/OLPDrawLine.h"

namespace {

using Sandbox::Json;

TEST(DizuzadScenario, SpinsGetTheSeriesInTurnAndStartOver) {
    std::string error;
    auto scenario = Sandbox::HubScenario::Load(PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/dizuzad.json", &error);
    ASSERT_TRUE(scenario) << error;
    const Json room1 = Json::array({{{"RoomID", 1}, {"TotalLine", 20}}});
    const Json refused = Json::parse(
        R"([{"AccountID": 0, "RoomID": 3, "CurrencyID": 1, "MerchantID": 0, "AutoSpin": false, "TotalAutoSpin": 0, "ItemID": 0, "BetValue": 0, "TotalLine": 20, "LocationID": 0, "BetType": 0}])");
    std::vector<int64_t> ids;
    for (int i = 0; i < 12; ++i) {
        // A refused room in between neither answers from the series nor moves it on.
        if (i == 1) {
            const Sandbox::HubRule* no = scenario->Match("Spin", refused);
            ASSERT_NE(no, nullptr);
            EXPECT_EQ(no->result["c"], -51);
        }
        const Sandbox::HubRule* rule = scenario->Match("spin", room1);  // letter case ignored
        ASSERT_NE(rule, nullptr);
        ASSERT_EQ(rule->pushes.size(), 1u);
        ids.push_back(Sandbox::PlainNumbers(rule->pushes[0].arguments)[0]["SpinData"]["SpinID"].get<int64_t>());
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1001}));
    // A copy of the scenario (one a served hub) keeps counting where the other stands.
    Sandbox::HubScenario copy = *scenario;
    EXPECT_EQ(Sandbox::PlainNumbers(copy.Match("Spin", room1)->pushes[0].arguments)[0]["SpinData"]["SpinID"], 1002);

    const Sandbox::HubRule* join = scenario->Match("PlayNow", Json::array({{{"RoomID", 1}}}));
    ASSERT_NE(join, nullptr);
    ASSERT_TRUE(join->loop);
    EXPECT_GT(join->loop->periodMs, 0);
    ASSERT_EQ(join->loop->pushes.size(), 1u);
    EXPECT_EQ(join->loop->pushes[0].target, "UpdateJackpot");

    // The double-up answers win, win, loss and starts over; the bonus picks get stage 1, then
    // stage 2; the play-all request its own answer.
    const Json anyRoom = Json::array({{{"RoomID", 1}}});
    std::vector<int64_t> stakes;
    for (int i = 0; i < 4; ++i)
        stakes.push_back(Sandbox::PlainNumbers(scenario->Match("PlayX2Game", anyRoom)->pushes[0].arguments)[0]["PrizeValue"].get<int64_t>());
    EXPECT_EQ(stakes, (std::vector<int64_t>{23880, 47521, 0, 23880}));
    std::vector<int> turns;
    for (const char* method : {"PlayBonusGame", "PlayBonusGame", "PlayBonusGameAll"}) {
        const Sandbox::HubRule* rule = scenario->Match(method, anyRoom);
        ASSERT_NE(rule, nullptr) << method;
        ASSERT_EQ(rule->pushes.size(), 1u) << method;
        EXPECT_EQ(rule->pushes[0].target, "ResultBonusGame");
        turns.push_back(Sandbox::PlainNumbers(rule->pushes[0].arguments)[0]["CurrentTurn"].get<int>());
    }
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 2}));
}

// The cells a line passes, one a reel: its path's corners joined column by column.
std::set<int> CellsOf(const std::vector<int>& path) {
    std::map<int, int> rowAt;
    for (size_t i = 2; i < path.size(); ++i) {
        const int c1 = (path[i - 1] - 1) % 5, r1 = (path[i - 1] - 1) / 5, c2 = (path[i] - 1) % 5, r2 = (path[i] - 1) / 5;
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c)
            rowAt[c] = c1 == c2 ? r1 : r1 + (r2 - r1) * (c - c1) / (c2 - c1);
    }
    std::set<int> cells;
    for (auto [c, r] : rowAt) cells.insert(r * 5 + c + 1);
    return cells;
}

// Every result of the served scenarios names winning cells on its line's path, each once (the
// client draws the line by its id and marks the cells).
TEST(DizuzadScenario, EveryWinningLineNamesCellsOnItsPath) {
    const auto& paths = Dizuzad::OLPDrawLine::Paths();
    EXPECT_EQ(CellsOf(paths[0]), (std::set<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(CellsOf(paths[3]), (std::set<int>{11, 7, 3, 9, 15}));
    for (const char* name : {"dizuzad.json", "multislot-dizuzad.json"}) {
        std::ifstream in(std::string(PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/") + name);
        std::stringstream text;
        text << in.rdbuf();
        int lines = 0;
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_object() && node.contains("PrizeLines") && node["PrizeLines"].is_array()) {
                for (const Json& line : node["PrizeLines"]) {
                    const int id = line["LineID"].get<int>();
                    ASSERT_GE(id, 1);
                    ASSERT_LE(id, static_cast<int>(paths.size()));
                    const std::set<int> on = CellsOf(paths[static_cast<size_t>(id - 1)]);
                    std::set<int> seen;
                    for (const Json& cell : line["Items"]) {
                        EXPECT_TRUE(on.contains(cell.get<int>())) << name << " line " << id << " cell " << cell;
                        EXPECT_TRUE(seen.insert(cell.get<int>()).second) << name << " line " << id << " cell " << cell << " twice";
                    }
                    ++lines;
                }
            }
            if (node.is_structured())
                for (const Json& child : node) walk(child);
        };
        walk(Json::parse(text.str()));
        EXPECT_GT(lines, 3) << name;
    }
}

}  // namespace
