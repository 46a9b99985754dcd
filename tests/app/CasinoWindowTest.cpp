// Two casino tables in the desktop window, played as a person plays them, by real mouse clicks and
// key presses of the X server at the rectangles `where` gives: sign in, open Baccarat, take the
// first premium room, pick the 10K chip, click the Banker gate and confirm; the cards are dealt,
// the Banker wins and pays, the road opens with its counters. Then Roulette: the second premium
// room, 10K on number 17 and on Red clicked on the board; the wheel lands on 17 and the board pays
// as in the headless road (tests/tables/casino_b/roulette/RoulettePortalRoadTest.cpp,
// tests/app/EndToEndTest.cpp), and the hubs saw the same bets. Sicbo and Blackjack the same way:
// the 5K chip on Big, the dice, the jackpot and the payout; the 1K chip on the own box, insurance,
// Hit and Stand, the dealer's draws and the result, as their headless roads play them
// (tests/tables/casino_a/sicbo/SicboRoadTest.cpp, tests/tables/casino_b/blackjack/BlackjackPortalRoadTest.cpp).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

#include "support/DemoSandbox.h"
#include "support/ProgramRun.h"
#include "support/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::DrivenPortal;
using Platform::Testing::Has;
using Platform::Testing::WaitFor;
using Platform::Testing::WaitForLine;

void ExpectLines(const std::string& dump, std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_TRUE(Has(dump, line)) << line << "\n" << dump;
}

class CasinoWindow : public Platform::Testing::WindowTest {
protected:
    void SetUp() override {
        StartDemo("casino-window", {{"chat.json", "/chatHub"},
                                    {"baccarat.json", "/baccarat/hub"},
                                    {"roulette.json", "/roulette/hub"},
                                    {"sicbo.json", "/sicbo/hub"},
                                    {"blackjack.json", "/blackjack/hub"}});
    }


    // A premium room of the picker clicked; true once the table shows.
    bool EnterRoom(DrivenPortal& run, const std::string& room, const std::string& table) {
        if (!Click(run, "/Canvas/ChooseRoom/Panel/PanelRoomVip/" + room)) return false;
        run.Send("wait-until-shown " + table + " 10");
        run.Send("wait 1");
        return run.Where(table).has_value();
    }
    // The lobby's tile of a game clicked (the first click may download its bundle) until its room
    // picker shows.
    bool OpenPicker(DrivenPortal& run, const std::string& game) {
        const std::string tile = "/Canvas/PanelGameSelect/ScrollView/Content/" + game;
        const auto picker = [](const std::string& d) { return Has(d, "PanelRoomVip"); };
        std::string dump;
        for (int i = 0; i < 10 && !picker(dump); ++i) {
            if (!ScrollIntoView(run, tile) || !Click(run, tile)) return false;
            dump = WaitFor(run, picker, 2);
        }
        run.Send("wait 1");
        return picker(dump);
    }
    // Back from a table's picker to the lobby by the header's button.
    void BackToLobby(DrivenPortal& run) {
        run.Send("wait-until-shown /Canvas/ChooseRoom/Panel/PanelRoomVip 10");
        run.Send("wait 1");
        ASSERT_TRUE(Click(run, "/Canvas/Header/Frame/BtnBack"));
        run.Send("wait-until-shown /Canvas/PanelGameSelect 30");
        run.Send("wait 1");
    }
};

TEST_F(CasinoWindow, ABaccaratRoundAndARouletteBetByMouseEndAsTheRoadsDo) {
    DrivenPortal run(folder / "clicked", folder / "deployment.json", {"--window", "--size", "1280x720"}, display.Name());
    ASSERT_TRUE(run.Running()) << run.Errors();

    // Signed in by typing into the header's fields.
    ASSERT_TRUE(Platform::Testing::SignInByHand(run, display.Name())) << run.Errors();

    // Baccarat: the first click downloads its bundle, the next opens the room picker.
    ASSERT_TRUE(OpenPicker(run, "Game_Baccarat")) << run.Errors();
    std::string dump;
    ASSERT_TRUE(EnterRoom(run, "Room1", "/Canvas/BaccaratTable/PanelGame"));
    const std::string table = "/Canvas/BaccaratTable/PanelGame/";
    ASSERT_TRUE(Click(run, table + "ChipBar/BtnChip3"));
    ASSERT_TRUE(Click(run, table + "BetGates/Gate_Banker"));
    dump = WaitForLine(run, "[BaccaratBetGateElement gate 1 mine 10.000 total 10.000]", 5);
    ASSERT_TRUE(Has(dump, "[BaccaratBetGateElement gate 1 mine 10.000 total 10.000]")) << dump;
    EXPECT_TRUE(Has(dump, "chip bar 1K 5K 10K* 50K 100K chosen=10000")) << dump;
    EXPECT_TRUE(Has(dump, "Player0 [CasinoPlayerManager seat 1001:7 balance 2.490.000 me]")) << dump;
    const auto bets = demo.hubs->Invocations("Bet", "/baccarat/hub");
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].arguments, Sandbox::Json::array({10000, 1}));

    // Confirmed: both hands of three cards, the Banker's win with its pair, the payout.
    ASSERT_TRUE(Click(run, table + "BetGates/MainButton/BtnFinishBet"));
    dump = WaitForLine(run, "[BaccaratEffectManager cards Fase4 banker 3 player 3]", 10);
    ASSERT_TRUE(Has(dump, "[BaccaratEffectManager cards Fase4 banker 3 player 3]")) << dump;
    ExpectLines(dump, {"BankerCard1 [Image sprite=card_A_clubs]", "PlayerCard3 [Image sprite=card_Q_hearts]",
                             "TxtPlayerResult_1 [Text \"6\"]", "TxtBankerResult_0 [Text \"9\"]"});
    EXPECT_EQ(demo.hubs->Invocations("FinishBetting", "/baccarat/hub").size(), 1u);
    dump = WaitForLine(run, "Player0 [CasinoPlayerManager seat 1001:7 balance 2.509.500 me win]", 10);
    ASSERT_TRUE(Has(dump, "Player0 [CasinoPlayerManager seat 1001:7 balance 2.509.500 me win]")) << dump;
    EXPECT_TRUE(Has(dump, "WinBankerGateEffect")) << dump;

    // The road with its counters.
    ASSERT_TRUE(Click(run, table + "BtnShowHistory"));
    dump = WaitForLine(run, "TxtBanker [Text \"13\"]", 5);
    ASSERT_TRUE(Has(dump, "TxtBanker [Text \"13\"]")) << dump;
    ExpectLines(dump, {"[BaccaratHistory road", "TxtPlayer [Text \"12\"]", "TxtTie [Text \"5\"]"});

    // Out of the room and back to the lobby, by the table's and the header's buttons. The road's
    // drawer is closed first: it lies over the rail while open.
    ASSERT_TRUE(Click(run, table + "History/BtnClose"));
    run.Send("wait 1");
    ASSERT_TRUE(Click(run, table + "BtnExitRoom"));
    ASSERT_NO_FATAL_FAILURE(BackToLobby(run));

    // Roulette: the second premium room; 10K on 17 and on Red clicked on the board.
    ASSERT_TRUE(ScrollIntoView(run, "/Canvas/PanelGameSelect/ScrollView/Content/Game_Roulette"));
    ASSERT_TRUE(Click(run, "/Canvas/PanelGameSelect/ScrollView/Content/Game_Roulette"));
    run.Send("wait-until-shown /Canvas/ChooseRoom/Panel/PanelRoomVip 30");
    run.Send("wait 1");
    ASSERT_TRUE(EnterRoom(run, "Room2", "/Canvas/RouletteTable/PanelGame"));
    const std::string wheelTable = "/Canvas/RouletteTable/PanelGame/";
    ASSERT_TRUE(Click(run, wheelTable + "ChipBar/BtnChip2"));
    ASSERT_TRUE(Click(run, wheelTable + "PanelNormalBet/Single_17"));
    run.Send("wait 0.4");
    ASSERT_TRUE(Click(run, wheelTable + "PanelNormalBet/Red"));
    const auto placed = [](const std::string& d) {
        return Has(d, "gate 30 total 10.000 mine 10.000") && Has(d, "gate 3 total 10.000 mine 10.000");
    };
    dump = WaitFor(run, placed, 5);
    ASSERT_TRUE(placed(dump)) << dump;
    EXPECT_TRUE(Has(dump, "seat 1001:7 balance 2.480.000 me")) << dump;
    const auto wheelBets = demo.hubs->Invocations("Bet", "/roulette/hub");
    ASSERT_EQ(wheelBets.size(), 2u);
    EXPECT_EQ(wheelBets[0].arguments, Sandbox::Json::array({10000, 30}));
    EXPECT_EQ(wheelBets[1].arguments, Sandbox::Json::array({10000, 3}));
    // The wheel lands on 17 (black): 17 is paid, Red lost, the jackpot won.
    dump = WaitForLine(run, "seat 1001:7 balance 4.090.000 me win jackpot", 25);
    ASSERT_TRUE(Has(dump, "seat 1001:7 balance 4.090.000 me win jackpot")) << dump;
    ExpectLines(dump, {"gate 30 total 10.000 mine 10.000 win", "gate 4 total 20.000 mine 0 win",
                             "gate 3 total 10.000 mine 10.000]", "jackpot won"});

    ASSERT_TRUE(Click(run, wheelTable + "BtnBack"));
    run.Send("wait-until-shown /Canvas/ChooseRoom/Panel/PanelRoomVip 10");
    EXPECT_EQ(run.Finish(), 0) << run.Errors();
    EXPECT_TRUE(Has(run.Errors(), "window: 1280x720 opened")) << run.Errors();
}

TEST_F(CasinoWindow, ASicboRoundAndABlackjackRoundByMouseEndAsTheRoadsDo) {
    DrivenPortal run(folder / "clicked", folder / "deployment.json", {"--window", "--size", "1280x720"}, display.Name());
    ASSERT_TRUE(run.Running()) << run.Errors();
    ASSERT_TRUE(Platform::Testing::SignInByHand(run, display.Name())) << run.Errors();

    // Sicbo: the second premium room, the 5K chip chosen on entering, clicked on Big.
    ASSERT_TRUE(OpenPicker(run, "Game_Sicbo")) << run.Errors();
    ASSERT_TRUE(EnterRoom(run, "Room2", "/Canvas/SicboTable/PanelGame"));
    const std::string sicbo = "/Canvas/SicboTable/PanelGame/";
    ASSERT_TRUE(Click(run, sicbo + "BetGates/PanelBetNormal/Gate_Big"));
    std::string dump = WaitForLine(run, "[SicboCasinoBetGateElement gate Big mine 5.000 total 5.000", 5);
    ASSERT_TRUE(Has(dump, "[SicboCasinoBetGateElement gate Big mine 5.000 total 5.000")) << dump;
    EXPECT_TRUE(Has(dump, "Seat0 [SicboPlayerManager seat 1001:7 balance 2.495.000 me]")) << dump;
    const auto sicboBets = demo.hubs->Invocations("Bet", "/sicbo/hub");
    ASSERT_EQ(sicboBets.size(), 1u);
    EXPECT_EQ(sicboBets[0].arguments, Sandbox::Json::array({5000, 1}));
    // The dice roll 5, 5, 1: Big and the jackpot won, the payout on the seat.
    dump = WaitForLine(run, "dice 5 5 1 sum 11 by the timer lit Big", 15);
    ASSERT_TRUE(Has(dump, "dice 5 5 1 sum 11 by the timer lit Big")) << dump;
    dump = WaitForLine(run, "Seat0 [SicboPlayerManager seat 1001:7 balance 2.805.000 me win jackpot]", 10);
    ASSERT_TRUE(Has(dump, "Seat0 [SicboPlayerManager seat 1001:7 balance 2.805.000 me win jackpot]")) << dump;
    ASSERT_TRUE(Click(run, sicbo + "BtnExitRoom"));
    ASSERT_NO_FATAL_FAILURE(BackToLobby(run));

    // Blackjack: the first premium room, the 1K chip on the own box, betting finished.
    ASSERT_TRUE(OpenPicker(run, "Game_Blackjack")) << run.Errors();
    ASSERT_TRUE(EnterRoom(run, "Room1", "/Canvas/BlackjackTable/PanelGame"));
    const std::string blackjack = "/Canvas/BlackjackTable/PanelGame/";
    ASSERT_TRUE(Click(run, blackjack + "ChipBar/BtnChip1"));
    ASSERT_TRUE(Click(run, blackjack + "Seats/Player0/Gate/PlayerBet"));
    dump = WaitForLine(run, "box 0 stake 1.000 chips 1x1.000", 5);
    ASSERT_TRUE(Has(dump, "box 0 stake 1.000 chips 1x1.000")) << dump;
    EXPECT_TRUE(Has(dump, "seat 1001:7 balance 2.499.000 me")) << dump;
    ASSERT_TRUE(Click(run, blackjack + "PanelButtonBet/BtnFinishBet"));
    // Dealt with the insurance offer: taken.
    run.Send("wait-until-shown " + blackjack + "Seats/Player0/Gate/Popup/Popup_Insurrance 10");
    run.Send("wait 0.5");
    ASSERT_TRUE(Click(run, blackjack + "Seats/Player0/Gate/Popup/Popup_Insurrance/Btn_Yes"));
    dump = WaitForLine(run, "stake 1.000 insurance 500", 5);
    ASSERT_TRUE(Has(dump, "stake 1.000 insurance 500")) << dump;
    // The turn: Hit brings an eight (20), then Stand; the dealer draws to 18 and the 20 wins.
    run.Send("wait-until-shown " + blackjack + "PanelButtonAction 10");
    run.Send("wait 0.5");
    ASSERT_TRUE(Click(run, blackjack + "PanelButtonAction/BtnHit"));
    dump = WaitForLine(run, "MainCard [BlackjackGateCardElement hand [3,18,32] total 20 turn]", 5);
    ASSERT_TRUE(Has(dump, "MainCard [BlackjackGateCardElement hand [3,18,32] total 20 turn]")) << dump;
    ASSERT_TRUE(Click(run, blackjack + "PanelButtonAction/BtnStand"));
    dump = WaitForLine(run, "seat 1001:7 balance 2.500.500 me win", 15);
    ASSERT_TRUE(Has(dump, "seat 1001:7 balance 2.500.500 me win")) << dump;
    EXPECT_TRUE(Has(dump, "DealerCard [BlackjackGateCardElement hand [12,1,0,13] total 18")) << dump;
    const auto requests = demo.hubs->Invocations("Request", "/blackjack/hub");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].arguments, Sandbox::Json::array({7, true}));
    EXPECT_EQ(requests[1].arguments, Sandbox::Json::array({3, false}));
    EXPECT_EQ(requests[2].arguments, Sandbox::Json::array({2, false}));

    ASSERT_TRUE(Click(run, blackjack + "BtnBack"));
    run.Send("wait-until-shown /Canvas/ChooseRoom/Panel/PanelRoomVip 10");
    EXPECT_EQ(run.Finish(), 0) << run.Errors();
}

}  // namespace
