// The Gold Kingdom reels on the engine's manual clock: the spin and stop timelines, the spin
// time-out, one time-out a spin, and the idle layouts of the rooms.

#include <gtest/gtest.h>

#include "KingdomFixture.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/ui/Image.h"

namespace KingdomTest {
namespace {

constexpr double Frame = 0.002;

class ReelsTest : public KingdomFixture {
protected:
    // Runs the clock to `at` seconds after the spin started.
    void RunTo(double at) { RunFor(at - (Clock().Now() - start_) / 1e9, Frame); }
    void StartSpin() {
        view->IsSpinDone = false;
        reels->OnStartSpin();
        start_ = Clock().Now();
    }
    bool Spinning(int column) const { return reels->_secondaryObj[column]->ActiveSelf(); }
    std::vector<int32_t> Result() const { return {7, 6, 5, 4, 3, 2, 1, 7, 6, 5, 4, 3, 2, 1, 7}; }
    std::string SpriteOf(int cell) const {
        return reels->ListItem[cell]->GetGameObject()->GetComponent<Platform::Image>()->GetSprite()->name;
    }
    int64_t start_ = 0;
};

TEST_F(ReelsTest, TimelineOfAResultThatCameInTime) {
    StartSpin();
    RunTo(0.1);
    reels->GetData(Result());
    // The columns start 0.2 s apart from 0.2 s.
    RunTo(0.95);
    EXPECT_TRUE(Spinning(3));
    EXPECT_FALSE(Spinning(4));
    RunTo(1.05);
    EXPECT_TRUE(Spinning(4));
    // The check at 1.5 s draws the result; the stops run 2.0 to 2.8 s; done at 3.0 s.
    RunTo(1.45);
    EXPECT_FALSE(reels->IsSetItemDone());
    RunTo(1.55);
    EXPECT_TRUE(reels->IsSetItemDone());
    EXPECT_EQ(SpriteOf(0), "kingdom-room1-symbol7");
    RunTo(1.95);
    EXPECT_TRUE(Spinning(0));
    RunTo(2.05);
    EXPECT_FALSE(Spinning(0));
    EXPECT_TRUE(Spinning(4));
    RunTo(2.85);
    EXPECT_FALSE(Spinning(4));
    EXPECT_FALSE(view->IsSpinDone);
    RunTo(3.06);
    EXPECT_TRUE(view->IsSpinDone);
    EXPECT_FALSE(reels->IsSpinning());
}

TEST_F(ReelsTest, ALateResultIsDrawnAtTheNextCheck) {
    StartSpin();
    RunTo(1.6);
    reels->GetData(Result());
    RunTo(3.45);
    EXPECT_FALSE(reels->IsSetItemDone());
    RunTo(3.55);
    EXPECT_TRUE(reels->IsSetItemDone());
    // A second result after the check changes neither the cells nor the stop.
    reels->GetData(std::vector<int32_t>(15, 1));
    RunTo(3.95);
    EXPECT_TRUE(Spinning(0));
    RunTo(4.05);
    EXPECT_FALSE(Spinning(0));
    RunTo(4.95);
    EXPECT_FALSE(view->IsSpinDone);
    RunTo(5.08);
    EXPECT_TRUE(view->IsSpinDone);
    EXPECT_EQ(SpriteOf(0), "kingdom-room1-symbol7");
}

TEST_F(ReelsTest, NoResultTimesOutOnceAndGoesBackToTheRoomScreen) {
    EXPECT_EQ(reels->timeOutSecond, 10);
    StartSpin();
    RunTo(9.9);
    EXPECT_EQ(Dialog(), "");
    RunTo(10.1);
    EXPECT_EQ(Dialog(), VerrinLocalization::GetTranslationText("me12"));
    RunTo(30);
    EXPECT_EQ(journal.Take(), (Strings{"room screen"}));
    // Given up, its reels rest whatever the menu does (an auto series only stops there).
    EXPECT_EQ(reels->Describe().rfind("at rest", 0), 0u) << reels->Describe();
}

TEST_F(ReelsTest, AnOldDeadlineNeverAbortsALaterSpin) {
    struct Case {
        const char* name;
        bool refused;  // the first spin was refused (forced stop), else left without a result
    };
    for (const Case& c : {Case{"a refused spin", true}, Case{"a spin without result", false}}) {
        SCOPED_TRACE(c.name);
        StartSpin();
        RunTo(0.5);
        if (c.refused) reels->ForceStopSpin();
        RunTo(6);
        // The next spin's result comes after the first spin's deadline (4 s into this one) and before its own.
        StartSpin();
        RunTo(4.5);
        reels->GetData(Result());
        RunTo(7.2);
        EXPECT_TRUE(view->IsSpinDone);
        EXPECT_EQ(Dialog(), "");
        EXPECT_TRUE(journal.Take().empty());
    }
}

TEST_F(ReelsTest, AnImmediateStopRestsTheColumnsAndEndsTheSpinAsUsual) {
    StartSpin();
    RunTo(1.2);
    reels->StopSpinImediate();
    EXPECT_FALSE(Spinning(0));
    EXPECT_TRUE(reels->IsSetItemDone());
    RunTo(4.5);
    EXPECT_TRUE(view->IsSpinDone);
    RunTo(12);
    EXPECT_EQ(Dialog(), "");
}

TEST_F(ReelsTest, RoomsShowTheirPicturesOnAnIdleLayout) {
    const std::vector<int32_t>* layouts[] = {&SpinManager::DefaultList1, &SpinManager::DefaultList2, &SpinManager::DefaultList3};
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 60; ++i) {
        reels->InitSlotItems(2);
        for (int k = 0; k < 3; ++k) seen[k] += reels->DefaultList == *layouts[k] ? 1 : 0;
    }
    for (int k = 0; k < 3; ++k) EXPECT_GT(seen[k], 5) << k;
    EXPECT_EQ(SpriteOf(0), "kingdom-room2-symbol" + std::to_string(reels->DefaultList[0]));
    reels->InitSlotItems(9);  // no such room: the sets stay
    EXPECT_EQ(SpriteOf(0), "kingdom-room2-symbol" + std::to_string(reels->DefaultList[0]));
}

}  // namespace
}  // namespace KingdomTest
