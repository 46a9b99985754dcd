// The practice table's local server and its answers: the start of a table, play money on shots
// and kills, the jackpot, the electric chain, the double fish and the gamble, the stale hit,
// 64-bit amounts, and leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "OfflineServerFixture.h"
#include "core/VerrinLocalization.h"

namespace Vantora::Testing {
namespace {

using Seats = std::vector<std::string>;

// name, money, peer, computer, seat, level of every seat in the room's order.
Seats Describe(const VurevGameLogic& room) {
    // One string for each seat lets a single comparison check six fields and the order of the
    // seats at once, and a mismatch prints as readable text.
    Seats out;
    for (const auto& a : room.actorCollection.Actors()) {
        const ActorProperties& p = a->Properties();
        out.push_back(p.nickName + " " + std::to_string(p.money) + " " + p.peerId + (p.isBoot ? " computer" : " own") +
                      " seat " + std::to_string(p.sittingId) + " level " + std::to_string(p.currentLevel));
    }
    return out;
}

// ---- Starting and leaving ----

TEST_F(OfflineServerTest, StartSeatsFourPlayersWithPlayMoneyInTheNguSiRoomWithItsJackpotAndItems) {
    server.energyX2 = 0.4f;  // carried over from an earlier table
    server.currentMainGunId = 3;
    // 77 is unlike the 1 expected below, so the check can only pass if the start itself resets the
    // counter. The energy and the gun set above must come through unchanged.
    server.createFishId = 77;
    ASSERT_TRUE(Start({FishText(2, 1, 1), FishText(3, 2, 2)}));

    EXPECT_EQ(screens.screen, SCREEN_CODE::OFFLINE);
    EXPECT_FALSE(screens.loading);
    ASSERT_NE(room, nullptr);
    // The room seats the others first, then its own player.
    EXPECT_EQ(Describe(*room), (Seats{"Demo2 1000000 1:1 computer seat 3 level 4", "Demo3 1000000 2:1 computer seat 5 level 4",
                                      "Demo4 1000000 3:1 computer seat 7 level 4",
                                      "Tester 1000000 0:1 own seat 2 level 4"}));
    // An assertion, since the lines after it read through the pointer.
    ASSERT_NE(room->mainActor, nullptr);
    EXPECT_EQ(room->mainActor->Properties().peerId, "0:1");
    EXPECT_FALSE(room->IsViewer());
    EXPECT_EQ(room->mainActor->Properties().currentGunID, 1);
    // The computers' guns are held only to the range 1 to 5, while the own seat must start on gun
    // 1.
    for (int32_t seat : {3, 5, 7}) {
        const int32_t gun = Seat(seat)->Properties().currentGunID;
        EXPECT_TRUE(gun >= 1 && gun <= 5) << gun;
    }
    EXPECT_EQ(room->roomProperties.nameId, "Ngu Si");
    EXPECT_EQ(room->roomProperties.roomId, 1);
    EXPECT_EQ(room->roomProperties.string_money, "100");
    EXPECT_EQ(room->roomProperties.typeRoom, ROOM_TYPE::NGU_SI);
    EXPECT_TRUE(room->roomProperties.isCanJoin);
    EXPECT_EQ(room->roomProperties.multiBaseMoney, 1);
    // The first turn is on the board; the ids start afresh; the pool and the items are shown.
    EXPECT_TRUE(room->fishCollection.CheckFishExists(2) && room->fishCollection.CheckFishExists(3));
    EXPECT_EQ(server.createFishId, 1);
    EXPECT_EQ(server.currentJackpot, 50000000);
    EXPECT_EQ(Last("jackpot"), "jackpot 50000000");
    EXPECT_EQ(Last("items"), "items 10");
    EXPECT_NE(std::find(views.calls.begin(), views.calls.end(), "buttons"), views.calls.end());
    // The gamble's amounts come from the configuration; energy and gun carry over.
    EXPECT_EQ(server.LIST_VALUE_DOUBLE, (std::vector<int64_t>{100, 200, 300, 400, 500}));
    EXPECT_FLOAT_EQ(server.energyX2, 0.4f);
    EXPECT_EQ(server.currentMainGunId, 3);
    EXPECT_EQ(LogicOffline::Bound(), &server);
}

TEST_F(OfflineServerTest, PlayerAndRoomRecordsAreJsonWithTheFieldNamesAsKeys) {
    // No table is started here: the records come straight from the server. Their order differs
    // from the room's, with the own player at index 0 and the computers after it, so index 2 is
    // Demo3 with peer 2:1.
    const auto players = server.CreateActorPropertiesOffline();
    ASSERT_EQ(players.size(), 4u);
    EXPECT_NE(players[0].find("\"nickName\":\"Tester\""), std::string::npos) << players[0];
    EXPECT_NE(players[1].find("\"isBoot\":true"), std::string::npos) << players[1];
    EXPECT_NE(players[3].find("\"peerId\":\"3:1\""), std::string::npos) << players[3];
    // Reading a record back shows that the writer and FromJson agree on the keys, which the text
    // searches above cannot show for the whole record.
    auto back = ActorProperties::FromJson(players[2]);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nickName, "Demo3");
    EXPECT_EQ(back->prevGunID, 1);
    const std::string room = LogicOfflineServer::CreateRoomProperties();
    EXPECT_NE(room.find("\"nameId\":\"Ngu Si\""), std::string::npos) << room;
    EXPECT_NE(room.find("\"typeRoom\":1"), std::string::npos) << room;
}

TEST_F(OfflineServerTest, WithoutTheLoginSettingsOrTheConfigurationAClearPopupAndNoTable) {
    struct Case {
        const char* name;
        bool settings, configuration;
    };
    // Each case takes away just one of the two requirements, so each is shown to stop the start by
    // itself.
    for (const Case& c : {Case{"no settings", false, true}, Case{"no configuration", true, false}}) {
        SCOPED_TRACE(c.name);
        // Both values are copied before one is reset and put back at the end of the round;
        // otherwise the second case would run with both missing.
        const auto settings = CONFIG::ConfigSetting;
        const auto data = holder->GameData;
        if (!c.settings) CONFIG::ConfigSetting.reset();
        if (!c.configuration) holder->GameData.reset();
        // The loading sign is raised and old popups dropped, so that the checks below see what
        // this attempt did and nothing left by the one before.
        screens.loading = true;
        screens.popups.clear();
        EXPECT_FALSE(Start());
        EXPECT_FALSE(screens.loading);
        ASSERT_EQ(screens.popups.size(), 1u);
        EXPECT_EQ(screens.popups[0].text, VerrinLocalization::GetTranslationText("VTR_NOT_LOAD_CONFIG"));
        EXPECT_EQ(screens.popups[0].command, COMMAND_SERVER::NONE);
        EXPECT_EQ(screens.screen, SCREEN_CODE::LOBBY);
        EXPECT_EQ(room, nullptr);
        EXPECT_EQ(LogicOffline::Bound(), nullptr);
        // An empty record means the start was refused before the scheduler was asked for a first
        // turn.
        EXPECT_TRUE(scheduler.calls.empty());
        CONFIG::ConfigSetting = settings;
        holder->GameData = data;
    }
}

TEST_F(OfflineServerTest, LeavingRestoresTheBalancesHeldBeforeTheTableAndEndsIt) {
    // Both balances differ from the table's 1,000,000, so play money left behind in either would
    // show.
    VantoraMainPlayerInfo::Instance().InGameBalance = 125000;
    VantoraMainPlayerInfo::Instance().OutGameBalance = 2500000;
    ASSERT_TRUE(Start());
    // The own player's hit takes 2 to 3 health, so a fish with 0.1 dies at the first hit whatever
    // the random draw. Most tests here use such a low health to make a kill certain.
    AddFish(10, 3, 0.1f);
    server.ListenShot("shot", kOwnSeat, 1);
    server.ListenHitFish(Hit(10), 3, kOwnSeat);
    // The shot costs gun 1's price of 100 and the kill pays 100 x 3, which leaves 1,000,200. The
    // balance must have moved, or the restoring below would prove little.
    EXPECT_EQ(Money(kOwnSeat), 1000000 - 100 + 100 * 3);

    server.ListenLeaveOffline();
    EXPECT_EQ(VantoraMainPlayerInfo::Instance().InGameBalance, 125000);
    EXPECT_EQ(VantoraMainPlayerInfo::Instance().OutGameBalance, 2500000);
    EXPECT_EQ(screens.screen, SCREEN_CODE::LOBBY);
    // The pointer was taken from the manager in Start, so these checks rely on the manager keeping
    // the room object after the table has ended. The server's own pointer to it is cleared.
    EXPECT_EQ(room->mainActor, nullptr);
    EXPECT_TRUE(room->actorCollection.Actors().empty());
    EXPECT_EQ(scheduler.calls.back(), "destroy");
    EXPECT_EQ(LogicOffline::Bound(), nullptr);
    EXPECT_EQ(server.vurevGameLogic, nullptr);
    // A late report after leaving goes nowhere.
    server.ListenShot("shot", kOwnSeat, 1);
}

TEST_F(OfflineServerTest, ASecondTableStartsAfreshAndKeepsTheEnergyAndTheGun) {
    ASSERT_TRUE(Start());
    AddFish(10, 3, 0.1f);
    server.ListenHitFish(Hit(10), 3, kOwnSeat);
    server.ListenChangeGun(2, kOwnSeat);
    server.energyX2 = 0.6f;
    server.ListenLeaveOffline();
    // Started again from the lobby, and once more without leaving: the running table ends first.
    for (int round = 0; round < 2; ++round) {
        // Start reads the room pointer again on each call. A pointer kept from the table before
        // must not be used after this line.
        ASSERT_TRUE(Start({FishText(2, 1, 1)}));
        EXPECT_EQ(SeatMoney(), (std::vector<int64_t>{1000000, 1000000, 1000000, 1000000}));
        EXPECT_EQ(server.currentJackpot, 50000000);
        EXPECT_EQ(server.createFishId, 1);
        EXPECT_FALSE(room->fishCollection.CheckFishExists(10));
        EXPECT_FLOAT_EQ(server.energyX2, 0.6f);
        EXPECT_EQ(server.currentMainGunId, 2);
        EXPECT_EQ(LogicOffline::Bound(), &server);
    }
    // One destroy comes from leaving and one from the second round, which starts over a running
    // table. The table of the last round is still open here and adds none.
    EXPECT_EQ(std::count(scheduler.calls.begin(), scheduler.calls.end(), "destroy"), 2);
}

TEST_F(OfflineServerTest, TheTableClockIsTheEngineClockSinceStart) {
    // These leftovers would move the table's time far from the engine's if they still counted.
    // Fish entry times are written from Now(), so a wrong clock would also misplace the fish.
    clock->receivePingTime = 63000000000.0;  // an earlier online table's server time
    clock->realtimeStartUpWhenPing = 1;
    // Time passes before the start so that a clock counting from the table's opening, which would
    // read about 0 here, fails the comparison.
    RunFor(2.5);
    ASSERT_TRUE(Start());
    EXPECT_DOUBLE_EQ(server.Now(), engine.RealtimeSinceStartup());
    RunFor(10);
    EXPECT_DOUBLE_EQ(server.Now(), engine.RealtimeSinceStartup());
}

// ---- Shots and kills ----

TEST_F(OfflineServerTest, AShotLowersTheSeatByTheGunPriceNeverBelowZero) {
    ASSERT_TRUE(Start());
    struct Case {
        int32_t seat, gun;
        int64_t before, after;
    };
    // The third case charges gun 9's price of 50,000 against 30,000 and must stop at 0 instead of
    // reaching -20,000. The last begins at 0 and has to stay there.
    for (const Case& c : {Case{kOwnSeat, 1, 1000000, 999900}, Case{kComputerSeat, 2, 1000000, 999800},
                          Case{kOwnSeat, 9, 30000, 0}, Case{kComputerSeat, 1, 0, 0}}) {
        // Writing the balance first keeps the cases independent of each other, though they share
        // two seats.
        Seat(c.seat)->Properties().money = c.before;
        server.ListenShot("1,2,3", c.seat, c.gun);
        EXPECT_EQ(Money(c.seat), c.after) << c.seat << " gun " << c.gun;
    }
    // A seat nobody sits on changes nothing.
    server.ListenShot("1,2,3", 9, 1);
}

TEST_F(OfflineServerTest, AKillPaysPriceTimesMultiplierToTheShooterAndThePool) {
    ASSERT_TRUE(Start());
    AddFish(11, 10, 0.1f);                     // type 10: slot 9
    holder->GameData->FishMultiMoney[9] = 20;  // price 100 on multiplier 20
    server.ListenHitFish(Hit(11), 10, kOwnSeat);
    EXPECT_EQ(Money(kOwnSeat), 1000000 + 2000);
    // The pool grows by the same 2,000 that the shooter receives; a kill of an ordinary fish does
    // not draw on it.
    EXPECT_EQ(server.currentJackpot, 50000000 + 2000);
    EXPECT_EQ(Last("jackpot"), "jackpot 50002000");
    // LiveFish must stop returning a fish as soon as it is killed, even while its dying is still
    // played. That is what keeps a later hit from being paid again.
    EXPECT_EQ(server.LiveFish(11), nullptr);  // dying
    // The whole list is compared, so the order counts too: the start's turn, then the fish counted
    // off the board, then the item draw.
    EXPECT_EQ(scheduler.calls, (std::vector<std::string>{"turn", "count -1", "item draw"}));
}

TEST_F(OfflineServerTest, HealthTwoAndAHalfAgainstTheLocalDamageDraws) {
    ASSERT_TRUE(Start());
    int kills = 0, survivals = 0;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        // The server draws from this source. Giving a second source the same seed lets the test
        // work out the damage beforehand, which holds only while the damage is the first draw
        // after seeding.
        random.Seed(seed);
        Platform::RandomSource same(seed);
        const float d = same.Range(1.0f, 1.5f) * 2;
        ASSERT_TRUE(d >= 2.0f && d <= 3.0f) << d;
        // The ids run from 101 to 124, one for each seed, since fish from earlier rounds may still
        // be on the board.
        const int32_t id = 100 + static_cast<int32_t>(seed);
        Fish* fish = AddFish(id, 1, 2.5f);
        ASSERT_NE(fish, nullptr);
        server.ListenHitFish(Hit(id), 1, kOwnSeat);
        // A draw above 1.25 kills: 1.4 gives 2.8 against 2.5. A draw of 1.1 gives 2.2, and the
        // fish swims on with 0.3.
        if (d > 2.5f) {
            ++kills;
            EXPECT_EQ(server.LiveFish(id), nullptr) << d;
        } else {
            ++survivals;
            ASSERT_EQ(server.LiveFish(id), fish) << d;
            EXPECT_FLOAT_EQ(fish->fishProperties.healthFish, 2.5f - d);
        }
    }
    // Both outcomes must have come up among the 24 seeds, or one branch of the loop would have
    // gone unchecked.
    EXPECT_GT(kills, 0);
    EXPECT_GT(survivals, 0);
}

TEST_F(OfflineServerTest, AComputerDealsLessPaysItsOwnSeatFillsNoEnergyDrawsNoItemAndCannotWinTheJackpot) {
    ASSERT_TRUE(Start());
    // A double fish is reported so that the energy could fill. Without it the zero expected below
    // would hold for the own player as well and say nothing about computers.
    scheduler.doubleInGame = true;
    Fish* tough = AddFish(10, 1, 5.0f);
    server.ListenHitFish(Hit(10), 1, kComputerSeat);
    // From 5.0 these bounds allow a damage of 1.0 to 1.5, half of what the own player deals.
    EXPECT_GE(tough->fishProperties.healthFish, 3.5f);
    EXPECT_LE(tough->fishProperties.healthFish, 4.0f);

    AddFish(11, 4, 0.5f);
    server.ListenHitFish(Hit(11, 2), 4, kComputerSeat);
    EXPECT_EQ(Money(kComputerSeat), 1000000 + 200 * 4);
    EXPECT_EQ(Money(kOwnSeat), 1000000);
    EXPECT_FLOAT_EQ(server.energyX2, 0);
    EXPECT_EQ(std::count(scheduler.calls.begin(), scheduler.calls.end(), "item draw"), 0);

    Fish* jackpot = AddFish(12, CONFIG::JACKPOT_TYPE, 0.1f);
    server.ListenHitJackpot(Hit(12), kComputerSeat);
    // With 0.1 health any damage would have killed this fish, so the unchanged value shows that
    // the computer's hit was ignored. The 800 in the pool and on the seat are from the kill before
    // it.
    EXPECT_FLOAT_EQ(jackpot->fishProperties.healthFish, 0.1f);
    EXPECT_EQ(server.currentJackpot, 50000000 + 800);
    EXPECT_EQ(Money(kComputerSeat), 1000000 + 800);
}

TEST_F(OfflineServerTest, TheLocalKillFillsTheEnergyOnlyWhileADoubleFishSwims) {
    ASSERT_TRUE(Start());
    AddFish(10, 5, 0.1f);  // multiplier 5 at price 100: 500 of the last amount 500
    AddFish(11, 2, 0.1f);  // 200: 0.4
    server.ListenHitFish(Hit(10), 5, kOwnSeat);
    EXPECT_FLOAT_EQ(server.energyX2, 0);
    // The flag is raised between two kills on the same table, so the only new condition for the
    // second is the double fish.
    scheduler.doubleInGame = true;
    // The energy grows by the payout over the largest gamble amount: 400 / 500 = 0.8. The next
    // kill pays 500 and would bring it to 1.8 without the limit.
    server.ListenHitFish(Hit(11, 2), 2, kOwnSeat);  // gun 2: 200 x 2 = 400
    EXPECT_FLOAT_EQ(server.energyX2, 0.8f);
    EXPECT_EQ(Last("energy"), "energy 80");
    AddFish(12, 5, 0.1f);
    server.ListenHitFish(Hit(12), 5, kOwnSeat);
    EXPECT_FLOAT_EQ(server.energyX2, 1.0f);  // held at 1
}

// ---- The jackpot fish ----

TEST_F(OfflineServerTest, AJackpotWinTakesTheGunsShareAndRefillsAPoolLeftBelowTenMillion) {
    ASSERT_TRUE(Start());
    Fish* jackpot = AddFish(30, CONFIG::JACKPOT_TYPE, 30);
    server.ListenHitJackpot(Hit(30), kOwnSeat);  // 1.0 to 2.5: it lives
    EXPECT_GE(jackpot->fishProperties.healthFish, 27.5f);
    EXPECT_LE(jackpot->fishProperties.healthFish, 29.0f);
    EXPECT_EQ(server.currentJackpot, 50000000);

    jackpot->fishProperties.healthFish = 0.5f;
    server.ListenHitJackpot(Hit(30, 1), kOwnSeat);  // gun 1's share is 0.9
    EXPECT_EQ(Money(kOwnSeat), 1000000 + 45000000);
    // The win leaves 5,000,000, which is below ten million, and the refill adds 10,000,000 to what
    // is left. The pool is not set back to its starting 50,000,000.
    EXPECT_EQ(server.currentJackpot, 15000000);
    EXPECT_EQ(Last("jackpot"), "jackpot 15000000");
    EXPECT_NE(std::find(effects.log.begin(), effects.log.end(), "banner 45000000 shake 4"), effects.log.end());
    EXPECT_EQ(scheduler.counted, 1);

    // A pool that stays above ten million is not refilled.
    server.currentJackpot = 40000000;
    AddFish(31, CONFIG::JACKPOT_TYPE, 0.5f);
    server.ListenHitJackpot(Hit(31, 3), kOwnSeat);  // gun 3's share is 0.02: 800,000
    EXPECT_EQ(server.currentJackpot, 39200000);
    EXPECT_EQ(Money(kOwnSeat), 46000000 + 800000);
}

// ---- The electric fish ----

TEST_F(OfflineServerTest, AnElectricKillPaysTwentyFiveTimesThePricePlusTheFishItKillsOnce) {
    ASSERT_TRUE(Start());
    holder->GameData->FishMultiMoney[0] = 10;  // type 1
    holder->GameData->FishMultiMoney[1] = 20;  // type 2
    Fish* electric = AddFish(40, CONFIG::ELECTRIC_FISH_TYPE, 0.5f);
    AddFish(41, 1, 1.9f);   // below twice any damage: dies
    AddFish(42, 2, 0.2f);   // dies
    AddFish(43, 3, 50.0f);  // survives, worn down
    AddFish(44, CONFIG::JACKPOT_TYPE, 0.1f);  // never part of a chain
    // Start has already used up its own turn, so this one is handed out when the electric kill
    // asks for new fish.
    scheduler.turns.push_back({FishText(60, 1, 1), FishText(61, 1, 1)});
    // The two lists go together by position: fish 41 is of type 1, 42 of type 2, and so on.
    server.ListenHitElectricFish(Hit(40), {41, 42, 43, 44}, {1, 2, 3, CONFIG::JACKPOT_TYPE}, kOwnSeat);

    // The electric fish pays 25 x 100 = 2,500, fish 41 pays 10 x 100 and fish 42 pays 20 x 100,
    // which makes 5,500. The survivor and the jackpot fish add nothing.
    EXPECT_EQ(Money(kOwnSeat), 1000000 + 5500);
    EXPECT_EQ(server.currentJackpot, 50000000 + 5500);
    EXPECT_LT(room->fishCollection.GetFishById(43)->fishProperties.healthFish, 50.0f);
    EXPECT_FLOAT_EQ(room->fishCollection.GetFishById(44)->fishProperties.healthFish, 0.1f);
    EXPECT_TRUE(room->fishCollection.CheckFishExists(60) && room->fishCollection.CheckFishExists(61));
    // The count of 3 is the electric fish with its two victims, reported in one call. The second
    // turn comes before that count, and the electric state is cleared last.
    EXPECT_EQ(scheduler.calls, (std::vector<std::string>{"turn", "turn", "count -3", "clear electric"}));
    EXPECT_EQ(electric->fishProperties.currentFishStatus, FISH_STATUS::SHOCK_WARE);

    // A second electric fish hit after the payout only loses health.
    Fish* again = AddFish(45, CONFIG::ELECTRIC_FISH_TYPE, 0.5f);
    AddFish(46, 1, 0.1f);
    // The recording scheduler allows the payout once and refuses from then on, so this hit takes
    // the unpaid way.
    server.ListenHitElectricFish(Hit(45), {46}, {1}, kOwnSeat);
    EXPECT_EQ(Money(kOwnSeat), 1000000 + 5500);
    // The hit takes at least 2, so 0.5 falls to -1.5 or lower. Health below zero does not by
    // itself mean a dead fish here.
    EXPECT_LT(again->fishProperties.healthFish, 0.5f - 1.9f);
    EXPECT_NE(server.LiveFish(46), nullptr);
}

// ---- The double fish and the gamble ----

TEST_F(OfflineServerTest, TheDoubleFishRefundsEachShotAndTakesNoDamage) {
    ASSERT_TRUE(Start());
    Fish* fish = AddFish(50, CONFIG::DOUBLE_FISH, 30);
    server.ListenShot("1,2,3", kOwnSeat, 2);
    server.ListenHitDoubleFish(Hit(50, 2), kOwnSeat);
    // The shot took gun 2's price of 200 and the hit gave the same 200 back, so the balance is
    // where it began.
    EXPECT_EQ(Money(kOwnSeat), 1000000);
    EXPECT_FLOAT_EQ(fish->fishProperties.healthFish, 30);
}

TEST_F(OfflineServerTest, TheBetChoiceOffersTheAmountsTheEnergyReaches) {
    ASSERT_TRUE(Start());
    struct Case {
        float energy;
        std::vector<bool> selectable;
    };
    // An amount can be chosen when the energy times the largest amount, 500, reaches it. 0.19
    // gives 95 and misses 100; 0.5 gives 250 and opens two; 0.8 gives 400, and an exact match
    // counts.
    for (const Case& c : {Case{0, {false, false, false, false, false}}, Case{0.19f, {false, false, false, false, false}},
                          Case{0.5f, {true, true, false, false, false}}, Case{0.8f, {true, true, true, true, false}},
                          Case{1.0f, {true, true, true, true, true}}}) {
        server.energyX2 = c.energy;
        server.CheckValueDoubleFish();
        EXPECT_EQ(views.bets, (std::vector<int64_t>{100, 200, 300, 400, 500})) << c.energy;
        EXPECT_EQ(views.selectable, c.selectable) << c.energy;
    }
}

TEST_F(OfflineServerTest, TheDoubleMoneyBetIsAlwaysWonAndEmptiesTheEnergy) {
    ASSERT_TRUE(Start());
    server.energyX2 = 0.7f;
    server.CheckDoubleValueBet(300);
    // The balance rises by the full bet, with no stake taken off first. The energy then drops to 0
    // although 0.7 was more than a bet of 300 needs.
    EXPECT_EQ(Money(kOwnSeat), 1000300);
    EXPECT_FLOAT_EQ(server.energyX2, 0);
    EXPECT_EQ(Last("won"), "won 300");
    EXPECT_EQ(scheduler.calls.back(), "offer again");
}

TEST_F(OfflineServerTest, TheSchedulersEventsReachTheRoomAsTheServersWould) {
    ASSERT_TRUE(Start());
    server.HandleEventTarget();
    EXPECT_EQ(scheduler.calls.back(), "target");
    server.SendStartTurnTarget();
    EXPECT_TRUE(room->mainActor->Properties().isTurnTarget);
    server.SendEndTurnTarget();
    EXPECT_FALSE(room->mainActor->Properties().isTurnTarget);
    server.SendTakeItemTarget(11);
    EXPECT_EQ(Last("item"), "item 1 11");
    server.SendCanGamBlingDoubleMoney();
    EXPECT_EQ(Last("shine"), "shine on");
    server.SendCreateDoubleFish(FishText(70, CONFIG::DOUBLE_FISH, 30), 80);
    EXPECT_EQ(Last("box x2"), "box x2 80");
    // The energy is raised first so that clearing the double fish has something to empty.
    server.energyX2 = 0.6f;
    server.SendClearDoubleFish();
    EXPECT_FLOAT_EQ(server.energyX2, 0);
    EXPECT_EQ(Last("hide box"), "hide box x2");
    EXPECT_EQ(Last("hide double"), "hide double popup");
    server.SendCreateJackpot(FishText(71, CONFIG::JACKPOT_TYPE, 30));
    EXPECT_TRUE(room->fishCollection.CheckFishExists(71));
}

TEST_F(OfflineServerTest, AGunChangeIsAnsweredAndTheLocalGunBecomesTheJackpotsGun) {
    ASSERT_TRUE(Start());
    server.ListenChangeGun(4, kOwnSeat);
    EXPECT_EQ(room->mainActor->Properties().currentGunID, 4);
    EXPECT_EQ(server.currentMainGunId, 4);
    EXPECT_EQ(Last("jackpot"), "jackpot 50000000");
    // A computer's change reaches its seat alone. The server's main gun has to stay at 4, the own
    // player's choice.
    server.ListenChangeGun(2, kComputerSeat);
    EXPECT_EQ(Seat(kComputerSeat)->Properties().currentGunID, 2);
    EXPECT_EQ(server.currentMainGunId, 4);
}

// ---- Hits on fish no longer on the board ----

TEST_F(OfflineServerTest, TwoHitsOnOneFishInOneFrameKillItOnce) {
    ASSERT_TRUE(Start());
    AddFish(10, 3, 0.5f);
    server.ListenHitFish(Hit(10), 3, kOwnSeat);
    server.ListenHitFish(Hit(10), 3, kOwnSeat);
    server.ListenHitFish(Hit(10), 3, kComputerSeat);
    // Only the first hit pays, 3 x 100. The second from the same seat and the one from the
    // computer find the fish already dying.
    EXPECT_EQ(Money(kOwnSeat), 1000000 + 300);
    EXPECT_EQ(Money(kComputerSeat), 1000000);
    EXPECT_EQ(server.currentJackpot, 50000000 + 300);
    EXPECT_EQ(scheduler.counted, 1);
}

TEST_F(OfflineServerTest, AHitOnAFishThatIsGoneDyingShockedOrLeavingDoesNothing) {
    ASSERT_TRUE(Start());
    struct Case {
        const char* name;
        FISH_STATUS status;
    };
    int32_t id = 10;
    for (const Case& c : {Case{"dying", FISH_STATUS::PLAY_ANIMTION_DIE}, Case{"shocked", FISH_STATUS::SHOCK_WARE},
                          Case{"leaving", FISH_STATUS::REDUDANCY}, Case{"dead", FISH_STATUS::DEATH}}) {
        SCOPED_TRACE(c.name);
        // Each case gets three new ids: one fish for the direct hits, one electric fish, and one
        // within the reach of its chain. No case meets the fish of another.
        const int32_t target = id++, electric = id++, reach = id++;
        std::vector<Fish*> fish;
        // At 0.1 health any hit that counted would change the value or kill the fish, so finding
        // exactly 0.1 afterwards proves that none did.
        for (int32_t f : {target, electric, reach}) fish.push_back(AddFish(f, f == electric ? CONFIG::ELECTRIC_FISH_TYPE : 1, 0.1f));
        for (Fish* f : fish) f->fishProperties.SetFishStatus(c.status);
        server.ListenHitFish(Hit(target), 1, kOwnSeat);
        server.ListenHitJackpot(Hit(target), kOwnSeat);
        server.ListenHitDoubleFish(Hit(target), kOwnSeat);
        server.ListenHitElectricFish(Hit(electric), {reach}, {1}, kOwnSeat);
        for (Fish* f : fish) EXPECT_FLOAT_EQ(f->fishProperties.healthFish, 0.1f);
    }
    // Ids never on the board, and texts that do not read.
    for (const std::string& hit : {Hit(999), std::string("x,1,7"), std::string("12"), std::string("")}) {
        server.ListenHitFish(hit, 1, kOwnSeat);
        server.ListenHitElectricFish(hit, {}, {}, kOwnSeat);
    }
    // These totals are read once after all the cases, so a single payment or count anywhere above
    // would show.
    EXPECT_EQ(Money(kOwnSeat), 1000000);
    EXPECT_EQ(server.currentJackpot, 50000000);
    EXPECT_EQ(scheduler.counted, 0);
    EXPECT_TRUE(scheduler.electricPayable);  // the payout was never taken
}

TEST_F(OfflineServerTest, AChainSkipsAFishInReachKilledEarlierInTheFrame) {
    ASSERT_TRUE(Start());
    AddFish(40, CONFIG::ELECTRIC_FISH_TYPE, 0.1f);
    AddFish(41, 1, 0.1f);
    AddFish(42, 2, 0.1f);
    server.ListenHitFish(Hit(41), 1, kOwnSeat);  // 41 dies first: pays 100
    server.ListenHitElectricFish(Hit(40), {41, 42}, {1, 2}, kOwnSeat);
    // 100 for the first kill, 2,500 for the electric fish and 200 for fish 42. Fish 41 is named in
    // the chain's list but is not paid a second time.
    EXPECT_EQ(Money(kOwnSeat), 1000000 + 100 + 2500 + 200);
    EXPECT_EQ(scheduler.counted, 1 + 2);
}

// ---- 64-bit amounts ----

TEST_F(OfflineServerTest, APriceNearTwoToThe31TimesMultiplier300StaysExact) {
    ASSERT_TRUE(Start());
    // The price itself still fits in 32 signed bits, whose limit is 2,147,483,647, but its product
    // with the multiplier does not. A narrow step anywhere in the sum would give a wrong amount.
    constexpr int64_t price = 2147483000;
    holder->GameData->ListGunMoney[8] = price;
    holder->GameData->FishMultiMoney[16] = 300;  // type 17
    AddFish(10, 17, 0.1f);
    server.ListenHitFish(Hit(10, 9), 17, kOwnSeat);
    constexpr int64_t value = price * 300;  // 644,244,900,000
    EXPECT_EQ(Money(kOwnSeat), 1000000 + value);
    EXPECT_EQ(server.currentJackpot, 50000000 + value);
    EXPECT_EQ(Last("jackpot"), "jackpot " + std::to_string(50000000 + value));
    // A shot at that price is charged in full.
    server.ListenShot("1,2,3", kOwnSeat, 9);
    EXPECT_EQ(Money(kOwnSeat), 1000000 + value - price);
    // The chain on that price too.
    AddFish(11, CONFIG::ELECTRIC_FISH_TYPE, 0.1f);
    // The balance is noted here so that the chain's payout is checked by itself. With empty lists
    // only the electric fish pays, 25 times the price.
    const int64_t before = Money(kOwnSeat);
    server.ListenHitElectricFish(Hit(11, 9), {}, {}, kOwnSeat);
    EXPECT_EQ(Money(kOwnSeat), before + 25 * price);
}

TEST_F(OfflineServerTest, TheJackpotShareIsTheConfiguredShareOfThePool) {
    struct Case {
        int64_t pool;
        int32_t gun;
        int64_t share;
    };
    // The share 0.9f is stored slightly below 0.9, and 50,000,000 times it is about 44,999,998.8,
    // so cutting off the fraction would miss the 45,000,000 expected. Gun 77 has no entry in the
    // configuration and gets gun 1's share: 1,000 gives 900.
    for (const Case& c : {Case{50000000, 1, 45000000}, Case{50000000, 2, 500000}, Case{15000000, 9, 750000},
                          Case{3000000000000, 1, 2700000000000}, Case{0, 1, 0}, Case{1000, 77, 900}}) {
        EXPECT_EQ(server.CreateJackpotValueByTypeGun(c.pool, c.gun), c.share) << c.pool << " gun " << c.gun;
        // The call also stores the pool it was given as the server's current one, without taking
        // the share off. Any deduction is left to the caller.
        EXPECT_EQ(server.currentJackpot, c.pool);
    }
}

}  // namespace
}  // namespace Vantora::Testing
