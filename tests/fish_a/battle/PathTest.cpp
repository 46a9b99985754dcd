// Fish paths: the mirrored keys, the scaled bends and times, the curves and their samples, the
// placement at segment ends, the heading flip, the fallback road, and the table checks.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "fish_a/battle/Fish.h"
#include "fish_a/battle/PathData.h"
#include "fish_a/battle/PathStore.h"
#include "fish_a/battle/RoadProperty.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using Platform::Vector2;
using Vurev::PathData;
using Vurev::PathProperty;
using Vurev::PathStore;
using Vurev::RoadProperty;

class PathTest : public Platform::Testing::EngineTest {
protected:
    PathTest() {
        store.ReadPathtCfg(FishTesting::kPaths);
        auto* go = Platform::GameObject::Create("Fish");
        fish = go->AddComponent<Vurev::Fish>();
        fish->baseSpeed = fish->moveSpeed = {100};
    }
    PathStore store;
    Vurev::Fish* fish = nullptr;
};

TEST_F(PathTest, MirroredIdsReadTheirKeys) {
    const struct {
        int32_t id, key;
        bool mirrored;
    } cases[] = {{44, 43, true},    {87, 0, true},     {43, 43, false},  {200, 200, false}, {235, 233, true},
                 {299, 169, true},  {330, 328, true},  {399, 259, true}, {88, -1, true},    {199, -112, true},
                 {234, 234, false}, {300, 300, false}, {400, 400, false}, {1001, 1001, false}};
    for (const auto& c : cases) {
        bool mirrored = false;
        EXPECT_EQ(PathStore::TableKey(c.id, mirrored), c.key) << c.id;
        EXPECT_EQ(mirrored, c.mirrored) << c.id;
    }
}

TEST_F(PathTest, WorkedExampleAndItsMirroredTwin) {
    const PathData forward(0, 2, 1, store), backward(87, 2, 1, store);
    EXPECT_EQ(forward.listTarget, (std::vector<Vector2>{{0, 0}, {100, 0}, {200, 0}}));
    EXPECT_EQ(forward.listRadius, (std::vector<float>{60, 40}));
    EXPECT_EQ(forward.listDuration, (std::vector<float>{4, 6}));
    EXPECT_EQ(backward.listTarget, (std::vector<Vector2>{{200, 0}, {100, 0}, {0, 0}}));
    EXPECT_EQ(backward.listRadius, (std::vector<float>{-40, -60}));
    EXPECT_EQ(backward.listDuration, (std::vector<float>{6, 4}));

    RoadProperty road(forward);
    ASSERT_TRUE(road.HashInfo(fish));
    ASSERT_EQ(road.listPathProperty.size(), 2u);
    EXPECT_FLOAT_EQ(road.totalDuration, 10);
    size_t samples = 0;
    for (const auto& segment : road.listPathProperty) {
        samples += segment.listPosition.size();
        EXPECT_EQ(segment.listTimeMove.size(), segment.listPosition.size());
        EXPECT_EQ(segment.listDistance.size() + 1, segment.listPosition.size());
        EXPECT_EQ(segment.listTimeMove.front(), 0);
        EXPECT_TRUE(std::is_sorted(segment.listTimeMove.begin(), segment.listTimeMove.end()));
    }
    EXPECT_EQ(samples, 60u);
    EXPECT_NEAR(road.listPathProperty[0].totalTime, 4, 1e-4);
    // Both ends included: a segment's last sample is the next one's first.
    EXPECT_EQ(road.listPathProperty[0].listPosition.back(), road.listPathProperty[1].listPosition.front());
    // Bend 60: the first curve bulges to the left of travel (+y); the second segment's first
    // control point mirrors the first's second one through the shared point.
    EXPECT_GT(road.listPathProperty[0].listPosition[15].y, 0);
    const Vector2 c2 = PathProperty::GetP2ByRadiusCurve({0, 0}, {100, 0}, 60);
    EXPECT_NEAR(c2.x, 200.0f / 3, 1e-4);
    EXPECT_NEAR(c2.y, 60, 1e-4);
    const Vector2 c1 = PathProperty::GetP1BySymmectricCenter(c2, {100, 0});
    EXPECT_NEAR(c1.x, 400.0f / 3, 1e-4);
    EXPECT_NEAR(c1.y, -60, 1e-4);

    // The mirrored twin bulges to the same side on screen.
    RoadProperty twin(backward);
    ASSERT_TRUE(twin.HashInfo(fish));
    EXPECT_GT(twin.listPathProperty[1].listPosition[15].y, 0);
}

TEST_F(PathTest, PlacementAtSegmentEndsAndTheFlip) {
    const PathData path(0, 2, 0, store);  // bends 10 and -10, segments of 4 s and 6 s
    RoadProperty road(path);
    ASSERT_TRUE(road.HashInfo(fish));
    auto at = [&](float t) {
        road.UpdatePositionByTime(t);
        return Vector2(fish->GetTransform()->LocalPosition());
    };
    // A time equal to the first segment's duration is the start of the second.
    const Vector2 joint = at(4);
    EXPECT_NEAR(joint.x, 100, 1e-3);
    EXPECT_NEAR(joint.y, 0, 1e-3);
    // Moving right: mirrored scale; back on a path moving left: plain.
    EXPECT_EQ(fish->GetTransform()->LocalScale().x, -1);
    PathData back(87, 2, 0, store);
    RoadProperty left(back);
    ASSERT_TRUE(left.HashInfo(fish));
    left.UpdatePositionByTime(1);
    EXPECT_EQ(fish->GetTransform()->LocalScale().x, 1);
    // A time at or past the last sample of a segment takes that sample, never beyond.
    const auto& first = road.listPathProperty[0];
    const Vector2 end = first.FakePos(first.totalTime + 0.5f), last = first.listPosition.back();
    EXPECT_NEAR(end.x, last.x, 1e-3);
    EXPECT_NEAR(end.y, last.y, 1e-3);
    const Vector2 start = first.FakePos(-1);
    EXPECT_EQ(start, first.listPosition.front());
}

TEST_F(PathTest, ASeatMirroredLeftToRightNegatesX) {
    struct Seat : Vurev::IFishSeat {
        std::string PeerId() const override { return "me"; }
        int32_t SittingId() const override { return 2; }
        Vurev::Vector2i Direction() const override { return {-1, 1}; }
        bool IsBattleTable() const override { return false; }
        void SetMoney(int64_t) override {}
        void SetShotInSpecial(bool) override {}
    } seat;
    const PathData path(0, 2, 1, store);
    RoadProperty plain(path);
    ASSERT_TRUE(plain.HashInfo(fish));
    MainPlayerInfo::Instance().actor = &seat;
    RoadProperty turned(path);
    ASSERT_TRUE(turned.HashInfo(fish));
    MainPlayerInfo::Instance().actor = nullptr;
    for (size_t i = 0; i < 30; i += 7) {
        EXPECT_FLOAT_EQ(turned.listPathProperty[0].listPosition[i].x, -plain.listPathProperty[0].listPosition[i].x);
        EXPECT_FLOAT_EQ(turned.listPathProperty[0].listPosition[i].y, plain.listPathProperty[0].listPosition[i].y);
    }
}

TEST_F(PathTest, AnAbsentRoadFallsBackTo301WithOneLogLine) {
    Platform::LogCapture log;
    EXPECT_EQ(store.GetPathNormal(9999), (std::vector<int32_t>{1}));
    size_t lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find("9999") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(store.GetPathNormal(304), (std::vector<int32_t>{1, 2}));
}

TEST_F(PathTest, TableFaultsDropTheRoadsThatUseThem) {
    const struct {
        const char* what;
        const char* path;  // path 5, used by road 301
    } cases[] = {
        {"missing key", R"("6":{"x":[0,10],"y":[0,0],"radius":[0],"duration":[10]})"},
        {"one point", R"("5":{"x":[0],"y":[0],"radius":[0],"duration":[10]})"},
        {"short radius", R"("5":{"x":[0,10,20],"y":[0,0,0],"radius":[0],"duration":[10,10]})"},
        {"short duration", R"("5":{"x":[0,10,20],"y":[0,0,0],"radius":[0,0],"duration":[10]})"},
        {"zero duration", R"("5":{"x":[0,10],"y":[0,0],"radius":[0],"duration":[0]})"},
        {"zero length", R"("5":{"x":[0,0],"y":[7,7],"radius":[0],"duration":[10]})"},
        {"x and y apart", R"("5":{"x":[0,10,20],"y":[0,0],"radius":[0,0],"duration":[10,10]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::LogCapture log;
        PathStore bad;
        ASSERT_TRUE(bad.ReadPathtCfg(std::string(R"({"path":{)") + c.path +
                                     R"(},"listRoad":{"301":{"id":301,"listRoad":[5]},"302":{"listRoad":[88]}}})"));
        EXPECT_TRUE(bad.GetPathNormal(301).empty());
        EXPECT_TRUE(bad.GetPathNormal(302).empty());  // ids 88-199 give negative keys
        EXPECT_TRUE(log.Contains("road 301 cannot be swum"));
    }
    PathStore noFallback;
    ASSERT_TRUE(noFallback.ReadPathtCfg(R"({"PATH":{"1":{"X":[0,10],"y":[0,0],"radius":[0],"duration":[10]}},"listroad":{"7":{"listRoad":[1]}}})"));
    EXPECT_EQ(noFallback.GetPathNormal(7), (std::vector<int32_t>{1}));  // keys in any case
    EXPECT_TRUE(noFallback.GetPathNormal(8).empty());
    PathStore notJson;
    EXPECT_FALSE(notJson.ReadPathtCfg("[]"));
    EXPECT_TRUE(notJson.GetPathNormal(301).empty());
}

}  // namespace
