// The lobby's battle page: the carousel's stops and sizes, a press that only scrolls, the join
// frame behind its gate, and the room-number field.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "platform/engine/core/Transform.h"

namespace {

using namespace ScreenTesting;
using Vurev::REQUEST_CODE;

// Drives the lobby's battle page through its carousel and its join paths, checking the frames
// recorded in `sent` instead of a server. Tests open the page first, then set `checkPoint`, the
// centred button, by hand. That value decides whether a press scrolls or joins, and where a
// release may settle.
class BattlePicker : public BattleFixture {
protected:
    void OpenPage() {
        menu->ClickBattleBtn();
        Step();
    }
    // Puts the scroll `share` of a step away from the stop of button `index`.
    void PlaceNear(int32_t index, float share) {
        // A positive share moves the scroll toward the previous button, a negative one toward the
        // next: 0.25 from stop 2 leads back to 1, -0.25 leads on to 3.
        carousel->scroll->GetTransform()->SetLocalPosition(
            {carousel->positionScroll[static_cast<size_t>(index)] + share * carousel->distanceTwoPoint, 0, 0});
    }
};

TEST_F(BattlePicker, AReleaseMovesTheCentreAtMostOneStop) {
    OpenPage();
    ASSERT_TRUE(page->IsShown());
    // With a zero distance every share would land exactly on the stop and the cases below would
    // test nothing.
    ASSERT_GT(carousel->distanceTwoPoint, 0);
    struct Case {
        const char* name;
        int32_t from;
        float share;
        int32_t to;
    } cases[] = {
        {"a quarter step toward the previous moves back", 2, 0.25f, 1},
        {"under a fifth stays", 2, 0.15f, 2},
        {"a quarter step toward the next moves forward", 2, -0.25f, 3},
        {"a drag over three buttons moves only one", 1, -3.0f, 2},
        {"not below the first", 0, 0.5f, 0},
        {"not beyond the last", 4, -0.5f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one carousel, so each must reset the centre the last one left behind.
        carousel->checkPoint = c.from;
        PlaceNear(c.from, c.share);
        carousel->TouchStart();
        EXPECT_FALSE(carousel->isPlay);
        carousel->TouchEnd();
        EXPECT_EQ(carousel->checkPoint, c.to);
        EXPECT_TRUE(carousel->isPlay);
    }
}

TEST_F(BattlePicker, ButtonsShrinkAndGreyWithDistanceAndTheScrollSnaps) {
    OpenPage();
    carousel->checkPoint = 0;
    carousel->SetPositionScrollByPoint();
    carousel->ScaleByDistance(1.0f / 60);
    auto scale = [&](int i) { return carousel->listBtnBattle[static_cast<size_t>(i)]->GetTransform()->LocalScale().x; };
    EXPECT_FLOAT_EQ(scale(0), 1.0f);
    EXPECT_FLOAT_EQ(scale(1), 0.7f);
    EXPECT_EQ(carousel->listImgBtn[0]->GetColor(), Platform::Color::White());
    EXPECT_NEAR(carousel->listImgBtn[2]->GetColor().r, 0.55f, 1e-6);
    // Half a step away: 0.85, grey; a far button drifts toward 0.6.
    PlaceNear(0, -0.5f);
    // The earlier pass has already resized this button; starting from 1 makes the drift
    // predictable: 0.8 is half of the way down to 0.6.
    carousel->listBtnBattle[4]->GetTransform()->SetLocalScale({1, 1, 1});
    carousel->ScaleByDistance(0.05f);
    EXPECT_NEAR(scale(0), 0.85f, 1e-4);
    // Half a step is already fully grey while the size is still shrinking, from 1 at the centre to
    // 0.7 a full step away.
    EXPECT_NEAR(carousel->listImgBtn[0]->GetColor().r, 0.55f, 1e-6);
    EXPECT_NEAR(scale(4), 0.8f, 1e-4);
    // Snapping covers 10 x dt of the remaining distance a frame.
    carousel->checkPoint = 1;
    carousel->isPlay = true;
    // Read before the tick, which moves the scroll. A frame of 0.05 s covers 10 x 0.05 = half of
    // the distance, so half remains.
    const float before = carousel->DistanceOf(1);
    carousel->Tick(0.05f);
    EXPECT_NEAR(carousel->DistanceOf(1), before * 0.5f, 1e-3);
}

TEST_F(BattlePicker, APressOffCentreOnlyScrollsAndThePressOnTheCentreJoins) {
    OpenPage();
    carousel->checkPoint = 0;
    page->ClickPlay(2);
    EXPECT_EQ(carousel->checkPoint, 2);
    EXPECT_TRUE(carousel->isClickBtn);
    EXPECT_TRUE(sent.empty());
    // The release of the button's own touch keeps the centre it chose.
    carousel->TouchEnd();
    EXPECT_EQ(carousel->checkPoint, 2);
    page->ClickPlay(2);
    // An assert, since the lines below index `sent[0]`, which does not exist if nothing was sent.
    ASSERT_EQ(Codes(), std::vector<int32_t>{static_cast<int32_t>(REQUEST_CODE::MST_CLIENT_JOIN_ROOM)});
    EXPECT_EQ(*sent[0].table.Get<int32_t>(1), 3);
    EXPECT_EQ(*sent[0].table.Get<int32_t>(2), 2);
    EXPECT_EQ(*sent[0].table.Get<int32_t>(3), 4);
    EXPECT_EQ(page->saveValueTest, 3);
    EXPECT_TRUE(Shown("LoadingPanel"));
    EXPECT_EQ(room->lbMoney->GetText(), Vurev::AppUtils::FormatMoney4(1000));
    // The join's time-out leaves the game server for the lobby's middle page.
    RunFor(21);
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_EQ(screens->GetCurrentScreenCode(), Vurev::SCREEN_CODE::MENU_SCREEN);
}

TEST_F(BattlePicker, AClosedGateRefusesWithTheFeatureLockAndRemembersNothing) {
    // Only the second gate closes, the one for button index 1. The fixture's constructor opens all
    // five again for the next test.
    RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenBattleRoom2 = false;
    OpenPage();
    // The pressed button must be the centre; otherwise the press would only scroll, and nothing
    // would be sent even with the gate open.
    carousel->checkPoint = 1;
    page->ClickPlay(1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(page->saveValueTest, 0);
    EXPECT_TRUE(Shown("BelowPopup/CommandPopup"));
    // Outside the five buttons the gate is always closed.
    EXPECT_EQ(Vurev::SelectChallengePopup::GetFunctionByIndex(5), Vurev::FUNCTION_NAME::NONE);
    EXPECT_EQ(Vurev::SelectChallengePopup::GetBattleTypeRoomByIndex(7), 6);
}

TEST_F(BattlePicker, TheRoomFieldSendsOnlyANumberAndEmptiesAfterSending) {
    OpenPage();
    struct Case {
        const char* text;
        // The last text is all digits but above 2147483647, the int32 maximum, so digits alone are
        // not enough.
        bool sends;
    } cases[] = {{"1234", true}, {"12a", false}, {"", false}, {"99999999999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Drops the frame of an earlier case, which would otherwise be counted again here.
        sent.clear();
        page->roomIdInput->SetText(c.text);
        page->FastJoinRoom();
        EXPECT_EQ(sent.size(), c.sends ? 1u : 0u);
        // Refused text stays in the field; only a sent number clears it.
        EXPECT_EQ(page->roomIdInput->GetText(), c.sends ? "" : c.text);
    }
}

TEST_F(BattlePicker, TheLabelsShowEachTiersBet) {
    OpenPage();
    // Labels follow the order of the fixture's `battleBetArray`; the first and last of its five
    // bets are checked.
    EXPECT_EQ(page->lbValue[0]->GetText(), Vurev::AppUtils::FormatMoney4(1000));
    EXPECT_EQ(page->lbValue[4]->GetText(), Vurev::AppUtils::FormatMoney4(100000));
    EXPECT_EQ(page->value, 1000);
}

}  // namespace
