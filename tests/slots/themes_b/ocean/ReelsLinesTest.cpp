// The Ocean reels on the manual clock (column starts and stops, a result in time, a late one,
// none) and the pay-line drawer (the twenty polylines against their rows, showing by number, the
// segments' look).

#include <cmath>

#include "OceanScreenFixture.h"
#include "platform/engine/core/Transform.h"
#include "slots/themes_b/SlotLineGeometry.h"

namespace OceanTest {
namespace {

class OceanReels : public OceanScreenTest {
protected:
    // Starts a spin by itself and hands the grid over `resultAt` seconds later (never when
    // negative); the times at which each column started, the symbols were placed, each column
    // stopped and the spin ended, from the start.
    struct Timeline {
        // A value of -1 means that the moment was not seen before the limit.
        std::vector<double> runs, stops;
        double placed = -1, done = -1;
    };
    Timeline Spin(double resultAt, double limit = 8) {
        Timeline t;
        t.runs.assign(5, -1);
        t.stops.assign(5, -1);
        // Cleared by hand because the reels are started directly here; left true, it would end the
        // loop below on its first pass.
        view->IsSpinDone = false;
        const double start = engine.Time();
        reels->OnclickStartSpin();
        bool given = false;
        while (engine.Time() - start < limit && t.done < 0) {
            const double at = engine.Time() - start;
            // The slack absorbs rounding in the clock: thirty steps of 0.01 may add up to slightly
            // less than 0.3, which would delay the result by a step.
            if (!given && resultAt >= 0 && at >= resultAt - 1e-9) {
                reels->GetData({2, 3, 4, 6, 5, 1, 1, 1, 4, 2, 7, 6, 1, 3, 2});
                given = true;
            }
            // Only the first sighting of each state is kept. The states are read before the clock
            // steps, so the first column, which runs at once, is recorded at 0.
            for (int col = 0; col < 5; ++col) {
                if (t.runs[col] < 0 && Column(col) == "Run") t.runs[col] = at;
                if (t.stops[col] < 0 && Column(col) == "Stop") t.stops[col] = at;
            }
            if (t.placed < 0 && reels->IsSetItemDone()) t.placed = at;
            if (view->IsSpinDone) t.done = at;
            Step(Dt);
        }
        return t;
    }
    static void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
        ASSERT_EQ(got.size(), want.size());
        // Two steps of 0.01 s and a little for rounding.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.021) << what << " " << i;
    }
};

TEST_F(OceanReels, AResultInTimeIsPlacedAtTheFirstCheck) {
    Join();
    // The reels look for a result at 1.5 s, so one that came at 0.3 s is placed then. The first
    // column stops 0.5 s later, the others follow 0.2 s apart, and the spin ends 0.2 s after the
    // last.
    const Timeline t = Spin(0.3);
    ExpectTimes(t.runs, {0, 0.2, 0.4, 0.6, 0.8}, "run");
    EXPECT_NEAR(t.placed, 1.5, 0.021);
    ExpectTimes(t.stops, {2.0, 2.2, 2.4, 2.6, 2.8}, "stop");
    EXPECT_NEAR(t.done, 3.0, 0.021);
    EXPECT_EQ(reels->Describe(), "at rest [2 3 4 6 5 / 1 1 1 4 2 / 7 6 1 3 2]");
}

TEST_F(OceanReels, ALateResultWaitsForTheNextCheck) {
    Join();
    // This misses the check at 1.5 s and waits for the one at 3.5 s; the stops and the end move by
    // the same 2 s.
    const Timeline t = Spin(1.7);
    EXPECT_NEAR(t.placed, 3.5, 0.021);
    ExpectTimes(t.stops, {4.0, 4.2, 4.4, 4.6, 4.8}, "stop");
    EXPECT_NEAR(t.done, 5.0, 0.021);
}

TEST_F(OceanReels, NoResultTimesOutOnceOnTheSummedFrames) {
    Join();
    ASSERT_FALSE(RoomScreen());
    view->IsSpinDone = false;
    reels->OnclickStartSpin();
    // Until gives -1 if no message comes within 12 s, so > 10 shows both that it came and that it
    // did not come early.
    EXPECT_GT(Until([&] { return !Dialog().empty(); }, 12), 10.0);
    EXPECT_EQ(Dialog(), Phrase("me12"));
    EXPECT_TRUE(RoomScreen()) << "back to the room screen";
}

TEST_F(OceanReels, AnAutoSpinWithoutAResultStopsTheSeriesAndItsReelsComeToRest) {
    Join();
    view->IsSpinDone = false;
    view->IsAutoSpin = true;
    reels->OnclickStartSpin();
    EXPECT_GT(Until([&] { return !Dialog().empty(); }, 12), 10.0);
    EXPECT_EQ(Dialog(), Phrase("me12"));
    // Time for the reels to come to rest after the message.
    RunFor(3, Dt);
    EXPECT_FALSE(view->IsAutoSpin);
    // rfind with position 0 can only match at the start, so this tests for a prefix whatever grid
    // follows.
    EXPECT_EQ(reels->Describe().rfind("at rest", 0), 0u) << reels->Describe();
}

TEST_F(OceanReels, AResultStopsTheWatchHoweverLongTheReelsStillRun) {
    Join();
    // The result comes just before the 10 s at which the watch would fire, but the reels place it
    // at a later check and are still turning past that mark.
    const Timeline t = Spin(9.9, 14);
    EXPECT_GT(t.done, 10.0);
    // Gives a watch that was not stopped the time to show its message.
    RunFor(3, Dt);
    EXPECT_EQ(Dialog(), "");
    EXPECT_FALSE(RoomScreen());
}

// The row (0 top, 2 bottom) each line passes on reels 1..5: straight between its points.
std::string Rows(const std::vector<int32_t>& line) {
    std::vector<double> row(5, -1);
    // line[0] is the line's number, so the points start at index 1. They are cells counted from 1:
    // a segment from 6 to 10 gives row 1 on all five reels, "MMMMM".
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        const int a = line[i] - 1, b = line[i + 1] - 1;
        const int ra = a % 5, rb = b % 5;
        const int lo = std::min(ra, rb), hi = std::max(ra, rb);
        for (int reel = lo; reel <= hi; ++reel) {
            // The share of the way from the first point to the second. From cell 1 to cell 13,
            // reel 2 is halfway: 0 + 0.5 * 2 = 1, the middle row. It also holds for segments drawn
            // right to left, as both differences are then negative; equal reels would divide by
            // zero.
            const double f = hi == lo ? 0 : static_cast<double>(reel - ra) / (rb - ra);
            row[static_cast<size_t>(reel)] = a / 5 + f * (b / 5 - a / 5);
        }
    }
    std::string out;
    // A reel that no segment passes, or one crossed between two rows, prints as '?' and so fails
    // the comparison.
    for (double r : row) out += r == 0 ? 'T' : r == 1 ? 'M' : r == 2 ? 'B' : '?';
    return out;
}

TEST_F(OceanReels, TheTwentyLinesPassTheirRows) {
    // Entry n - 1 belongs to line n, and its letters run from the left reel to the right one.
    const char* rows[] = {"MMMMM", "TTTTT", "BBBBB", "MMTMM", "MMBMM", "TTMTT", "BBMBB", "TBTBT", "BTBTB", "MTBTM",
                          "BMTMB", "TMBMT", "MBMTM", "MTMBM", "BMMMB", "TMMMT", "MBBBM", "MTTTM", "BBMTT", "TTMBB"};
    for (int n = 1; n <= 20; ++n) {
        const auto& line = SlotLineGeometry::Lines()[static_cast<size_t>(n - 1)];
        EXPECT_EQ(line[0], n);
        EXPECT_EQ(Rows(line), rows[n - 1]) << "line " << n;
        // Lines 1..10 start on the left reel, 11..20 on the right one.
        EXPECT_EQ((line[1] - 1) % 5, n <= 10 ? 0 : 4) << "line " << n;
    }
}

TEST_F(OceanReels, LinesShowByNumberInTheirMarkersColour) {
    // Numbers on either side of 1 to 20 must light nothing.
    for (int id : {0, 21, -3}) {
        lines->ShowLine(id);
        EXPECT_TRUE(Shown().empty()) << id;
    }
    lines->ShowLine(20);
    EXPECT_EQ(Shown(), std::vector<int>{20});
    lines->HideAllLine();
    EXPECT_TRUE(Shown().empty());
    // Line 8 (T B T B T) has four segments, 5 high, opaque in its marker's colour.
    Platform::GameObject* group = lines->_line[7].Get();
    const Platform::Color head = lines->_listHeadLines[7]->GetComponent<Platform::Image>()->GetColor();
    int segments = 0;
    for (const auto& child : group->Children()) {
        auto* image = child->GetComponent<Platform::Image>();
        // The marker has an image too, and would be counted as a segment if it is among the
        // group's children.
        if (!image || child == lines->_listHeadLines[7].Get()) continue;
        ++segments;
        EXPECT_FLOAT_EQ(child->GetTransform()->SizeDelta().y, 5);
        EXPECT_FLOAT_EQ(image->GetColor().r, head.r);
        EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    }
    EXPECT_EQ(segments, 5) << "head to P1, then four between the points";
}

TEST_F(OceanReels, SegmentAnglesFollowTheirSlope) {
    const auto point = [&](int k) {
        const auto p = lines->_listPoint[static_cast<size_t>(k - 1)]->GetTransform()->LocalPosition();
        return Platform::Vector2{p.x, p.y};
    };
    // Points count from 1, like cells. Point 1 is top left and 12 is at the bottom of the second
    // reel; 11 is bottom left and 2 is at the top of the second reel.
    EXPECT_FLOAT_EQ(SlotLineGeometry::SegmentAngle(point(6), point(7)), 0) << "same row";
    EXPECT_LT(SlotLineGeometry::SegmentAngle(point(1), point(12)), 0) << "falling to the right";
    EXPECT_GT(SlotLineGeometry::SegmentAngle(point(11), point(2)), 0) << "rising to the right";
}

}  // namespace
}  // namespace OceanTest
