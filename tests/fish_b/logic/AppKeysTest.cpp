// What reaches the room from outside the table: the back key, the return from a pause, and the
// server's "not enough money" while auto fire runs; in a room whose seat ids are not 2, 3, 5, 7.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "fish_b/logic/TouchManager.h"
#include "fish_b/logic/VantoraMainApplication.h"
#include "platform/engine/device/ApplicationPause.h"
#include "platform/engine/ui/Input.h"

namespace Vantora {
namespace {

using Testing::Join;
using Testing::Message;
using Testing::Player;

class AppKeysTest : public Testing::RoomFixture {
protected:
    // The step runs the new application component once; whatever that and the set-up recorded is
    // then dropped, so each test counts only its own events.
    AppKeysTest() : RoomFixture({1, 2, 3, 4}) {
        app = Platform::GameObject::Create("VantoraApp")->AddComponent<VantoraMainApplication>();
        Step();
        views.backs = 0;
        network.sent.clear();
    }
    // Counts the update requests and also checks that each carries a single table entry.
    int UpdateInfos() const {
        int n = 0;
        for (const auto& s : network.sent)
            if (s.code == REQUEST_CODE::MST_CLIENT_UPDATE_INFO) {
                ++n;
                EXPECT_EQ(s.table.Size(), 1u) << "only the code itself";
            }
        return n;
    }
    VantoraMainApplication* app = nullptr;
};

TEST_F(AppKeysTest, TheBackKeyReachesTheScreenSwitcherOncePerPress) {
    Platform::Input::Current().PressBack();
    Step();
    EXPECT_EQ(views.backs, 1);
    // Two further steps without a press must add nothing, which shows that a press lasts one step.
    Step();
    Step();
    EXPECT_EQ(views.backs, 1);
    Platform::Input::Current().PressBack();
    Step();
    EXPECT_EQ(views.backs, 2);
}

TEST_F(AppKeysTest, ResumingOnTheConnectedGameScreenAsksForTheRoomAgain) {
    // The first row is the only one that sends. The others each change one condition of it: the
    // pause flag, the connection or the screen.
    struct Case {
        const char* name;
        SCREEN_CODE screen;
        bool connected, paused;
        int sent;
    } cases[] = {
        {"resume in the game", SCREEN_CODE::INGAME, true, false, 1},
        {"going into a pause", SCREEN_CODE::INGAME, true, true, 0},
        {"resume disconnected", SCREEN_CODE::INGAME, false, false, 0},
        {"resume in the lobby", SCREEN_CODE::LOBBY, true, false, 0},
        {"resume offline", SCREEN_CODE::OFFLINE, true, false, 0},
    };
    for (const auto& c : cases) {
        views.screen = c.screen;
        network.connected = c.connected;
        network.sent.clear();
        Platform::SendApplicationPause(engine, c.paused);
        EXPECT_EQ(UpdateInfos(), c.sent) << c.name;
    }
}

TEST_F(AppKeysTest, NotEnoughMoneyTurnsAutoFireOffAndAsks) {
    views.screen = SCREEN_CODE::INGAME;
    Handle(Join({Player("me", 3, 50), Player("other", 1, 900)}, Player("me", 3, 50)));
    ASSERT_NE(Room(), nullptr);
    TouchManager touch;
    touch.ChangeAuto(true);
    // Drops the calls made by joining and switching auto fire on, so the exact comparison below
    // sees only the answer to message 22.
    room.calls.clear();
    Handle(Message(22));
    EXPECT_FALSE(touch.isAuto);
    EXPECT_EQ(room.calls, (std::vector<std::string>{"confirm VTR_NOT_ENOUGHT_MONEY_SHOOT BUTTON_ACCEPT"}));
    // Checked first because calling an empty std::function throws. The shop call appears only
    // after the player accepts.
    ASSERT_TRUE(room.confirmYes);
    room.confirmYes();
    EXPECT_EQ(room.calls.back(), "shop 1");
}

}  // namespace
}  // namespace Vantora
