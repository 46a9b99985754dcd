// The notice banners on the manual clock: the global banner's 6 s per notice, its queue of ten
// and its texts; the room banner's slide, rest and restart.
#include <gtest/gtest.h>

#include "fish_b/views/panels/HudFixture.h"

namespace FishBHud {
namespace {

using Vantora::NOTIFICATION_TYPE;

constexpr const char* kContent = "GlobalNotify/ContentGlobalNotify/ContentNotify";
constexpr const char* kLabel = "GlobalNotify/ContentGlobalNotify/ContentNotify/Image/GlobalNotifyLabel";

class NoticesTest : public HudFixture {
protected:
    Vantora::NotifyController& Banner() { return *hud->GlobalNotify(); }
};

TEST_F(NoticesTest, TheNoticeTextsNameTheWinnerInYellowAndTheJackpotWordInRed) {
    struct Case {
        NOTIFICATION_TYPE type;
        std::string name;
        const char* text;
    };
    const Case cases[] = {
        {NOTIFICATION_TYPE::TAKE_JACKPOT, "abc",
         "<color=#EEF426FF>abc </color> <color=#FF0000FF>nổ Hũ</color> <color=#EEF426FF>1.500.000</color>"},
        {NOTIFICATION_TYPE::BIG_FISH, "abc", "<color=#EEF426FF>abc </color> thắng <color=#EEF426FF>1.500.000</color>"},
        // A name shows as typed: its markup as plain characters; the banner's colours stay.
        {NOTIFICATION_TYPE::BIG_FISH, "<color=red>x</color><size=80>y",
         "<color=#EEF426FF><\u200Bcolor=red>x<\u200B/color><\u200Bsize=80>y </color> thắng "
         "<color=#EEF426FF>1.500.000</color>"},
        // Text that only looks like markup, and the letters' case, stay as they stand.
        {NOTIFICATION_TYPE::BIG_FISH, "<B>Ann</B> <3 <x>",
         "<color=#EEF426FF><\u200BB>Ann<\u200B/B> <\u200B3 <\u200Bx> </color> thắng "
         "<color=#EEF426FF>1.500.000</color>"},
        {NOTIFICATION_TYPE::ELECTRIC_FISH, "abc", ""},
        {NOTIFICATION_TYPE::NONE, "abc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantora::NotifyController::NoticeText(1500000, c.name, c.type), c.text) << c.name;
}

TEST_F(NoticesTest, NoticesPlaySixSecondsEachInTurnAndAFullQueueDropsTheOldest) {
    for (const char* name : {"first", "second", "third"}) hud->ShowGlobalNotify(100, name, NOTIFICATION_TYPE::BIG_FISH);
    struct Step_ {
        double at;  // seconds after the first notice
        const char* shows;
    };
    double now = 0;
    for (const Step_ s : {Step_{0.1, "first"}, Step_{5.9, "first"}, Step_{6.1, "second"}, Step_{12.1, "third"}}) {
        RunFor(s.at - now);
        now = s.at;
        EXPECT_NE(TextAt(kLabel).find(s.shows), std::string::npos) << s.at << ": " << TextAt(kLabel);
        EXPECT_TRUE(Shown(kContent)) << s.at;
    }
    RunFor(6.1);
    EXPECT_FALSE(Shown(kContent));
    EXPECT_FALSE(Banner().isPlay);

    // Twelve while one runs: the last ten wait.
    hud->ShowGlobalNotify(100, "running", NOTIFICATION_TYPE::BIG_FISH);
    for (int i = 1; i <= 12; ++i) hud->ShowGlobalNotify(i, "n" + std::to_string(i), NOTIFICATION_TYPE::BIG_FISH);
    ASSERT_EQ(Banner().listNotify.size(), 10u);
    EXPECT_NE(Banner().listNotify.front().find("n3 "), std::string::npos);
    EXPECT_NE(Banner().listNotify.back().find("n12 "), std::string::npos);
    // Hiding drops them all.
    panel->Find("GlobalNotify")->SetActive(false);
    EXPECT_TRUE(Banner().listNotify.empty());
    EXPECT_FALSE(Banner().isPlay);
}

TEST_F(NoticesTest, AnIdleBannerDropsShortTextsWhileABusyOneQueuesThem) {
    hud->ShowGlobalNotify(100, "abc", NOTIFICATION_TYPE::NONE);  // empty text
    EXPECT_FALSE(Shown(kContent));
    EXPECT_TRUE(Banner().listNotify.empty());
    hud->ShowGlobalNotify(100, "abc", NOTIFICATION_TYPE::BIG_FISH);
    hud->ShowGlobalNotify(100, "abc", NOTIFICATION_TYPE::NONE);
    EXPECT_EQ(Banner().listNotify, (std::deque<std::string>{""}));
}

TEST_F(NoticesTest, TheRoomBannerSlidesRestsAndHidesAndANewNoticeRestartsTheSlide) {
    hud->ShowRoomNotify("Guest joined");
    EXPECT_TRUE(Shown("RoomNotify"));
    RunFor(0.25);
    EXPECT_NEAR(PlaceOf("RoomNotify").y, -395, 6);
    RunFor(0.05);
    hud->ShowRoomNotify("Guest left");
    EXPECT_EQ(TextAt("RoomNotify/RoomNotifyText"), "Guest left");
    EXPECT_EQ(PlaceOf("RoomNotify").y, -470);
    RunFor(0.6);
    EXPECT_NEAR(PlaceOf("RoomNotify").y, -320, 6);
    RunFor(0.8);
    EXPECT_TRUE(Shown("RoomNotify"));  // 1.4 s after the second
    RunFor(0.2);
    EXPECT_FALSE(Shown("RoomNotify"));  // gone 1.5 s after it
}

}  // namespace
}  // namespace FishBHud
