// The card tables in the window, played as a person plays them, by real mouse clicks, drags and
// key presses of the X server at the rectangles `where` gives (never by `tap`): Tien Len opened
// from its tile (one click downloads the bundle, a second opens it), a room picked, a refused
// Fight, a pass, the hinted two played, then three cards of the hand chosen by clicking them and
// played with Fight; and a Mau Binh hand arranged by dragging a card from the first row onto the
// second and back; a Poker hand bought into, called and raised by clicks and seen to the next
// hand. Each must end as its headless road does (tienlen.txt, maubinh.txt, poker.txt): the same
// plays sent to the hub and the same table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/DemoSandbox.h"
#include "support/ProgramRun.h"
#include "support/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::DrivenPortal;
using Platform::Testing::Has;
using Platform::Testing::MouseDrag;
using Platform::Testing::ReadFile;

class CardTablesWindow : public Platform::Testing::WindowTest {
protected:
    void SetUp() override {
        StartDemo("card-tables-window", {{"chat.json", "/chatHub"}, {"tlmn.json", "/tlmn/hub"}, {"maubinh.json", "/maubinh/hub"},
                                            {"poker.json", "/poker/hub"}});
        if (IsSkipped() || HasFatalFailure()) return;
        run = std::make_unique<DrivenPortal>(folder / "clicked", folder / "deployment.json",
                                             std::vector<std::string>{"--window", "--size", "1280x720"}, display.Name());
        ASSERT_TRUE(run->Running()) << run->Errors();
    }
    void TearDown() override {
        if (run) EXPECT_EQ(run->Finish(), 0) << run->Errors();
        run.reset();
        WindowTest::TearDown();
    }

    // The centre of a shown object, clicked; false when it is not shown.
    bool Click(const std::string& path) { return WindowTest::Click(*run, path); }
    // The lobby's grid turned with the wheel until the whole tile shows, then its centre clicked.
    void ClickTile(const std::string& tile) {
        ASSERT_TRUE(ScrollIntoView(*run, tile)) << "the wheel does not bring the tile into view: " << run->Errors();
        ASSERT_TRUE(Click(tile));
    }
    // Lets the program run until `done` holds for its dump (at most `seconds`); the last dump.
    std::string WaitFor(const std::function<bool(const std::string&)>& done, double seconds = 30) {
        return Platform::Testing::WaitFor(*run, done, seconds, 0.5);
    }
    void SignIn() { ASSERT_TRUE(Platform::Testing::SignInByHand(*run, display.Name())) << run->Errors(); }
    // Picks the first room of the picker that the game's tile opened.
    void PickRoom() {
        run->Send("wait-until-shown /Canvas/ChooseRoom/Panel/PanelRoomVip/Room1 30");
        run->Send("wait 1");
        ASSERT_TRUE(Click("/Canvas/ChooseRoom/Panel/PanelRoomVip/Room1")) << run->Errors();
    }

    std::unique_ptr<DrivenPortal> run;
};

TEST_F(CardTablesWindow, TienLenOpenedFromItsTileAndPlayedByClicks) {
    SignIn();
    const std::string tile = "/Canvas/PanelGameSelect/ScrollView/Content/Game_TLMN";
    ClickTile(tile);  // the download
    const auto ready = [](const std::string& d) {
        const size_t at = d.find("Game_TLMN [");
        if (at == std::string::npos) return false;
        const std::string line = d.substr(at, d.find('\n', at) - at);
        return line.find("bundle=") != std::string::npos && line.find("downloading") == std::string::npos &&
               line.find("not downloaded") == std::string::npos;
    };
    const std::string lobby = WaitFor(ready, 20);
    ASSERT_TRUE(ready(lobby)) << lobby;
    run->Send("wait 0.5");
    ClickTile(tile);  // the game
    PickRoom();
    const std::string table = "/Canvas/TLMNTable/PanelGame/";
    run->Send("wait-until-shown " + table + "BtnFight 30");
    run->Send("wait 1");
    // Fight with nothing chosen is refused; the pass lets Rival lead, and a hand is dealt.
    ASSERT_TRUE(Click(table + "BtnFight"));
    run->Send("wait 1");
    ASSERT_TRUE(Click(table + "BtnFold"));
    // The deal comes 3.5 s after the pass and Rival's two at 6.2 s; the hint chooses the own two.
    const auto hinted = [](const std::string& d) { return Has(d, "2C^") && Has(d, "fight=on"); };
    const std::string turn = WaitFor(hinted, 30);
    ASSERT_TRUE(hinted(turn)) << turn << run->Errors();
    ASSERT_TRUE(Click(table + "BtnFight"));
    run->Send("wait 1.5");
    // Three cards of the hand chosen by clicking each (they rise), then Fight.
    const std::string hand = table + "PanelPlayers/Player0/TlmnMyCards/";
    for (const char* card : {"Card0", "Card1", "Card2"}) {
        ASSERT_TRUE(Click(hand + card)) << card;
        run->Send("wait 0.3");
    }
    ASSERT_TRUE(Click(table + "BtnFight"));
    // The play shows in the middle until the round's end clears it a moment later.
    const auto shown = [](const std::string& d) { return Has(d, "CardFight(Clone) [Image sprite=card_3S] [TLMNCardFight face up]"); };
    std::string played;
    for (int i = 0; i < 30 && !shown(played); ++i) {
        played = run->Dump().value_or("");
        run->Send("wait 0.1");
    }

    // What was sent is what the headless road sends: the refused empty play, the hinted two, then
    // the three clicked cards; the table shows the last play in the middle.
    std::vector<Sandbox::Json> plays;
    for (const auto& m : demo.hubs->Invocations("DanhBai", "/tlmn/hub")) plays.push_back(m.arguments);
    const std::vector<Sandbox::Json> expected{Sandbox::Json::array({Sandbox::Json::array()}),
                                              Sandbox::Json::array({Sandbox::Json::array({49})}),
                                              Sandbox::Json::array({Sandbox::Json::array({0, 5, 10})})};
    EXPECT_EQ(plays, expected) << run->Errors();
    EXPECT_FALSE(demo.hubs->Invocations("BoLuot", "/tlmn/hub").empty());
    for (const char* card : {"CardFight(Clone) [Image sprite=card_3S] [TLMNCardFight face up]",
                             "CardFight(Clone) [Image sprite=card_4C] [TLMNCardFight face up]",
                             "CardFight(Clone) [Image sprite=card_5D] [TLMNCardFight face up]"})
        EXPECT_TRUE(Has(played, card)) << card << "\n" << played;
}

TEST_F(CardTablesWindow, MauBinhArrangedByDraggingACardFromOneRowToAnother) {
    SignIn();
    ClickTile("/Canvas/PanelGameSelect/ScrollView/Content/Game_MauBinh");  // no bundle: one click opens it
    PickRoom();
    const std::string panel = "/Canvas/MauBinhTable/PanelGame/PanelMyPlayerCard";
    run->Send("wait-until-shown " + panel + " 30");
    run->Send("wait 1");
    // The first row's last card dragged onto the second row's last, as a mouse does.
    auto drag = [&](const std::string& from, const std::string& to) {
        const auto a = run->Where(panel + "/Cards/" + from), b = run->Where(panel + "/Cards/" + to);
        ASSERT_TRUE(a && b) << run->Errors();
        ASSERT_TRUE(MouseDrag(display.Name(), a->x + a->width / 2, a->y + a->height / 2, b->x + b->width / 2,
                              b->y + b->height / 2));
    };
    drag("Card4", "Card9");
    const auto swapped = [](const std::string& d) { return Has(d, "cards=4,31,19,46,36,12,38,14,41,8,13,50,29"); };
    const std::string after = WaitFor(swapped, 5);
    // The same table as the headless road's after its drag: the two cards changed places and the
    // server's check answers mis-set.
    EXPECT_TRUE(swapped(after)) << after << run->Errors();
    EXPECT_TRUE(Has(after, "Card4 [Image sprite=card_co_j color=#666666FF]")) << after;
    EXPECT_TRUE(Has(after, "Card9 [Image sprite=card_bich_9 color=#666666FF]")) << after;
    EXPECT_TRUE(Has(after, "ImgBinhLung [Image sprite=MauBinh_BinhLung]")) << after;
    // Dragged back: the dealt order again.
    run->Send("wait 0.5");
    drag("Card4", "Card9");
    const auto dealt = [](const std::string& d) { return Has(d, "cards=4,31,19,46,8,12,38,14,41,36,13,50,29"); };
    EXPECT_TRUE(dealt(WaitFor(dealt, 5)));
    const auto checks = demo.hubs->Invocations("CheckChi", "/maubinh/hub");
    const auto dragged = Sandbox::Json::array({Sandbox::Json::array({4, 31, 19, 46, 36, 12, 38, 14, 41, 8, 13, 50, 29})});
    EXPECT_TRUE(std::any_of(checks.begin(), checks.end(), [&](const auto& m) { return m.arguments == dragged; }));
}

TEST_F(CardTablesWindow, PokerBoughtIntoCalledAndRaisedByClicksToTheNextHand) {
    SignIn();
    ClickTile("/Canvas/PanelGameSelect/ScrollView/Content/Game_Poker");  // no bundle: one click opens it
    PickRoom();
    run->Send("wait-until-shown /Canvas/BuyChip/Panel/BtnAgree 30");
    run->Send("wait 0.5");
    ASSERT_TRUE(Click("/Canvas/BuyChip/Panel/BtnAgree")) << run->Errors();
    const std::string buttons = "/Canvas/PokerTable/PanelGame/ButtonManager/";
    // Each own turn is clicked once its buttons show and its phase has come.
    const auto turn = [&](const char* phase) {
        const auto ready = [phase](const std::string& d) {
            return Has(d, phase) && Has(d, "Tester chips") && Has(d, ", turn") && Has(d, "call=on");
        };
        const std::string table = WaitFor(ready, 30);
        ASSERT_TRUE(ready(table)) << table << run->Errors();
        run->Send("wait-until-shown " + buttons + "PanelButton/BtnCall 10");
    };
    turn("phase=2");
    ASSERT_TRUE(Click(buttons + "PanelButton/BtnCall"));
    turn("phase=3");
    ASSERT_TRUE(Click(buttons + "PanelButton/BtnRaise"));
    run->Send("wait-until-shown " + buttons + "BettingPanel/BtnConfirm 10");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Click(buttons + "BettingPanel/BtnAdd"));
        run->Send("wait 0.3");
    }
    const auto chosen = [](const std::string& d) { return Has(d, "chosen 8.000"); };
    ASSERT_TRUE(chosen(WaitFor(chosen, 5))) << run->Errors();
    ASSERT_TRUE(Click(buttons + "BettingPanel/BtnConfirm"));
    // The hub plays the hand out: the showdown's pay-outs, then the next hand waits.
    const auto settled = [](const std::string& d) {
        return Has(d, "hand=#4802 phase=1 pot=0") && Has(d, "Tester chips 112.000") && !Has(d, "ChipRefund");
    };
    const std::string next = WaitFor(settled, 60);
    EXPECT_TRUE(settled(next)) << next << run->Errors();
    std::vector<Sandbox::Json> bets;
    for (const auto& m : demo.hubs->Invocations("Bet", "/poker/hub")) bets.push_back(m.arguments);
    const std::vector<Sandbox::Json> expected{Sandbox::Json::array({500, 3}), Sandbox::Json::array({8000, 4})};
    EXPECT_EQ(bets, expected);
    EXPECT_EQ(demo.hubs->Invocations("PlayNow", "/poker/hub").at(0).arguments, Sandbox::Json::array({1000, 1, 110000, false}));
}

}  // namespace
