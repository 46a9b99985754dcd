// Fish paths and courses, the fish text, the status machine, the room's fish collection and its
// timed check, on the engine's manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <locale>

#include "FakeRoomViews.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/FishTimer.h"
#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/RoadProperties.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Vantora {
namespace {

using Platform::Vector2;

// Path 37: three points along x; 2: one straight segment of 300 units; 5: a zero-length
// segment; 301: the fallback; road 1 = [37], road 2 = [50] (37 backwards), road 3 = [5],
// road 4 = [100] (its key, -13, is missing).
const char* kTable = R"({"path":{
  "37":{"id":37,"x":[0,100,200],"y":[0,0,0],"radius":[1,2],"duration":[5,10]},
  "2":{"id":2,"x":[0,300],"y":[0,0],"radius":[0],"duration":[10]},
  "5":{"id":5,"x":[10,10],"y":[10,10],"radius":[0],"duration":[10]},
  "301":{"id":301,"x":[0,-400],"y":[0,0],"radius":[0],"duration":[10]}},
 "listRoad":{"1":{"listRoad":[37]},"2":{"listRoad":[50]},"3":{"listRoad":[5]},"4":{"listRoad":[100]},
  "301":{"listRoad":[301]}}})";

PathStore Table(const std::string& text = kTable) {
    PathStore store;
    EXPECT_TRUE(store.ReadPathtCfg(text));
    return store;
}

float Angle(Vector2 a, Vector2 b) {
    const float dot = (a.x * b.x + a.y * b.y) / std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
    return std::acos(std::clamp(dot, -1.0f, 1.0f)) * 180 / 3.14159265f;
}

TEST(FishPaths, RemappedIdsSwimAnotherPathBackwardsWithTheirBulgeAndTime) {
    const std::tuple<int32_t, int32_t, bool> remaps[] = {{50, 37, true},   {44, 43, true},    {199, -112, true},
                                                         {330, 328, true}, {399, 259, true},  {235, 233, true},
                                                         {234, 234, false}, {300, 300, false}, {43, 43, false}};
    for (auto [id, key, back] : remaps) {
        bool backwards = !back;
        EXPECT_EQ(RoadProperties::TableKey(id, backwards), key) << id;
        EXPECT_EQ(backwards, back) << id;
    }
    const PathStore store = Table("\\" + std::string(kTable));  // backslashes are removed
    RoadProperties forward, backward;
    ASSERT_TRUE(forward.CreateMemberInfo(store, 37, 12, 2));
    ASSERT_TRUE(backward.CreateMemberInfo(store, 50, 12, 2));
    EXPECT_EQ(forward.listRadius, (std::vector<float>{101, 102}));
    EXPECT_EQ(forward.listDuration, (std::vector<float>{6, 12}));  // 5 / 10 x 12
    EXPECT_EQ(backward.targetPointList, (std::vector<Vector2>{{200, 0}, {100, 0}, {0, 0}}));
    EXPECT_EQ(backward.listRadius, (std::vector<float>{-102, -101}));
    EXPECT_EQ(backward.listDuration, (std::vector<float>{12, 6}));
    EXPECT_EQ(store.GetPathByRoadId(77), (std::vector<int32_t>{301}));
}

TEST(FishPaths, StraightSegmentsRunAtConstantSpeedAndJointsKeepTheirTangent) {
    const PathStore store = Table();
    RoadProperties straight;
    ASSERT_TRUE(straight.Setup(store, 1, 2, 3, 0, {1, 1}));  // 300 units in 3 s
    EXPECT_NEAR(straight.totalDuration, 3, 1e-4);
    for (float t : {0.5f, 1.0f, 1.5f, 2.9f}) {
        const FishPose pose = straight.UpdatePosByTime(t, {}, nullptr);
        EXPECT_NEAR(pose.position.x, 100 * t, 0.05) << t;
        EXPECT_NEAR(pose.position.y, 0, 1e-4) << t;
    }
    std::vector<float> speeds;
    straight.UpdatePosByTime(1, {100, 50}, &speeds);
    EXPECT_NEAR(speeds[0], 1, 1e-3);
    EXPECT_NEAR(speeds[1], 2, 1e-3);
    straight.UpdatePosByTime(1, {400, 0}, &speeds);
    EXPECT_EQ(speeds, (std::vector<float>{0.5f, 0.5f}));  // floored; a zero base speed too
    // Past the end: the end.
    EXPECT_NEAR(straight.UpdatePosByTime(50, {}, nullptr).position.x, 300, 1e-3);

    RoadProperties bent;
    ASSERT_TRUE(bent.Setup(store, 1, 37, 10, 1, {1, 1}));  // bulges of 51 and 52
    const auto& a = bent.pathPropertiesList[0].pointList;
    const auto& b = bent.pathPropertiesList[1].pointList;
    EXPECT_LT(Angle(a[29] - a[28], b[1] - b[0]), 4.0f);  // the same tangent across the joint
    EXPECT_GT(std::fabs(a[15].y), 10.0f);                 // bulged
}

TEST(FishPaths, MirroringHeadingAndFlip) {
    const PathStore store = Table();
    struct Case {
        Vector2 direction;
        Vector2 midpoint;
        float angle;
        Platform::Vector3 scale;
    };
    // Path 2 runs right in the table frame.
    const Case cases[] = {{{1, 1}, {150, 0}, 270, {-1, 1, 1}},
                          {{-1, 1}, {-150, 0}, 90, {1, 1, 1}},
                          {{1, -1}, {150, 0}, 270, {-1, 1, 1}},
                          {{-1, -1}, {-150, 0}, 90, {1, 1, 1}}};
    for (const auto& c : cases) {
        RoadProperties road;
        ASSERT_TRUE(road.Setup(store, 1, 2, 3, 0, c.direction));
        const FishPose pose = road.UpdatePosByTime(1.5f, {}, nullptr);
        EXPECT_NEAR(pose.position.x, c.midpoint.x, 0.05) << c.direction.x << c.direction.y;
        EXPECT_NEAR(pose.angle, c.angle, 1e-3);
        EXPECT_EQ(pose.scale, c.scale);
    }
    // Straight up: no flip; types 12 and 17 turn exactly a quarter.
    PathProperties up(3), right12(12), left17(17);
    ASSERT_TRUE(up.Init({0, 0}, {0, 100}, 0, 30, 1, false, {}, {1, 1}));
    EXPECT_NEAR(up.GetPosByTime(0.5f).angle, 0, 1e-3);
    EXPECT_EQ(up.GetPosByTime(0.5f).scale, (Platform::Vector3{1, 1, 1}));
    ASSERT_TRUE(right12.Init({0, 0}, {100, 0}, 0, 30, 1, false, {}, {1, 1}));
    EXPECT_EQ(right12.GetPosByTime(0.5f).angle, -90);
    EXPECT_EQ(right12.GetPosByTime(0.5f).scale, (Platform::Vector3{-1, 1, 1}));
    ASSERT_TRUE(left17.Init({0, 0}, {-100, 0}, 0, 30, 1, false, {}, {1, 1}));
    EXPECT_EQ(left17.GetPosByTime(0.5f).angle, 90);
}

TEST(FishPaths, DegenerateCoursesFallBackToRoad301OrDropTheFish) {
    const PathStore store = Table();
    struct Case {
        const char* name;
        std::vector<int32_t> paths;
        float timeScale;
        bool built;
        float total;
    };
    const Case cases[] = {
        {"a one-path road is swum twice", {2}, 3, true, 6},
        {"a missing key falls back to 301", {100}, 3, true, 6},
        {"a zero-length segment falls back", {5}, 3, true, 6},
        {"a zero duration falls back", {2}, 0, false, 0},
    };
    for (const auto& c : cases) {
        FishMove move;
        EXPECT_EQ(move.SetupRoadList(store, 1, c.paths, c.timeScale, 0, {1, 1}), c.built) << c.name;
        EXPECT_NEAR(move.totalDuration, c.total, 1e-3) << c.name;
        const FishPose pose = move.PositionAt(1.25f);
        EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.position.y)) << c.name;
    }
    PathStore without301 = Table(R"({"path":{"5":{"x":[1,1],"y":[1,1],"radius":[0],"duration":[10]}},"listRoad":{}})");
    FishMove move;
    EXPECT_FALSE(move.SetupRoadList(without301, 1, {5}, 3, 0, {1, 1}));
    // Texts that do not read are refused whole.
    for (const char* bad : {"", "[1]", "{\"path\":"}) {
        PathStore store2;
        EXPECT_FALSE(store2.ReadPathtCfg(bad)) << bad;
        EXPECT_TRUE(store2.GetPathByRoadId(301).empty());
    }
}

// A path that cannot make a course is left out alone: the others and the roads stay, a fish
// whose road names it swims road 301, and the sea is not emptied for it.
TEST(FishPaths, AMalformedPathIsLeftOutAlone) {
    const char* broken[] = {
        R"("1":{"x":[1],"y":[1],"radius":[],"duration":[]})",                 // one point
        R"("1":{"x":[1,2],"y":[1,2],"radius":[0],"duration":[]})",            // no duration
        R"("1":{"x":[1,2,3],"y":[1,2],"radius":[0,0],"duration":[10,10]})",   // x and y apart
    };
    for (const char* bad : broken) {
        SCOPED_TRACE(bad);
        PathStore store;
        ASSERT_TRUE(store.ReadPathtCfg(std::string(R"({"path":{)") + bad +
                                       R"(,"2":{"x":[0,300],"y":[0,0],"radius":[0],"duration":[10]},)"
                                       R"("301":{"x":[0,-400],"y":[0,0],"radius":[0],"duration":[10]}},)"
                                       R"("listRoad":{"7":{"listRoad":[1]},"8":{"listRoad":[2]},"301":{"listRoad":[301]}}})"));
        EXPECT_EQ(store.FindPath(1), nullptr);
        ASSERT_NE(store.FindPath(2), nullptr);
        EXPECT_EQ(store.GetPathByRoadId(7), (std::vector<int32_t>{1}));
        FishMove good, skipped;
        ASSERT_TRUE(good.SetupRoadList(store, 1, store.GetPathByRoadId(8), 3, 0, {1, 1}));
        EXPECT_NEAR(good.PositionAt(1.5f).position.x, 150, 1);
        ASSERT_TRUE(skipped.SetupRoadList(store, 1, store.GetPathByRoadId(7), 3, 0, {1, 1}));
        EXPECT_NEAR(skipped.PositionAt(1.5f).position.x, -200, 1);  // road 301's course
    }
}

struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(FishText, FieldsStatusAndFailures) {
    PathStore::Reset();
    PathStore::Inst().ReadPathtCfg(kTable);
    const std::locale old = std::locale::global(std::locale(std::locale::classic(), new Comma));
    auto fish = FishProperties::Parse("12,3,01/01/0001 00:00:10.5000,1,1.5,0.25");
    std::locale::global(old);
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->fishId, 12);
    EXPECT_EQ(fish->fishType, 3);
    EXPECT_DOUBLE_EQ(fish->startTimeCreated, 10.5);
    EXPECT_EQ(fish->pathArray, (std::vector<int32_t>{37}));
    EXPECT_FLOAT_EQ(fish->timeMove, 1.5f);
    EXPECT_FLOAT_EQ(fish->radius, 0.25f);
    EXPECT_EQ(fish->healthFish, 0);
    EXPECT_EQ(fish->currentFishStatus, FISH_STATUS::PRE_CREATE);
    EXPECT_EQ(FishProperties::Parse("1,3,01/01/0001 00:00:10.5000,9,1,0,40")->healthFish, 40);
    EXPECT_EQ(FishProperties::Parse("1,3,01/01/0001 00:00:10.5000,9,1,0")->pathArray, (std::vector<int32_t>{301}));
    for (const char* bad : {"1,3,01/01/0001 00:00:10.5000,1,1", "x,3,01/01/0001 00:00:10.5000,1,1,0",
                            "1,3,2001-01-01 00:00:10,1,1,0", "1,3,01/01/0001 00:00:10.5000,1,1.5.1,0",
                            "1,3,01/01/0001 00:00:10.5000,1,1,0,lots"})
        EXPECT_FALSE(FishProperties::Parse(bad)) << bad;

    // Status truth table at server time 100 (entry at 50, removal at 90).
    struct Row {
        FISH_STATUS status;
        bool create, die;
    };
    const Row rows[] = {{FISH_STATUS::NONE, true, true},       {FISH_STATUS::PRE_CREATE, true, false},
                        {FISH_STATUS::MOVE, false, false},     {FISH_STATUS::FREEZE, true, true},
                        {FISH_STATUS::SHOCK_WARE, false, false}, {FISH_STATUS::REDUDANCY, true, true},
                        {FISH_STATUS::PLAY_ANIMTION_DIE, false, true}, {FISH_STATUS::DEATH, false, false}};
    FishProperties record;
    record.startTimeCreated = 50;
    record.timeKillFish = 90;
    for (const auto& r : rows) {
        record.SetFishStatus(r.status);
        EXPECT_EQ(record.IsCreate(100), r.create) << static_cast<int>(r.status);
        EXPECT_EQ(record.IsCreate(40), false) << static_cast<int>(r.status);
        EXPECT_EQ(record.CheckDie(100), r.die) << static_cast<int>(r.status);
        EXPECT_EQ(record.CheckDie(80), false) << static_cast<int>(r.status);
        EXPECT_EQ(record.canMove, r.status == FISH_STATUS::MOVE);
    }
    EXPECT_EQ(record.GetTimeMovedOfFish(40), 0);
    PathStore::Reset();
}

class FishRoomTest : public Platform::Testing::EngineTest {
protected:
    FishRoomTest() {
        PathStore::Reset();
        PathStore::Inst().ReadPathtCfg(kTable);
    }
    ~FishRoomTest() override { PathStore::Reset(); }

    // A fish of `road` entering at server second `entry`, straight 300 units in `scale` s on road 2.
    static FishProperties Record(int32_t id, double entry, std::vector<int32_t> paths = {2}, float scale = 3) {
        FishProperties f;
        f.fishId = id;
        f.fishType = 3;
        f.startTimeCreated = entry;
        f.pathArray = std::move(paths);
        f.timeMove = scale;
        return f;
    }

    Testing::FakeRoomViews views;
    FishCollection fish{nullptr};
};

TEST_F(FishRoomTest, AFishIsPlacedWhereItHasGotToWhenItsViewIsMade) {
    fish.CreateFish(Record(1, 97));   // entered 3 s ago
    fish.CreateFish(Record(2, 110));  // 10 s ahead
    fish.HandleCheckListFish(100);
    Fish* early = fish.GetFishById(1);
    ASSERT_TRUE(early->HasView());
    EXPECT_NEAR(early->fishMove.currentMoveTime, 3, 1e-5);
    EXPECT_NEAR(early->LocalPosition().x, 300, 0.05);  // the end of its first copy of the path
    EXPECT_EQ(early->fishProperties.currentFishStatus, FISH_STATUS::MOVE);
    EXPECT_FALSE(fish.GetFishById(2)->HasView());
    // A course of 6 s gives the same place at 7.5 s as at 1.5 s.
    EXPECT_NEAR(early->fishMove.PositionAt(7.5f).position.x, early->fishMove.PositionAt(1.5f).position.x, 1e-3);
    // Asking ahead changes nothing of the fish.
    const auto before = std::make_tuple(early->fishMove.currentMoveTime, early->fishMove.currentRoadIndex,
                                        early->LocalPosition().x);
    early->fishMove.PositionAt(early->fishMove.currentMoveTime + 10);
    EXPECT_EQ(before, std::make_tuple(early->fishMove.currentMoveTime, early->fishMove.currentRoadIndex,
                                      early->LocalPosition().x));
    // A fish whose course cannot be built is dropped at its check.
    PathStore::Inst().ReadPathtCfg(R"({"path":{},"listRoad":{}})");
    fish.CreateFish(Record(3, 99));
    fish.HandleCheckListFish(100);
    EXPECT_FALSE(fish.CheckFishExists(3));
}

TEST_F(FishRoomTest, ARedundantFishLeavesAtItsNextPathAtFiveTimesItsSpeed) {
    // A one-path road of 8 s: 16 s a cycle. Marked redundant 3 s in, it leaves when its course
    // time reaches 8 s: 5 s of course at five times the speed, 1 s of frames.
    fish.CreateFish(Record(1, 97, {2}, 8));
    fish.HandleCheckListFish(100);
    fish.RemoveFishReduncy(1);
    float frames = 0;
    while (fish.CheckFishExists(1) && frames < 3) {
        fish.Step(0.01f);
        frames += 0.01f;
    }
    EXPECT_NEAR(frames, 1.0f, 0.02f);
}

TEST_F(FishRoomTest, AutoFireKeepsItsFishElseScansFromTheLastDownToTheSecond) {
    const Platform::Vector2 canvas{1280, 720};
    fish.CreateFish(Record(1, 99));
    fish.HandleCheckListFish(100);
    // The scan stops before the first fish, so a room of one fish gives auto fire nothing.
    EXPECT_EQ(fish.GetFishObjectInGame(canvas), nullptr);
    fish.CreateFish(Record(2, 99));
    fish.CreateFish(Record(3, 99));
    fish.HandleCheckListFish(100);
    Fish* last = fish.GetFishById(3);
    EXPECT_EQ(fish.GetFishObjectInGame(canvas), last);
    EXPECT_EQ(fish.fishAuto, 3);
    // The chosen fish stays chosen while it is eligible; one that cannot move is passed over.
    fish.CreateFish(Record(4, 99));
    fish.HandleCheckListFish(100);
    EXPECT_EQ(fish.GetFishObjectInGame(canvas), last);
    last->fishProperties.canMove = false;
    EXPECT_EQ(fish.GetFishObjectInGame(canvas), fish.GetFishById(4));
}

TEST_F(FishRoomTest, BatchesStopAtARepeatedIdAndDeadFishLeaveAtTheFirstCheckAfterASecond) {
    fish.CreateFish(Record(2, 0));
    EXPECT_FALSE(fish.CreateFishByFishPropertiesArray({Record(1, 0), Record(2, 0), Record(3, 0)}));
    EXPECT_TRUE(fish.CheckFishExists(1));
    EXPECT_FALSE(fish.CheckFishExists(3));
    EXPECT_EQ(fish.List().size(), 2u);

    // The timer on the manual clock: the view comes at the first check, 0.5 s in.
    auto* timer = Platform::GameObject::Create("Timer")->AddComponent<FishTimer>();
    timer->SetFishCollection(&fish);
    Step();
    EXPECT_FALSE(fish.GetFishById(1)->HasView());
    RunFor(0.55);
    ASSERT_TRUE(fish.GetFishById(1)->HasView());
    // Killed at server time T: still there at the checks before T + 1.0, gone at the first after.
    const double t = 100.2;
    fish.GetFishById(1)->SetFishDie(t);
    for (double check : {100.5, 101.0}) {
        fish.HandleCheckListFish(check);
        EXPECT_TRUE(fish.CheckFishExists(1)) << check;
    }
    fish.HandleCheckListFish(101.5);
    EXPECT_FALSE(fish.CheckFishExists(1));
    timer->ClearFishTimer();
    fish.KillFish(99);  // an id not in the room: nothing
    fish.RemoveALlFish();
    EXPECT_TRUE(fish.List().empty());
}

}  // namespace
}  // namespace Vantora
