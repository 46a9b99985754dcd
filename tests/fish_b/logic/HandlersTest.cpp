// The handlers of the messages that count on every screen and of the lobby: routing by screen,
// the login answer, the exchange answers and the server's commands.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "fish_b/logic/OutGameLogicManager.h"
#include "fish_b/logic/TogetherLogicManager.h"

namespace Vantora {
namespace {

using namespace Vantora::Testing;

class HandlersTest : public RoomFixture {
protected:
    void Together(const OperationResponse& r) { TogetherLogicManager::Instance().TogetherHandleResponse(r); }
};

TEST_F(HandlersTest, LoginAndExchangeAnswersGoByScreen) {
    struct Case {
        SCREEN_CODE screen;
        OperationResponse message;
        bool lobby;  // the lobby handled it (the header was drawn); else the room did
    };
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500)));
    const Case cases[] = {
        {SCREEN_CODE::LOBBY, Login(), true},
        {SCREEN_CODE::LOBBY, Message(20, {{1, int64_t{1}}, {2, int64_t{2}}}), true},
        {SCREEN_CODE::OFFLINE, Message(21, {{1, int64_t{1}}, {2, int64_t{2}}}), true},
        {SCREEN_CODE::INGAME, Message(21, {{1, int64_t{1}}, {2, int64_t{2}}}), false},
        {SCREEN_CODE::INGAME, Message(20, {{1, int64_t{1}}, {2, int64_t{7}}}), false},
        {SCREEN_CODE::INGAME, Login(), false},
    };
    for (const auto& c : cases) {
        views.screen = c.screen;
        const int headers = views.setupInfo;
        Together(c.message);
        EXPECT_EQ(views.setupInfo > headers, c.lobby) << static_cast<int>(c.screen);
    }
    // On the game screen the exchange set the seat; the login emptied the room and showed the lobby.
    EXPECT_EQ(views.screen, SCREEN_CODE::LOBBY);
    ASSERT_TRUE(Room());
    EXPECT_EQ(Room()->mainActor, nullptr);
}

TEST_F(HandlersTest, LoginAnswerFillsTheRecordThenTheHeaderTheLimitAndHidesLoading) {
    views.screen = SCREEN_CODE::LOBBY;
    Together(Login());
    EXPECT_EQ(VantoraMainPlayerInfo::Instance().nickName, "Tester");
    EXPECT_EQ(VantoraMainPlayerInfo::Instance().InGameBalance, 40);
    EXPECT_EQ(CONFIG::SITTING_ID(3), 5);
    EXPECT_EQ(views.log, (std::vector<std::string>{"header with viewer check", "lobby limit", "hide loading"}));
    // Nested texts that do not read drop the message and change nothing.
    for (const auto& bad : {Login("{\"playerId\":", kSettings), Login(kAccount, "[]"),
                            Message(1, {{2, int32_t{1}}, {3, std::string(kSettings)}})}) {
        views.log.clear();
        Together(bad);
        EXPECT_TRUE(views.log.empty());
        EXPECT_EQ(VantoraMainPlayerInfo::Instance().nickName, "Tester");
    }
}

TEST_F(HandlersTest, ExchangeAnswersSetBothBalancesAndCloseTheViewerShopOnlyForMoxToGem) {
    struct Case {
        int32_t code;
        bool shopViewer;
        COMMAND_SERVER command;
    };
    const Case cases[] = {{20, false, COMMAND_SERVER::SHOW_MARK},
                          {20, true, COMMAND_SERVER::CLOSE_POPUP},
                          {21, true, COMMAND_SERVER::SHOW_MARK},
                          {21, false, COMMAND_SERVER::SHOW_MARK}};
    for (const auto& c : cases) {
        room.shopViewer = c.shopViewer;
        views.popups.clear();
        Together(Message(c.code, {{1, int64_t{2'499'000}}, {2, int64_t{126'000}}}));
        ASSERT_EQ(views.popups.size(), 1u) << c.code;
        EXPECT_EQ(views.popups[0].text, "VTR_CONTENT_SERVER_SUCCESS");
        EXPECT_EQ(views.popups[0].command, c.command) << c.code << " " << c.shopViewer;
        EXPECT_EQ(VantoraMainPlayerInfo::Instance().InGameBalance, 126'000);
        EXPECT_EQ(VantoraMainPlayerInfo::Instance().OutGameBalance, 2'499'000);
    }
    // Without both 64-bit balances nothing changes.
    views.popups.clear();
    Together(Message(20, {{1, int64_t{5}}, {2, int32_t{6}}}));
    Together(Message(21, {{2, int64_t{6}}}));
    EXPECT_TRUE(views.popups.empty());
    EXPECT_EQ(VantoraMainPlayerInfo::Instance().InGameBalance, 126'000);
}

TEST_F(HandlersTest, CommandsShowTheErrorTextWithTheCommandAndConfirmsGoToTheController) {
    Together(Message(4, {{1, int32_t{26}}, {2, int32_t{3}}}));
    ASSERT_EQ(views.popups.size(), 1u);
    EXPECT_EQ(views.popups[0].text, "VTR_BLOCK_USER");
    EXPECT_EQ(views.popups[0].command, COMMAND_SERVER::NONE);
    EXPECT_EQ(views.popups[0].priority, POPUP_LEVEL_PRIORITY::NONE);
    Together(Message(16, {{1, int32_t{4}}}));
    EXPECT_EQ(room.calls, (std::vector<std::string>{"confirm message"}));
    // An invitation changes nothing on any screen.
    for (SCREEN_CODE s : {SCREEN_CODE::LOBBY, SCREEN_CODE::INGAME}) {
        views.screen = s;
        OutGameLogicManager::Instance().OutGameHandleResponse(Message(25, {{1, int64_t{9}}}));
    }
    EXPECT_EQ(views.popups.size(), 1u);
    EXPECT_EQ(views.setupInfo, 0);
}

}  // namespace
}  // namespace Vantora
