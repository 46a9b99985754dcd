// The `portal` program on fish game A's table road, as
// `scripts/run.sh sandbox/scenarios/demo/fish-a-table.txt` runs it: a normal room's HUD with its
// title, seat panels and the button bar open, the bar closed 3 s later, a typed line sent twice
// within a second and shown once from the server's relay, the other player's tagged name as plain
// text, an emoticon over our seat, two winner notices one after the other, the leave question,
// and the lobby's invitation.
#include <gtest/gtest.h>

#include <iostream>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

TEST(FishATableRoad, TheHudChatNoticesAndTheLobbysInvitation) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-a-table.txt", 150));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 8u) << road.run.out;
    for (size_t i = 0; i < dumps.size(); ++i) std::cout << "---- dump " << i << "\n" << dumps[i];
    using Expect = Platform::Testing::DumpExpect;
    const Expect expectations[] = {
        // The HUD on entering: the tier's title with the room number, the two seat panels, the
        // bar open until it closes by itself.
        {0, "ScreenManager screen layer: IN_GAME_SCREEN, no popup", true},
        {0, "NameRoom [Image sprite=none] [VerrinLocalizedImage phrase=LV_IMG_NGUSY]", true},
        {0, "TxtRoomId [Text \"#7001\"]", true},
        {0, "InfoActor1 [InfoActorView seat 1 \"Tester\" money 125.000", true},
        // The other player's name as the panels and the chat show it: its letters, never its
        // markup (a cut before the tags went would leave half a tag on screen).
        {0, "InfoActor3 [InfoActorView seat 3 \"Red\" money 300.000", true},
        {0, "ListBtnInGame [ListBtnInGame button bar open, closes by itself]", true},
        // The fish swimming once the table's clock is synced.
        {1, "SyncTimeControl synced", true},
        {1, "Fish3(Clone) [Fish fish 1 type 3 swim", true},
        {2, "ListBtnInGame [ListBtnInGame button bar closed]", true},
        // The other player's line and one of our own from the relay; the second press within the
        // second sent nothing and kept the text.
        {3, "TxtChat [Text \"\\n<color=#ffff00ff>Red</color>: Good luck at the reef!\\n"
            "<color=#ffa500ff>Tester</color>: Anyone seen the golden shark?\"",
         true},
        {3, "InputChat [Image sprite=none] [InputField text=\"Anyone seen the golden shark?\"]", true},
        {3, "<color=#FF0000FF>", false},
        // The emoticon closed the box; the server's answer shows it over our seat.
        {4, "ChatInGame [ChatInGameManager chat: closed lines 2]", true},
        {4, "InfoActor1 [InfoActorView seat 1 \"Tester\" money 125.000 shot 10,000  vip Bronze avatar avatar_0 "
            "energy 0.50 chat chat_love]",
         true},
        // The winner notices, one after the other.
        {4, "TxtNotify [Text \"<color=#6AFFB2FF>[Soldier room]</color> <color=#EEF426FF>Angler 1 </color> won "
            "<color=#EEF426FF>25.000</color>\"]",
         true},
        {5, "<color=#EEF426FF>Angler 2 </color> won", true},
        // Back in the lobby, the invitation to the second normal tier's room #7002; closed.
        {6, "ScreenManager screen layer: MENU_SCREEN", true},
        {6, "TxtContent [Text \" <color=#ffff00ff>Tycoon room(#7002)</color>\\nJoin the battle?\"]", true},
        {7, "ScreenManager screen layer: MENU_SCREEN", true},
        {7, "InvitePopup", false},
    };
    Platform::Testing::CheckDumps(dumps, expectations);
    // The requests: one chat line as typed, emoticon 1, the leave once.
    int chats = 0, emoticons = 0, leaves = 0;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code) continue;
        if (*code == 26) {
            ++chats;
            ASSERT_NE(r.request.parameters.Get<std::string>(1), nullptr);
            EXPECT_EQ(*r.request.parameters.Get<std::string>(1), "Anyone seen the golden shark?");
        }
        if (*code == 33) {
            ++emoticons;
            ASSERT_NE(r.request.parameters.Get<int32_t>(1), nullptr);
            EXPECT_EQ(*r.request.parameters.Get<int32_t>(1), 1);
        }
        if (*code == 4) ++leaves;
    }
    EXPECT_EQ(chats, 1);
    EXPECT_EQ(emoticons, 1);
    EXPECT_EQ(leaves, 1);
}

#endif

}  // namespace
