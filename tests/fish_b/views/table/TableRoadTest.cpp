// The `portal` program on the Fish B table road, as
// `scripts/run.sh sandbox/scenarios/demo/fish-b-table.txt` runs it: the seat panels of the
// joined room, the own seat after a gun change, then a shot's net and the kill's score, the
// room asked for again on the return from a pause, and the back key's question.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

using Platform::Testing::DumpBlock;

TEST(FishBTableRoad, SeatPanelsShowNamesBalancesPricesTheGunChangeOnTheAnswerAndTheShotsEffects) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-table.txt", 120));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 5u) << road.run.out;
    using Expect = Platform::Testing::DumpExpect;
    const Expect expectations[] = {
        // The own seat 5 at the bottom left, unmirrored, with its gun buttons; the other seat 3
        // mirrored to the top left, its texts upright; names cut at 10 characters.
        {0, "Seat5 [ActorUI Tester ... 126.000 shot 100 at (-300, -375) scale (1, 1)]", true},
        // The other player's name as typed: its markup as plain characters.
        {0, "Seat3 [ActorUI <\u200Bcolor=... 88.000 shot 200 at (-300, 375) scale (1, -1)]", true},
        {0, "<color=", false},
        {0, "TextName [Text \"Tester ...\"]", true},
        {0, "TextMoney [Text \"88.000\"]", true},
        {0, "BtnGunUp [Button interactable]", true},
        // The guns: the own one at the bottom left pointing up, the other turned down.
        {0, "Gun5 [GunUI Gun01 at (-235, -300) turned 0]", true},
        {0, "Gun3 [GunUI Gun02 at (-235, 300) turned 180]", true},
        {0, "Board5", true},
        {0, "Board3", true},
        // After the answer: gun 2 and its price on the own seat.
        {1, "Seat5 [ActorUI Tester ... 126.000 shot 200 at (-300, -375) scale (1, 1)]", true},
        {1, "Gun5 [GunUI Gun02 at (-235, -300) turned 0]", true},
        {1, "shot 100", false},
        // The shot with gun 2: its hit's net in the bullet container; after the kill's score
        // has ended (1 s) neither is left on the table.
        {2, "Snare(Clone) [Image sprite=none] [Animator state=AnimationNet2]", true},
        {2, "Bullet(Clone) [Image sprite=Gun02_Bullet]", true},
        {3, "Snare(Clone)", false},
        {3, "Score(Clone)", false},
        // The table draws the effects alone: none of the stand-in's labels beside them.
        {2, "TxtBullets", false},
        {2, "Coins1", false},
        // Back from the pause: the server's resynchronisation seats both players anew with its
        // balances (the own one before the kill's).
        {4, "Seat5 [ActorUI Tester ... 126.000 shot 200 at (-300, -375) scale (1, 1)]", true},
    };
    Platform::Testing::CheckDumps(dumps, expectations);
    // The other seat anew too: its balance is the answer's, or that of its next shot, which the
    // server sends every 2 s whatever the client does.
    EXPECT_TRUE(std::regex_search(
        dumps[4], std::regex("Seat3 \\[ActorUI <\u200Bcolor=\\.\\.\\. (88\\.000|87\\.900) shot 200 at \\(-300, 375\\) scale \\(1, -1\\)\\]")))
        << dumps[4];
    // The kill's score floats in the lightning container with the fish's value, grouped.
    EXPECT_TRUE(std::regex_search(DumpBlock(dumps[2], "    Lightning\n"),
                                  std::regex("Score\\(Clone\\) \\[Animator state=Score\\]\n +Text \\[Text \"[0-9.]+\"\\]")))
        << dumps[2];
    // Only the other seat's panel carries the VIP icon (level 4 against the own 2).
    EXPECT_NE(DumpBlock(dumps[0], "Seat3 [").find("ImgVip [Image"), std::string::npos) << dumps[0];
    EXPECT_EQ(DumpBlock(dumps[0], "Seat5 [").find("ImgVip [Image"), std::string::npos) << dumps[0];
    // The gun change went once, reliably, as request 7 with the new id as a 32-bit integer.
    int changes = 0;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code || *code != 7) continue;
        ++changes;
        EXPECT_TRUE(r.reliable);
        const int32_t* gun = r.request.parameters.Get<int32_t>(1);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(*gun, 2);
    }
    EXPECT_EQ(changes, 1);
    // The return from the pause asked once, with no keys beside the code.
    int updates = 0;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code || *code != 9) continue;
        ++updates;
        EXPECT_EQ(r.request.parameters.Size(), 1u);
    }
    EXPECT_EQ(updates, 1);
}

#endif

}  // namespace
