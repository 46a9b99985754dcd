// The Dragon Tiger, Roulette and Blackjack hubs through the real SignalR Core client against the
// sandbox hub program serving the demo's three scenarios with bearer authentication: each plays a
// scripted round (room, bets with one refused, confirm, result, prizes), printed as it goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "CasinoRoundFixture.h"
#include "support/HubServerProcess.h"

#ifndef PORTAL_HUB_SERVER
#define PORTAL_HUB_SERVER ""
#endif

namespace CasinoFamilyTest {
namespace {

class CasinoFamilySandboxTest : public CasinoRoundFixture {
protected:
    static constexpr const char* kToken = "casino-family-token";

    void SetUp() override {
        CasinoRoundFixture::SetUp();
        Platform::Testing::FakeHubPeer::Uninstall();  // the real network, to the real program
        gm->Connector->AuthenToken = kToken;
    }
    static constexpr double kFrame = 1.0 / 60;
    // The journal once it holds `count` lines, printed.
    Strings Round(size_t count) {
        // The tables' phases run on the engine clock while the program's pushes travel: the wait
        // moves the clock a frame's worth a frame.
        EXPECT_TRUE(RunUntilReal([&] { return journal.lines.size() >= count; }, 10, kFrame))
            << ::testing::PrintToString(journal.lines);
        for (const auto& line : journal.lines) std::cout << "  round: " << line << "\n";
        return journal.Take();
    }
    // Connected with the scenario's EnterGame answered.
    template <class Hub, class Table>
    void Open(Hub* hub, Table* table, const std::string& url) {
        hub->Init(url);
        hub->ClientListener(*table);
        const Strings entered = Round(1);
        ASSERT_EQ(entered.size(), 1u);
        EXPECT_TRUE(entered[0].starts_with("EnterGame") && entered[0].find(" {\"c\":0") != std::string::npos) << entered[0];
        EXPECT_TRUE(hub->IsInit);
    }
    template <class Hub>
    void EnterRoom(Hub* hub, const char* expected) {
        using Room = typename Hub::RoomRecord;
        hub->template EnterRoom<Room>(1000, 1, [&](CasinoResponse<Room> reply, int64_t, uint8_t) {
            journal.lines.push_back("EnterRoom " + Platform::Json::Write(reply));
        });
        const Strings room = Round(1);
        ASSERT_EQ(room.size(), 1u);
        EXPECT_NE(room[0].find(expected), std::string::npos) << room[0];
    }
    // `text` is in line `at` of `lines`.
    static void Has(const Strings& lines, size_t at, const std::string& text) {
        ASSERT_LT(at, lines.size());
        EXPECT_NE(lines[at].find(text), std::string::npos) << lines[at] << " lacks " << text;
    }
    std::string Refusal() {
        EXPECT_TRUE(RunUntilReal([&] { return !ToastText().empty(); }, 10, kFrame));
        std::cout << "  round: refused: " << ToastText() << "\n";
        const std::string text = ToastText();
        HideToast();
        return text;
    }
};

TEST_F(CasinoFamilySandboxTest, ThreeTablesPlayARoundAgainstTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    Platform::Testing::HubServerProcess server;
    const std::string scenarios = PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/";
    ASSERT_TRUE(server.Start(PORTAL_HUB_SERVER, {"--core-token", kToken, "--core", scenarios + "dragontiger.json", "--core-path",
                              "/dragontiger/hub", "--core", scenarios + "roulette.json", "--core-path", "/roulette/hub",
                              "--core", scenarios + "blackjack.json", "--core-path", "/blackjack/hub"}));
    auto bets = [&](auto* hub, int64_t refused, int32_t refusedGate, int64_t amount, auto gate) {
        bool refusedCalled = false;
        hub->Bet(refused, refusedGate, [&](const auto&) { refusedCalled = true; });
        const std::string text = Refusal();
        EXPECT_FALSE(refusedCalled);
        hub->Bet(amount, gate, [&](const auto& bet) { journal.lines.push_back("Bet " + Platform::Json::Write(bet)); });
        return text;
    };

    std::cout << "Dragon Tiger\n";
    Open(dragonTigerHub, dragonTiger, server.CoreUrl("/dragontiger/hub"));
    EnterRoom(dragonTigerHub, "\"Id\":7,\"Value\":1000");
    EXPECT_EQ(bets(dragonTigerHub, 50'000'000, 1, 1000, 1), "ca-110001");  // -11000 shown as its replacement
    Strings lines = Round(2);  // the reply and the echo to all, in either order
    std::sort(lines.begin(), lines.end());
    Has(lines, 0, "Bet {\"Id\":\"1001:7\",\"Balance\":2499000,\"Amount\":1000,\"Gate\":1}");
    Has(lines, 1, "PlayerBet {\"Id\":\"1001:7\",\"Balance\":2499000,\"Amount\":1000,\"Gate\":1}");
    dragonTigerHub->FinnishBetting();
    lines = Round(4);  // the reply and the push, then dealing and result
    Has(lines, 2, "\"Phrase\":2");
    Has(lines, 2, "\"DragonHand\":{\"Sum\":9,\"Cards\":[20]}");
    Has(lines, 3, "\"Phrase\":3");
    Has(lines, 3, "\"Result\":{\"WinGates\":[1,5],\"Dragon\":9,\"Tiger\":4}");
    Has(lines, 3, "\"Prizes\":[{\"AccountId\":\"1001:7\",\"Nickname\":\"Tester\",\"TotalBet\":1000,\"TotalPrize\":2000");
    for (size_t i : {0, 1}) Has(lines, i, "ConfirmBetted {\"c\":0,\"m\":\"\",\"r\":{\"Id\":\"1001:7\"");
    dragonTigerHub->GetGameHistory(7, [&](const std::vector<DragonTigerSessionResult>& road) {
        journal.lines.push_back("history " + std::to_string(road.size()));
    });
    EXPECT_EQ(Round(1), (Strings{"history 30"}));

    std::cout << "Roulette\n";
    Open(rouletteHub, roulette, server.CoreUrl("/roulette/hub"));
    EnterRoom(rouletteHub, "\"Id\":9,\"Value\":1000");
    rouletteHub->Bet(50'000'000, Roulette::EGate::Red, {});
    EXPECT_EQ(Refusal(), "ca-11000");  // no replacement here
    rouletteHub->Bet(1000, Roulette::EGate::Single_32, [&](const RouletteBet& bet) { journal.lines.push_back("Bet " + Platform::Json::Write(bet)); });
    lines = Round(2);
    std::sort(lines.begin(), lines.end());
    Has(lines, 0, "Bet {\"Id\":\"1001:7\",\"Balance\":2499000,\"Amount\":1000,\"Gate\":45}");
    Has(lines, 1, "PlayerBet {\"Id\":\"1001:7\"");
    auto jackpot = [&](const JackpotDTO& j) { journal.lines.push_back("jackpot " + std::to_string(j.JackpotFund)); };
    rouletteHub->GetJackpot(0, 1000, jackpot);  // refused: dropped without a word
    rouletteHub->GetJackpot(1, 1000, jackpot);
    rouletteHub->GetJackpotWiner(1, [&](const std::vector<JackpotPrizeDetailDTO>& w) {
        journal.lines.push_back("winner " + w.at(0).Nickname);
    });
    rouletteHub->GetGameHistory(9, [&](const std::vector<int32_t>& numbers) {
        journal.lines.push_back("history " + std::to_string(numbers.size()));
    });
    EXPECT_EQ(Round(3), (Strings{"jackpot 5000000", "winner Lucky", "history 3"}));
    EXPECT_EQ(ToastText(), "");
    rouletteHub->FinnishBetting();
    lines = Round(3);
    Has(lines, 2, "\"Result\":{\"Value\":32,\"WinGates\":[45,1,3,6,8,12]}");
    Has(lines, 2, "\"TotalPrize\":36000,\"Position\":45");

    std::cout << "Blackjack\n";
    Open(blackjackHub, blackjack, server.CoreUrl("/blackjack/hub"));
    EnterRoom(blackjackHub, "\"Id\":5,\"Value\":1000");
    EXPECT_EQ(bets(blackjackHub, 50'000'000, 0, 1000, 0), "ca-11000");
    lines = Round(4);  // the own bet's reply and push, then the two other players' bets
    std::sort(lines.begin(), lines.end());
    Has(lines, 0, "Bet {\"Id\":\"1001:7\",\"Balance\":2499000,\"Amount\":1000,\"Position\":0}");
    Has(lines, 1, "PlayerBet {\"Id\":\"1001:7\"");
    Has(lines, 2, "PlayerBet {\"Id\":\"1002:7\"");
    Has(lines, 3, "PlayerBet {\"Id\":\"1003:7\"");
    blackjackHub->FinnishBetting();
    lines = Round(4);  // confirm twice, the dealing (the dealer's second card face down), the insurance offer
    Has(lines, 0, "ConfirmBetted {\"c\":0");
    Has(lines, 1, "ConfirmBetted {\"c\":0");
    Has(lines, 2, "\"Phrase\":2,\"DealerHand\":{\"Cards\":[12,-1],\"Sum\":[1,11],\"BestSum\":11");
    Has(lines, 3, "\"Phrase\":3");
    Has(lines, 3, "\"Actions\":[7]");
    blackjackHub->Request(EAction::Insurance, true);
    lines = Round(4);  // the reply and the push, the other player's early blackjack payout, shown
    Has(lines, 0, "PlayerRequest {\"AccountId\":\"1001:7\",\"Action\":7");
    Has(lines, 1, "PlayerRequest {\"AccountId\":\"1001:7\",\"Action\":7");
    Has(lines, 2, "UpdatePrizes [{\"AccountId\":\"1002:7\",\"Nickname\":\"Lan\",\"TotalBet\":1000,\"TotalPrize\":2500");
    Has(lines, 3, "UpdatePrizes paid");

    for (ICasinoHub* hub : {static_cast<ICasinoHub*>(dragonTigerHub), static_cast<ICasinoHub*>(rouletteHub),
                            static_cast<ICasinoHub*>(blackjackHub)}) {
        hub->ExitGame();
        hub->Reset();
    }
}

// Baccarat, Sedie and Sicbo the same way: each enters room 1000/1, bets once refused and once
// taken (the echo), and sees its round's pushes.
TEST_F(CasinoFamilySandboxTest, BaccaratSedieAndSicboPlayARoundAgainstTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    Platform::Testing::HubServerProcess server;
    const std::string scenarios = PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/";
    ASSERT_TRUE(server.Start(PORTAL_HUB_SERVER, {"--core-token", kToken, "--core", scenarios + "baccarat.json", "--core-path",
                              "/baccarat/hub", "--core", scenarios + "sedie.json", "--core-path", "/sedie/hub",
                              "--core", scenarios + "sicbo.json", "--core-path", "/sicbo/hub"}));
    auto taken = [&](const auto& bet) { journal.lines.push_back("Bet " + Platform::Json::Write(bet)); };
    bool refusedCalled = false;
    auto refused = [&](const auto&) { refusedCalled = true; };

    std::cout << "Baccarat\n";
    Open(baccaratHub, baccarat, server.CoreUrl("/baccarat/hub"));
    EnterRoom(baccaratHub, "\"Id\":7,\"Value\":1000");
    // The room's round: betting with another player seated, whose bet follows.
    Strings lines = Round(2);
    Has(lines, 0, "UpdateRoomInfo {");
    Has(lines, 0, "\"Phrase\":1");
    Has(lines, 0, "\"AccountId\":\"1002:7\"");
    Has(lines, 1, "UpdateBetMoney {\"id\":\"1002:7\",\"balance\":495000,\"amount\":5000,\"gate\":2}");
    baccaratHub->Bet(50'000'000, 1, refused);
    EXPECT_EQ(Refusal(), "ca-110002");  // -11000 shown as its replacement
    EXPECT_EQ(journal.Take(), (Strings{"ShowMessage -110002"}));
    baccaratHub->Bet(1000, 1, taken);
    lines = Round(2);
    std::sort(lines.begin(), lines.end());
    Has(lines, 0, "Bet {\"id\":\"1001:7\",\"balance\":2499000,\"amount\":1000,\"gate\":1}");
    Has(lines, 1, "UpdateBetMoney {\"id\":\"1001:7\"");
    // The player's own chip bet is answered without a push to the player.
    baccaratHub->Bet(10'000, 1, taken);
    EXPECT_EQ(Round(1), (Strings{"Bet {\"id\":\"1001:7\",\"balance\":2490000,\"amount\":10000,\"gate\":1}"}));
    // Confirmed: the ready mark, the deal, both third cards and the result with its payout.
    baccaratHub->FinishBetting([&](const CasinoResponse<>& r) { journal.lines.push_back("finished " + std::to_string(r.ErrorCode)); });
    lines = Round(6);
    Has(lines, 0, "finished 0");
    Has(lines, 1, "ReadyPlayer {\"Id\":\"1001:7\"");
    Has(lines, 2, "\"Phrase\":2");
    Has(lines, 2, "\"BankerHand\":{\"Sum\":2,\"Cards\":[12,25],\"IsPlayerHand\":false,\"IsPair\":true}");
    Has(lines, 3, "UpDateCard {\"Sum\":6,\"Cards\":[8,17,23],\"IsPlayerHand\":true");
    Has(lines, 4, "UpDateCard {\"Sum\":9,\"Cards\":[12,25,5],\"IsPlayerHand\":false,\"IsPair\":true}");
    Has(lines, 5, "\"Result\":{\"Winner\":1,\"Pair\":1,\"BankerSum\":9,\"PlayerSum\":6}");
    Has(lines, 5, "\"TotalPrize\":19500");
    baccaratHub->GetGameHistory(7, [&](const std::vector<BaccaratSessionResult>& road) {
        journal.lines.push_back("history " + std::to_string(road.size()));
    });
    EXPECT_EQ(Round(1), (Strings{"history 30"}));

    std::cout << "Sedie\n";
    Open(sedieHub, sedie, server.CoreUrl("/sedie/hub"));
    EnterRoom(sedieHub, "\"History\":[0,4,2]");
    // The room shakes; betting follows with another player's bet.
    lines = Round(2);
    Has(lines, 0, "\"Phrase\":2");
    Has(lines, 1, "UpdateBetMoney {\"id\":\"1002:7\",\"balance\":490000,\"amount\":5000,\"gate\":2}");
    sedieHub->Bet(50'000'000, 1, refused);
    EXPECT_EQ(Refusal(), "ca3");  // a positive code is an error here
    EXPECT_EQ(journal.Take(), (Strings{"ShowMessage 3"}));
    // The player's own bet is answered without a push to the player; the bowl opens on two up.
    sedieHub->Bet(1000, 1, taken);
    lines = Round(3);
    Has(lines, 0, "Bet {\"id\":\"1001:7\",\"balance\":2499000,\"amount\":1000,\"gate\":1}");
    Has(lines, 1, "\"Result\":2,\"Phrase\":3");
    Has(lines, 2, "\"Result\":2,\"Phrase\":4");
    Has(lines, 2, "\"TotalPrize\":2000,\"Position\":1");
    sedieHub->GetGameHistory(3, [&](const std::vector<int32_t>& road) { journal.lines.push_back("history " + Platform::Json::Write(road)); });
    EXPECT_EQ(Round(1), (Strings{"history [1,3,0,2,2,4,1,3,3,0,4,2]"}));

    std::cout << "Sicbo\n";
    Open(sicboHub, sicbo, server.CoreUrl("/sicbo/hub"));
    EnterRoom(sicboHub, "\"Id\":9,\"Value\":1000");
    sicboHub->Bet(50'000'000, Sicbo::EGate::Big, refused);
    EXPECT_EQ(Refusal(), "ca-11000");  // no replacement, through the app core
    EXPECT_TRUE(journal.Take().empty());
    sicboHub->Bet(1000, Sicbo::EGate::Dice_6, taken);
    lines = Round(3);
    std::sort(lines.begin(), lines.end());
    Has(lines, 0, "Bet {\"id\":\"1001:7\",\"balance\":2499000,\"amount\":1000,\"gate\":50}");
    Has(lines, 1, "UpdateBetMoney {\"id\":\"1001:7\"");
    Has(lines, 2, "\"Dices\":[6,2,6]");
    auto jackpot = [&](const JackpotDTO& j) { journal.lines.push_back("jackpot " + std::to_string(j.JackpotFund)); };
    sicboHub->GetJackpot(0, 1000, jackpot);  // refused: dropped without a word
    sicboHub->GetJackpot(1, 1000, jackpot);
    sicboHub->GetJackpotWiner(1, [&](const std::vector<JackpotPrizeDetailDTO>& w) { journal.lines.push_back("winner " + w.at(0).Nickname); });
    sicboHub->GetGameHistory(9, [&](const std::vector<std::vector<int32_t>>& road) { journal.lines.push_back("history " + Platform::Json::Write(road)); });
    EXPECT_EQ(Round(3), (Strings{"jackpot 8000000", "winner Lucky", "history [[6,2,6],[1,1,4]]"}));
    EXPECT_EQ(ToastText(), "");
    EXPECT_FALSE(refusedCalled);

    for (ICasinoHub* hub : {static_cast<ICasinoHub*>(baccaratHub), static_cast<ICasinoHub*>(sedieHub),
                            static_cast<ICasinoHub*>(sicboHub)}) {
        hub->ExitGame();
        hub->Reset();
    }
}

}  // namespace
}  // namespace CasinoFamilyTest
