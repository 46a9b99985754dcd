// The Dragon Tiger road: runs of one side with ties joining them, the dragon tail, the restart
// past the last column, the last 24 runs, the bead road's last 126 results and the counters.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineTest.h"
#include "tables/casino_b/dragon_tiger/DragonTigerVileManager.h"

namespace {

using DragonTiger::EGate;
using Road = DragonTigerVileManager;
using Cells = std::set<std::pair<int, int>>;

DragonTigerSessionResult R(char side) {
    DragonTigerSessionResult r;
    if (side == 'D') r.WinGates = {EGate::Dragon, EGate::DragonOdd};
    if (side == 'T') r.WinGates = {EGate::Tiger, EGate::TigerEven};
    if (side == 'x') r.WinGates = {EGate::Tie};
    r.Dragon = 7;
    r.Tiger = 4;
    return r;
}
std::vector<DragonTigerSessionResult> List(const std::string& sides) {
    std::vector<DragonTigerSessionResult> list;
    for (char c : sides) list.push_back(R(c));
    return list;
}
// The taken big-road cells whose side is `side` (0 tie, 1 dragon, 2 tiger), or any side (-1).
Cells Taken(const Road::Road& road, int side = -1) {
    Cells cells;
    for (int i = 0; i < Road::Columns; ++i)
        for (int j = 0; j < Road::Rows; ++j)
            if (!road.matrix[i][j].Empty() && (side < 0 || road.matrix[i][j].Result == side)) cells.insert({i, j});
    return cells;
}

TEST(DragonTigerRoad, PlacesRunsWithTiesAndTails) {
    struct Case {
        const char* name;
        std::string sides;
        Cells cells;
    } cases[] = {
        {"D D T tie T D", "DDTxTD", {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}},
        {"tie tie D", "xxD", {{0, 0}, {0, 1}, {1, 0}}},
        {"tie T", "xT", {{0, 0}, {0, 1}}},
        {"8 Dragons then 7 Tigers", "DDDDDDDDTTTTTTT",
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5},
          {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Taken(Road::Build(List(c.sides))), c.cells) << c.name;
    // The seven Tigers are the tail of the second run.
    EXPECT_EQ(Taken(Road::Build(List("DDDDDDDDTTTTTTT")), 2),
              (Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}}));
    // Leading ties go with the Tiger side.
    EXPECT_EQ(Road::Runs(List("xxD")).size(), 2u);
    EXPECT_EQ(Road::Runs(List("xT")).size(), 1u);
}

TEST(DragonTigerRoad, ALongRunTurnsRightThenRestartsDownTheNextColumn) {
    Cells expected;
    for (int j = 0; j < 6; ++j) expected.insert({0, j});
    for (int i = 1; i < 24; ++i) expected.insert({i, 5});
    expected.insert({1, 0});  // the 30th
    EXPECT_EQ(Taken(Road::Build(List(std::string(30, 'D')))), expected);
}

TEST(DragonTigerRoad, KeepsTheLast24RunsAndRestartsPastTheLastColumn) {
    std::string sides;
    for (int k = 0; k < 25; ++k) sides += k % 2 ? 'T' : 'D';
    const auto road = Road::Build(List(sides));
    EXPECT_EQ(Road::Runs(List(sides)).size(), 24u);
    // The first kept run is a Tiger (the first Dragon was dropped): column 0 is Tiger.
    EXPECT_EQ(road.matrix[0][0].Result, 2);
    EXPECT_EQ(road.matrix[23][0].Result, 1);
    EXPECT_EQ(Taken(road).size(), 24u);

    // A run that cannot start anywhere (every row 0 taken): the grid restarts at the top left.
    Road::Matrix full;
    for (auto& column : full) column[0] = {1, 1, 7};
    Road::InitMatrix(full, {{2, 4, 9}});
    EXPECT_EQ(full[0][0].Result, 2);
    EXPECT_TRUE(full[1][0].Empty());
}

TEST(DragonTigerRoad, BeadsShowTheLast126AndCountersCountAll) {
    std::string sides;
    for (int k = 0; k < 130; ++k) sides += k == 4 ? 'x' : k % 3 ? 'T' : 'D';
    auto list = List(sides);
    list.back() = R('D');
    const auto road = Road::Build(list);
    EXPECT_EQ(road.beads[0][0], Road::GetGateType(list[4]));  // the fifth result leads
    EXPECT_EQ(road.beads[0][0], 0);
    EXPECT_EQ(road.beads[20][5], 1);  // the newest
    int dragons = 0;
    for (const auto& r : list) dragons += Road::GetGateType(r) == 1;
    EXPECT_EQ(road.counts[0], dragons);
    EXPECT_EQ(road.counts[2], 1);
    EXPECT_EQ(road.counts[4], dragons);  // every Dragon here is odd
}

TEST(DragonTigerRoad, RecordsSideParityAndScore) {
    struct Case {
        std::vector<EGate> gates;
        int side, type;
    } cases[] = {{{EGate::Dragon, EGate::DragonOdd}, 1, 1}, {{EGate::Dragon, EGate::DragonEven}, 1, 2},
                 {{EGate::Tiger, EGate::TigerOdd}, 2, 3},   {{EGate::Tiger, EGate::TigerEven}, 2, 4},
                 {{EGate::Tie, EGate::DragonOdd}, 0, 0},    {{EGate::Dragon}, 1, 0},
                 {{}, 0, 0}};
    for (const auto& c : cases) {
        DragonTigerSessionResult r;
        r.WinGates = c.gates;
        r.Dragon = 3;
        r.Tiger = 11;
        const auto v = Road::Record(r);
        EXPECT_EQ(v.Result, c.side);
        EXPECT_EQ(v.Type, c.type);
        EXPECT_EQ(v.Score, 11);
    }
}

// The window draws each result on a cell of its own: every big-road cell shows its own side's
// mark (none is left a blank box, none shows another cell's side), the first one made included.
class DragonTigerRoadWindowTest : public Platform::Testing::EngineTest {};

TEST_F(DragonTigerRoadWindowTest, EachCellShowsItsOwnSide) {
    auto* root = Platform::GameObject::Create("Root", nullptr);
    Road* window = Road::Build(root);
    window->GetGameObject()->SetActive(true);
    Step();
    const std::string marks[] = {"dt_bead_tie", "dt_road_dragon", "dt_road_tiger"};
    for (const std::string sides : {"DTTDxD", "TTDDDT"}) {
        window->OnUpdateHistory(List(sides), 9);
        const Road::Road& road = window->LastRoad();
        std::vector<std::string> expected, drawn;
        for (int i = 0; i < Road::Columns; ++i)
            for (int j = 0; j < Road::Rows; ++j)
                if (!road.matrix[i][j].Empty()) expected.push_back(marks[road.matrix[i][j].Result]);
        for (const auto& handle : window->PoolDetailViles)
            if (DragonTigerVileObj* cell = handle.Get(); cell && cell->GetGameObject()->ActiveSelf()) {
                auto* own = cell->GetGameObject()->GetComponent<Platform::Image>();
                EXPECT_EQ(cell->ImgGate.Get(), own) << "a copy draws on its own mark";
                drawn.push_back(own->GetSprite() ? own->GetSprite()->name : "");
            }
        EXPECT_EQ(drawn, expected) << sides;
    }
}

}  // namespace

