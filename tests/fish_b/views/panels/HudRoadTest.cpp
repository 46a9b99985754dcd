// The `portal` program on the Fish B game-screen road, as
// `scripts/run.sh sandbox/scenarios/demo/fish-b-hud.txt` runs it: the lobby with its jackpot,
// the HUD after a target item (jackpot and own share, take rate, target turn, X2 widget, the chat
// box with the room's notices and a line from a player whose name carries markup, the room
// banner), a line of our own, the leave question and the lobby again; and the double-money road:
// the X2 widget's stakes and a won stake.
#include <gtest/gtest.h>

#include <regex>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

TEST(FishBHudRoad, TheHudShowsJackpotTargetX2ChatAndBannersAndBackReturnsToTheLobby) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-hud.txt", 120));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 5u) << road.run.out;
    using Expect = Platform::Testing::DumpExpect;
    const Expect expectations[] = {
        // The lobby's header.
        {0, "[Vantora.ScreenManager screen LOBBY", true},
        {0, "TextGem [Text \"125.000\"]", true},
        // The HUD: the room, the jackpot total and the own share at gun 1's rate of 1 %, the two
        // updates of the other player's kills counted to the last.
        {1, "TextRoomId [Text \"#1207\"]", true},
        {1, "InGamePanel [InGamePanel jackpot 1.502.500 own 15.025, column closed]", true},
        {1, "Text [Text \"1%\"]", true},
        // The target turn: the count dropped on the server's turn start, the cool-down runs.
        {1, "[ItemUI items 1, turn, cooling down]", true},
        {1, "TextNumberTarget [Text \"1\"]", true},
        // The double fish's X2 widget with its seconds and the shine that lets the player gamble.
        {1, "MiniGameX2 [DoubleRewardUI energy 0.00, shining]", true},
        {1, "EffectLightX2MiniGame [Image", true},
        // The box closed: the notices above the chat line, dimmed names, the jackpot in full
        // colours; a player's name as typed (its markup as plain characters), lines as sent.
        {1, "ChatBox [ChatUI closed]", true},
        {1, "<color=#ffa500ff><\u200Bcolor=red>Lucky<\u200B/color> Lin</color> <color=#FBFF00FF>hit the jackpot</color> "
            "<color=#ffa500ff>1.500.000Gem</color>\\n<color=#FFA500B3><\u200Bsize=80>Big<\u200B/size> Bo</color> won "
            "<color=#FFA500B3>30.000Gem</color>\\n<color=#FFFF00B3><\u200Bcolor=red><\u200Bsize=80>Coral<\u200B/size><\u200B/color> Reef</color>: Look at this",
         true},
        {1, "<color=red>", false},
        {1, "<size=80>", false},
        // The room banner.
        {1, "RoomNotifyText [Text \"Guest Angler joined the room.\"]", true},
        // Our own line, echoed by the server, and the other player's answer, the box open.
        {2, "ChatBox [ChatUI open]", true},
        {2, "<color=#ffa500ff>Tester Fishwright</color>: Hello room\\n<color=#ffff00ff>"
            "<\u200Bcolor=red><\u200Bsize=80>Coral<\u200B/size><\u200B/color> Reef</color>: Nice catch!",
         true},
        // Back: the first press closed the box, the second asks.
        {3, "ChatBox [ChatUI closed]", true},
        {3, "TextContent [Text \"Leave the room?\"]", true},
        // Accepted: the lobby again with the balance the room left.
        {4, "[Vantora.ScreenManager screen LOBBY", true},
        {4, "TextGem [Text \"126.000\"]", true},
        {4, "InGamePanel", false},
    };
    Platform::Testing::CheckDumps(dumps, expectations);
    // The lobby's jackpot counts to the server's value.
    for (size_t d : {0u, 4u})
        EXPECT_TRUE(std::regex_search(dumps[d], std::regex("JackpotValueText \\[Text \"[0-9.]+\"\\] \\[VantoraTextNumberUpHelper "
                                                           "value=(12500000\\]|\\d+ counting to 12500000\\])")))
            << dumps[d];
    // The X2 count-down shows whole seconds of the double fish's 30.
    EXPECT_TRUE(std::regex_search(dumps[1], std::regex("TimeText \\[Text \"(29|28|27)\"\\]"))) << dumps[1];
    // The requests: the target item as a 32-bit 1, the chat line as typed, the leave.
    int targets = 0, chats = 0, leaves = 0;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code) continue;
        if (*code == 20) {
            ++targets;
            ASSERT_NE(r.request.parameters.Get<int32_t>(1), nullptr);
            EXPECT_EQ(*r.request.parameters.Get<int32_t>(1), 1);
        }
        if (*code == 15) {
            ++chats;
            ASSERT_NE(r.request.parameters.Get<std::string>(1), nullptr);
            EXPECT_EQ(*r.request.parameters.Get<std::string>(1), "Hello room");
        }
        if (*code == 3) ++leaves;
    }
    EXPECT_EQ(targets, 1);
    EXPECT_EQ(chats, 1);
    EXPECT_EQ(leaves, 1);
}

TEST(FishBDoubleRoad, TheX2WidgetOffersTheServersStakesAWonStakeShowsTheWinLineALostOneTheLosePage) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-double.txt", 120));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << road.run.out;
    using Expect = Platform::Testing::DumpExpect;
    const Expect expectations[] = {
        // The server's stakes; the one it does not allow is shown so and cannot be used.
        {0, "DoubleRewardPopup [Image sprite=none] [DoubleRewardPopup state 0]", true},
        {0, "BtnValue0 [Image sprite=none] [Button interactable]\n              Text [Text \"5.000\"]", true},
        {0, "BtnValue2 [Image sprite=none] [Button not interactable] [CanvasGroup alpha=0.5]\n              Text [Text \"20.000\"]", true},
        // The first stake won: the win line, the seat's balance the answer's.
        {1, "[DoubleRewardPopup state 2]", true},
        {1, "ResultText [Text \"5.000 x2 = 10.000 Gem\"]", true},
        {1, "PageSelect", false},
        {1, "Seat5 [ActorUI Tester ... 136.000", true},
        // The second gamble lost: the lose page alone (its line is the layout's caption, which
        // dumps pass over), the seat's balance the answer's.
        {2, "[DoubleRewardPopup state 3]", true},
        {2, "PageLose", true},
        {2, "PageSelect", false},
        {2, "PageWin", false},
        {2, "Seat5 [ActorUI Tester ... 121.000", true},
    };
    Platform::Testing::CheckDumps(dumps, expectations);
    // The stakes asked for each gamble, the first one bet each time as a 64-bit amount.
    int stakes = 0, bets = 0;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code) continue;
        if (*code == 22) ++stakes;
        if (*code == 23) {
            ++bets;
            ASSERT_NE(r.request.parameters.Get<int64_t>(1), nullptr);
            EXPECT_EQ(*r.request.parameters.Get<int64_t>(1), 5000);
        }
    }
    EXPECT_EQ(stakes, 2);
    EXPECT_EQ(bets, 2);
}

#endif

}  // namespace
