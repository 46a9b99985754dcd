// Fish paths: the mirrored keys, the scaled bends and times, the curves and their samples, the
// placement at segment ends, the heading flip, the fallback road, and the table checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// Builds roads from a parsed path table and reads the results off one fish: HashInfo ties a road
// to the fish and samples its curves, and UpdatePositionByTime then moves that fish. Roads in a
// test share it, so its transform shows the road updated last.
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

// The mirrored cases fit three reflections: 87 - id from 44 to 199 (44 gives 43, 87 gives 0), 468
// - id from 235 to 299 (299 gives 169) and 658 - id from 330 to 399 (399 gives 259). The plain ids
// 43, 200, 234, 300 and 400 pin the edges. From 88 on the first reflection goes negative, and the
// key is returned as it is.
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
    // Arguments are the path id, the time scale and the fish's bend. Path 0 has bends 10 and -10
    // and durations 20 and 30 in tenths of a second: 10 + 1 * 50 = 60 and -10 + 50 = 40, then 20 /
    // 10 * 2 = 4 s and 30 / 10 * 2 = 6 s. Id 87 reads the same path backwards.
    const PathData forward(0, 2, 1, store), backward(87, 2, 1, store);
    EXPECT_EQ(forward.listTarget, (std::vector<Vector2>{{0, 0}, {100, 0}, {200, 0}}));
    EXPECT_EQ(forward.listRadius, (std::vector<float>{60, 40}));
    EXPECT_EQ(forward.listDuration, (std::vector<float>{4, 6}));
    EXPECT_EQ(backward.listTarget, (std::vector<Vector2>{{200, 0}, {100, 0}, {0, 0}}));
    // The order is reversed and the sign is turned: left of travel is the other side when swimming
    // back, so only a negative bend keeps the curve where it was.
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
        // Distances lie between neighbouring samples, hence one fewer than the positions.
        EXPECT_EQ(segment.listDistance.size() + 1, segment.listPosition.size());
        EXPECT_EQ(segment.listTimeMove.front(), 0);
        EXPECT_TRUE(std::is_sorted(segment.listTimeMove.begin(), segment.listTimeMove.end()));
    }
    // Two segments of 30 samples each; the shared joint is stored in both.
    EXPECT_EQ(samples, 60u);
    EXPECT_NEAR(road.listPathProperty[0].totalTime, 4, 1e-4);
    // Both ends included: a segment's last sample is the next one's first.
    EXPECT_EQ(road.listPathProperty[0].listPosition.back(), road.listPathProperty[1].listPosition.front());
    // Bend 60: the first curve bulges to the left of travel (+y); the second segment's first
    // control point mirrors the first's second one through the shared point.
    EXPECT_GT(road.listPathProperty[0].listPosition[15].y, 0);
    const Vector2 c2 = PathProperty::GetP2ByRadiusCurve({0, 0}, {100, 0}, 60);
    // Two thirds of the way along the chord, then 60 to the left of travel: (66.7, 60). Reflected
    // through the joint (100, 0) it becomes (2 * 100 - 66.7, -60) = (133.3, -60), so the curve
    // passes the joint without a kink.
    EXPECT_NEAR(c2.x, 200.0f / 3, 1e-4);
    EXPECT_NEAR(c2.y, 60, 1e-4);
    const Vector2 c1 = PathProperty::GetP1BySymmectricCenter(c2, {100, 0});
    EXPECT_NEAR(c1.x, 400.0f / 3, 1e-4);
    EXPECT_NEAR(c1.y, -60, 1e-4);

    // The mirrored twin bulges to the same side on screen.
    RoadProperty twin(backward);
    ASSERT_TRUE(twin.HashInfo(fish));
    // The twin's second segment covers the forward path's first, from x = 100 back to 0. Its first
    // control point, reflected, lies at y = -40 and its second at +60; the second outweighs the
    // first at sample 15, so y stays positive.
    EXPECT_GT(twin.listPathProperty[1].listPosition[15].y, 0);
}

// The curves worked out by hand from their definition, in doubles: per segment the control points
// (the first segment's from its bend, a later one's first point the previous second point
// reflected through the joint), the seat's corner factor on all four, the cubic through S,
// (S + C1) / 2, (C2 + E) / 2 and E sampled at 30 even steps, and the fish crossing each sample
// interval at the segment's constant speed.
struct Curve {
    struct P {
        double x, y;
    };
    // Samples, times and durations share the segment index; times[k][i] is when the fish reaches
    // samples[k][i], counted from the start of segment k.
    std::vector<std::vector<P>> samples;
    std::vector<std::vector<double>> times;
    std::vector<double> durations;

    // `x`, `y`, `radius`, `duration` as the table holds them; the fish's bend `r` and time scale `t`.
    Curve(std::vector<double> x, std::vector<double> y, std::vector<double> radius, std::vector<double> duration,
          double r, double t, bool mirrored, P factor) {
        // Reversing all four lists makes the loop below walk the path from its far end; the bend's
        // sign is turned separately, per segment.
        if (mirrored) {
            std::reverse(x.begin(), x.end()), std::reverse(y.begin(), y.end());
            std::reverse(radius.begin(), radius.end()), std::reverse(duration.begin(), duration.end());
        }
        // The previous segment's second control point. The first segment takes its own from the
        // bend and does not read this start value.
        P before{0, 0};
        for (size_t k = 0; k + 1 < x.size(); ++k) {
            // The fish's bend counts in units of 50 and is added before the sign is turned: radius
            // 40 with r = 0.5 gives 65, or -65 on a mirrored path.
            const double bend = (mirrored ? -1 : 1) * (radius[k] + r * 50);
            const P s{x[k], y[k]}, e{x[k + 1], y[k + 1]}, d{e.x - s.x, e.y - s.y};
            const double length = std::hypot(d.x, d.y);
            // The unit normal to the left of travel: d = (100, 0) gives (0, 1). It needs two
            // distinct points, since a chord of length 0 would divide by zero.
            const P u{-d.y / length, d.x / length};
            const P c1 = k == 0 ? P{s.x + d.x / 3 + u.x * bend, s.y + d.y / 3 + u.y * bend} : P{2 * s.x - before.x, 2 * s.y - before.y};
            const P c2{s.x + 2 * d.x / 3 + u.x * bend, s.y + 2 * d.y / 3 + u.y * bend};
            // Kept without the seat's factor, because the next segment reflects it through a joint
            // that is also still in table coordinates. The factor is applied once, further down.
            before = c2;
            const auto turn = [&](P p) { return P{p.x * factor.x, p.y * factor.y}; };
            // The inner points are halfway between each end and its control point, so the curve
            // bulges less than the bend suggests: with no turn, s at y = 0 and c1 at y = 60 give
            // m1 at y = 30.
            const P a = turn(s), m1{(turn(s).x + turn(c1).x) / 2, (turn(s).y + turn(c1).y) / 2},
                    m2{(turn(c2).x + turn(e).x) / 2, (turn(c2).y + turn(e).y) / 2}, b = turn(e);
            std::vector<P> points;
            for (int i = 0; i < 30; ++i) {
                // Dividing by 29 puts the first of the 30 points at q = 0 and the last at q = 1,
                // so both ends of the segment are sampled.
                const double q = i / 29.0, w = 1 - q;
                points.push_back({w * w * w * a.x + 3 * q * w * w * m1.x + 3 * q * q * w * m2.x + q * q * q * b.x,
                                  w * w * w * a.y + 3 * q * w * w * m1.y + 3 * q * q * w * m2.y + q * q * q * b.y});
            }
            // Table durations are tenths of a second: 25 at time scale 1.5 lasts 3.75 s.
            const double seconds = duration[k] / 10 * t;
            double total = 0;
            for (size_t i = 0; i + 1 < points.size(); ++i)
                total += std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
            // A sample's time is its distance along the polyline times seconds / total. Even steps
            // of q are not even distances, so the intervals differ in time while the speed stays
            // the same; the last entry comes to the segment's duration.
            std::vector<double> at{0};
            for (size_t i = 0; i + 1 < points.size(); ++i)
                at.push_back(at.back() + std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y) * seconds / total);
            samples.push_back(points), times.push_back(at), durations.push_back(seconds);
        }
    }
    // Uses up whole segments first, then interpolates inside the sample interval the rest falls
    // in. A time equal to a duration moves on to the next segment: with 4 s and 6 s, time 4 is
    // second 0 of the second. The time must be below the sum of the durations, or times.at throws.
    P At(double time) const {
        size_t k = 0;
        while (k < durations.size() && time - durations[k] >= 0) time -= durations[k++];
        const auto& at = times.at(k);
        // Starts at 1 so that at[i - 1] exists, and stops at the last interval, so rounding near
        // the end cannot run past the samples.
        size_t i = 1;
        while (i + 1 < at.size() && time >= at[i]) ++i;
        const double f = (time - at[i - 1]) / (at[i] - at[i - 1]);
        const P p = samples[k][i - 1], q = samples[k][i];
        return {p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f};
    }
};

// Compares the fish's real position with Curve, which shares no code with the road: each row
// repeats the table's raw numbers, so an error in reading, mirroring, scaling or sampling shows up
// as a difference.
TEST_F(PathTest, PositionsFollowTheCurvesWorkedOutFromTheirDefinition) {
    PathStore table;
    ASSERT_TRUE(table.ReadPathtCfg(R"({"path":{
      "1":{"x":[-600,600],"y":[0,0],"radius":[0],"duration":[100]},
      "0":{"x":[0,100,200],"y":[0,0,0],"radius":[10,-10],"duration":[20,30]},
      "7":{"x":[-300,0,250,400],"y":[-200,150,150,-50],"radius":[40,-25,0],"duration":[25,35,15]}},
     "listRoad":{"301":{"listRoad":[1]}}})"));
    // id, timeScale and bend go to PathData; factor is the direction the seat reports, 1 or -1 per
    // axis. The lists hold the table's values unreversed, even for a mirrored id such as 80, which
    // reads path 7 (87 - 80).
    struct Case {
        const char* name;
        int32_t id;
        float timeScale, bend;
        Curve::P factor;
        std::vector<double> x, y, radius, duration;
        bool mirrored;
    };
    const std::vector<double> x7{-300, 0, 250, 400}, y7{-200, 150, 150, -50}, r7{40, -25, 0}, d7{25, 35, 15};
    const Case cases[] = {
        {"straight, no bend", 1, 1, 0, {1, 1}, {-600, 600}, {0, 0}, {0}, {100}, false},
        {"straight with a bend", 1, 1, 1, {1, 1}, {-600, 600}, {0, 0}, {0}, {100}, false},
        {"bent, time scale 2", 0, 2, 1, {1, 1}, {0, 100, 200}, {0, 0, 0}, {10, -10}, {20, 30}, false},
        {"bent, mirrored id", 87, 2, 1, {1, 1}, {0, 100, 200}, {0, 0, 0}, {10, -10}, {20, 30}, true},
        {"three bends", 7, 1.5f, 0.5f, {1, 1}, x7, y7, r7, d7, false},
        {"three bends, mirrored id", 80, 1, 0, {1, 1}, x7, y7, r7, d7, true},
        {"three bends, seat turned left to right", 7, 1, 1, {-1, 1}, x7, y7, r7, d7, false},
        {"three bends, seat across the table", 7, 0.5f, 0, {-1, -1}, x7, y7, r7, d7, false},
    };
    // Stands in for the local player's seat. Only Direction varies between the rows; the other
    // members are there to satisfy the interface.
    struct Seat : Vurev::IFishSeat {
        Vurev::Vector2i turn;
        std::string PeerId() const override { return "me"; }
        int32_t SittingId() const override { return 2; }
        Vurev::Vector2i Direction() const override { return turn; }
        bool IsBattleTable() const override { return false; }
        void SetMoney(int64_t) override {}
        void SetShotInSpecial(bool) override {}
    } seat;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seat.turn = {static_cast<int32_t>(c.factor.x), static_cast<int32_t>(c.factor.y)};
        // The seat is set before the road is built and taken away before any position is read, so
        // a turned position can only come from what HashInfo has stored. Clearing it also matters
        // because the player info is global and this seat is local to the test.
        MainPlayerInfo::Instance().actor = &seat;
        const PathData path(c.id, c.timeScale, c.bend, table);
        RoadProperty road(path);
        ASSERT_TRUE(road.HashInfo(fish));
        MainPlayerInfo::Instance().actor = nullptr;
        const Curve curve(c.x, c.y, c.radius, c.duration, c.bend, c.timeScale, c.mirrored, c.factor);
        double total = 0;
        for (double d : curve.durations) total += d;
        // For the three bends at time scale 1.5: (2.5 + 3.5 + 1.5) * 1.5 = 11.25 s.
        EXPECT_NEAR(road.totalDuration, total, 1e-4);
        // Times across every segment: starts, joints, the middle of sample intervals, near the end.
        std::vector<double> times{0, 0.013, total * 0.37, total * 0.5, total - 0.01};
        double joint = 0;
        for (double d : curve.durations) {
            times.push_back(joint + d * 0.21), times.push_back(joint + d * 0.77);
            joint += d;
            // A joint is tested exactly on its time, but the path's end is left out because At
            // cannot take it. The last joint equals total exactly, as both add the same numbers in
            // the same order.
            if (joint < total) times.push_back(joint);
        }
        for (double t : times) {
            road.UpdatePositionByTime(static_cast<float>(t));
            const Platform::Vector3 shown = fish->GetTransform()->LocalPosition();
            const Curve::P expected = curve.At(t);
            // The tolerance leaves room for the road's single-precision arithmetic against the
            // doubles of Curve.
            EXPECT_NEAR(shown.x, expected.x, 0.05) << "at " << t << " s";
            EXPECT_NEAR(shown.y, expected.y, 0.05) << "at " << t << " s";
        }
    }
    // The plain straight path crosses its chord at constant speed: a quarter of the time, a
    // quarter of the way.
    const PathData straight(1, 1, 0, table);
    RoadProperty road(straight);
    ASSERT_TRUE(road.HashInfo(fish));
    road.UpdatePositionByTime(2.5f);
    // Duration 100 is 10 s, so 2.5 s covers a quarter of the 1200 units: -600 + 300 = -300.
    EXPECT_NEAR(fish->GetTransform()->LocalPosition().x, -300, 1e-2);
    EXPECT_NEAR(fish->GetTransform()->LocalPosition().y, 0, 1e-3);
}

TEST_F(PathTest, PlacementAtSegmentEndsAndTheFlip) {
    const PathData path(0, 2, 0, store);  // bends 10 and -10, segments of 4 s and 6 s
    RoadProperty road(path);
    ASSERT_TRUE(road.HashInfo(fish));
    // Moves the shared fish and returns where it now stands, so the scale checked after a call
    // belongs to that same moment.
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
    // The same fish still has x scale -1 from the road before; the new road must set it back to 1,
    // not merely leave it alone.
    PathData back(87, 2, 0, store);
    RoadProperty left(back);
    ASSERT_TRUE(left.HashInfo(fish));
    left.UpdatePositionByTime(1);
    EXPECT_EQ(fish->GetTransform()->LocalScale().x, 1);
    // A time at or past the last sample of a segment takes that sample, never beyond.
    const auto& first = road.listPathProperty[0];
    // FakePos is asked directly, since UpdatePositionByTime would pass a time beyond the first
    // segment on to the second. Too late a time gives the last sample, and a negative one the
    // first.
    const Vector2 end = first.FakePos(first.totalTime + 0.5f), last = first.listPosition.back();
    EXPECT_NEAR(end.x, last.x, 1e-3);
    EXPECT_NEAR(end.y, last.y, 1e-3);
    const Vector2 start = first.FakePos(-1);
    EXPECT_EQ(start, first.listPosition.front());
}

// Both roads are built from one PathData made before the seat is set, so the turn has to come from
// building the road and not from the path itself.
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
    // Samples 0, 7, 14, 21 and 28 cover the whole first segment; with direction (-1, 1) each must
    // match the plain road in y and have the opposite x.
    for (size_t i = 0; i < 30; i += 7) {
        EXPECT_FLOAT_EQ(turned.listPathProperty[0].listPosition[i].x, -plain.listPathProperty[0].listPosition[i].x);
        EXPECT_FLOAT_EQ(turned.listPathProperty[0].listPosition[i].y, plain.listPathProperty[0].listPosition[i].y);
    }
}

TEST_F(PathTest, AnAbsentRoadFallsBackTo301WithOneLogLine) {
    Platform::LogCapture log;
    EXPECT_EQ(store.GetPathNormal(9999), (std::vector<int32_t>{1}));
    size_t lines = 0;
    // Counts the lines naming the asked road, so other log output does not disturb the check,
    // while a warning repeated within the call would.
    for (const auto& line : log.Lines()) lines += line.text.find("9999") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    // Road 304 is in the table and gives its own list, which shows that the fallback is used only
    // for an absent road.
    EXPECT_EQ(store.GetPathNormal(304), (std::vector<int32_t>{1, 2}));
}

TEST_F(PathTest, TableFaultsDropTheRoadsThatUseThem) {
    // Each row spoils path 5 in one way. A path needs at least two points, as many y as x values,
    // and one radius and one positive duration per segment (three points need two of each); no
    // segment may have zero length.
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
        // Reading still succeeds: a bad path costs the roads that use it, not the whole table.
        ASSERT_TRUE(bad.ReadPathtCfg(std::string(R"({"path":{)") + c.path +
                                     R"(},"listRoad":{"301":{"id":301,"listRoad":[5]},"302":{"listRoad":[88]}}})"));
        // 301 is itself the fallback road, so once it is dropped nothing can take its place. That
        // also keeps road 302's empty result below from being hidden by a fallback.
        EXPECT_TRUE(bad.GetPathNormal(301).empty());
        EXPECT_TRUE(bad.GetPathNormal(302).empty());  // ids 88-199 give negative keys
        EXPECT_TRUE(log.Contains("road 301 cannot be swum"));
    }
    // This table has no road 301, so the unknown road 8 comes back empty, while road 7 is found
    // although the table spells path, x and listRoad in other cases.
    PathStore noFallback;
    ASSERT_TRUE(noFallback.ReadPathtCfg(R"({"PATH":{"1":{"X":[0,10],"y":[0,0],"radius":[0],"duration":[10]}},"listroad":{"7":{"listRoad":[1]}}})"));
    EXPECT_EQ(noFallback.GetPathNormal(7), (std::vector<int32_t>{1}));  // keys in any case
    EXPECT_TRUE(noFallback.GetPathNormal(8).empty());
    PathStore notJson;
    // Valid JSON, but an array where the table must be an object: the read reports failure and the
    // store stays empty, still answering with an empty list.
    EXPECT_FALSE(notJson.ReadPathtCfg("[]"));
    EXPECT_TRUE(notJson.GetPathNormal(301).empty());
}

}  // namespace
