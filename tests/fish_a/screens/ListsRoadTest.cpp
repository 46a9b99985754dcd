// The `portal` program on fish game A's lists road, as
// `scripts/run.sh sandbox/scenarios/demo/fish-a-lists.txt` runs it: the rank popup's three tabs,
// the histories with a tab switched before the late cash-in answer, the profile with today's
// kills, then the shop and the letter event. Each step's dump has its own block of expected lines.
#include <gtest/gtest.h>

#include <iostream>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

using Platform::Testing::DumpExpect;

// The dumps in road order.
enum Dump : size_t {
    kTopWinners, kJackpots, kBattles, kGameHistory, kCashSwitch, kProfile, kShopCaptcha, kShopExchanged, kPortalHeader,
    kEventOpened, kEventRefetched, kEventLetters, kEventRules,
    kListDumps
};

const DumpExpect kRanks[] = {
    // Top winners first, renumbered from 1; no message over the lobby.
    {kTopWinners, "[RankPopup tab 2, rows 0/0/2]", true},
    {kTopWinners, "TxtName [Text \"<color=#EEF426FF>Marlin</color>\"]", true},
    {kTopWinners, "TxtPrize [Text \"<color=#EEF426FF>9.800.000</color>\"]", true},
    {kTopWinners, "TxtRank [Text \"<color=#EEF426FF>2</color>\"]", true},
    {kTopWinners, "CommandPopup [", false},
    // Jackpot winners: the short record skipped, the rest kept, the room's first row lit.
    {kJackpots, "[RankPopup tab 0, rows 2/0/0]", true},
    {kJackpots, "TxtName [Text \"<color=#EEF426FF>Minnow</color>\"]", true},
    {kJackpots, "TxtName [Text \"Grouper\"]", true},
    {kJackpots, "Shorty", false},
    // Battle ranking: the short record skipped.
    {kBattles, "[RankPopup tab 1, rows 0/2/0]", true},
    {kBattles, "TxtWinRate [Text \"<color=#EEF426FF>12/20</color>\"]", true},
    {kBattles, "TxtProfit [Text \"<color=#EEF426FF>-20.000</color>\"]", true},
    {kBattles, "Shorty", false},
};

const DumpExpect kHistories[] = {
    {kGameHistory, "[HistoryPopup tab 0, rows 2/0/0]", true},
    {kGameHistory, "TxtRoom [Text \"Tycoon room (#17)\"]", true},
    {kGameHistory, "TxtWin [Text \"-300\"]", true},
    // Cash out shown with its row; the cash-in row, answered a second late, in the cash-in list
    // that asked for it (1 row there, the cash-out list holding only its own).
    {kCashSwitch, "[HistoryPopup tab 2, rows 2/1/1]", true},
    {kCashSwitch, "TxtTime [Text \"07/03/2024 10:15:00\"]", true},
    {kCashSwitch, "TxtWin [Text \"-200.000\"]", true},
    {kCashSwitch, "07/03/2024 09:05:33", false},
};

const DumpExpect kProfileLines[] = {
    {kProfile, "[ProfilePopup kills today 1:14 2:0 3:12 4:0 5:0 6:0 7:0 8:0 9:0 10:0 11:2]", true},
    {kProfile, "TxtName [Text \"Tester\"]", true},
    {kProfile, "TxtGem [Text \"125.000\"]", true},
    {kProfile, "[BackgroundManager background 3, no water, normal decoration none, battle decoration none]", true},
};

// The shop: the typed amount grouped, the game data's two buying presets, the captcha at its
// picture's size; after the check and the exchange both balances in the fish lobby, then the
// portal header's gold once back in the portal.
const DumpExpect kShop[] = {
    {kShopCaptcha, "ShopPopup buying gems, both sides, captcha 98x45", true},
    {kShopCaptcha, "TxtInfo [Text \"Pick or type an amount, type the code in the picture, then exchange.\"]", true},
    {kShopCaptcha, "InputField text=\"1.000.000\"", true},
    {kShopCaptcha, "Text \"50.000\"", true},
    {kShopCaptcha, "TxtGem [Text \"125.000\"]", true},
    {kShopExchanged, "TxtGem [Text \"135.000\"]", true},
    {kShopExchanged, "TxtMox [Text \"2.490.000\"]", true},
    {kShopExchanged, "CommandPopup command NONE, OK closes", true},
    {kShopExchanged, "TxtContent [Text \"Done.\"]", true},
    {kShopExchanged, "InputField text=\"\" placeholder=\"Code\"", true},
    {kPortalHeader, "TxtNumberSao [Text \"2.490.000\"]", true},
};

// The letter event: the day ranking with the player's own place lit while every window has
// ended; after the 5-second window of tier 1 has run out, the clock's one new answer (the next
// window an hour away) in the time bar and the lobby's board; today's letters; the rules.
const DumpExpect kEvent[] = {
    {kEventOpened, "[EWHeaderControl tab 2 of 4]", true},
    {kEventOpened, "event times --:--:-- --:--:-- --:--:--", true},
    {kEventOpened, "[EWRowTable icon | Marlin | 21 | 3 | 09:30:00 | 1.000.000]", true},
    {kEventOpened, "[EWRowTable icon | Tester | 6 | 1 | -- | 200.000 (me)]", true},
    {kEventRefetched, "[EWShowTimeUI event times 00:59:5", true},
    {kEventRefetched, "[EWCountTimeInGame event board 1:00:59:5", true},
    {kEventRefetched, "[EWShowTimeUI event times --:--:--", false},
    {kEventLetters, "[EWElementStatisticUI 09:30:00, letters c=2 h=4 ?=0", true},
    {kEventLetters, "Tier2 [EWElementStatisticUI --, letters ?=0", true},
    {kEventRules, "[EWRuleUI rules: Shoot fish in the normal rooms to collect letters;", true},
    {kEventRules, "CommandPopup [", false},
};

TEST(FishAListsRoad, RanksHistoriesAndTheProfileOnTheRealScreenLayer) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-a-lists.txt", 170));
    const auto dumps = road.Dumps();
    for (size_t i = 0; i < dumps.size(); ++i) std::cout << "---- dump " << i << "\n" << dumps[i];
    ASSERT_GE(dumps.size(), static_cast<size_t>(kListDumps)) << road.run.out;
    Platform::Testing::CheckDumps(dumps, kRanks);
    Platform::Testing::CheckDumps(dumps, kHistories);
    Platform::Testing::CheckDumps(dumps, kProfileLines);
    Platform::Testing::CheckDumps(dumps, kShop);
    Platform::Testing::CheckDumps(dumps, kEvent);
}

#endif

}  // namespace
