// The three real card hubs against the sandbox hub program serving "/poker/hub", "/maubinh/hub"
// and "/bacay/hub" from their scenarios: each connects, enters the lobby with the player's
// currency (the scenario answers only currency 1 with "joinGame"), pings (answered with a
// connection status), and hands the scripted session to its recording controller in full.
#include "CardsShowdownFixture.h"
#include "support/HubServerProcess.h"

#ifndef PORTAL_HUB_SERVER
// With no path from the build the macro still has a value, so the file compiles and each test
// leaves through its own empty() check.
#define PORTAL_HUB_SERVER ""
#endif

namespace CardsShowdownTest {
namespace {

class CardHubSandboxTest : public CardsShowdownFixture {
protected:
    void SetUp() override {
        CardsShowdownFixture::SetUp();
        Platform::Testing::FakeHubPeer::Uninstall();  // the real network, to the real program
    }
    bool StartServer() {
        // The path is joined from adjacent literals, so PORTAL_SOURCE_DIR must itself expand to a
        // string literal. In the arguments below, each "--core" scenario is followed by the
        // "--core-path" it is served at, and one process serves all three.
        const std::string dir = PORTAL_SOURCE_DIR "/sandbox/scenarios/cards-showdown/";
        return server.Start(PORTAL_HUB_SERVER, {"--core", dir + "poker.json", "--core-path", "/poker/hub", "--core",
                                                dir + "maubinh.json", "--core-path", "/maubinh/hub", "--core",
                                                dir + "bacay.json", "--core-path", "/bacay/hub"});
    }
    // Connects `hub` to the sandbox at `path` as the table does and waits for two journal lines.
    template <class Hub, class Table>
    Strings Play(Hub* hub, Table& table, const std::string& path) {
        // The address comes from the started program, which is why the tests assert StartServer()
        // before they call this.
        const std::string url = server.CoreUrl(path);
        EXPECT_TRUE(url.ends_with(path)) << url;
        hub->Init(url);
        hub->ClientListener(table);
        // A timeout only records a failure, because gtest's fatal ASSERT macros cannot be used in
        // a function that returns a value. The lines that did arrive are still returned, and the
        // caller's comparison then shows which one is absent.
        EXPECT_TRUE(RunUntilReal([&] { return journal.lines.size() >= 2; })) << path;
        EXPECT_TRUE(hub->IsInit);
        EXPECT_FALSE(loading->ActiveSelf());
        return journal.Take();
    }
    // gtest builds a new fixture object for each test, so each test has its own server process and
    // no hub state carries over.
    Platform::Testing::HubServerProcess server;
};

TEST_F(CardHubSandboxTest, PokerJoinsFromTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    ASSERT_TRUE(StartServer());
    auto* table = AddTable<RecordingPoker>("poker");
    EXPECT_EQ(Play(PokerClient(), *table, "/poker/hub"),
              (Strings{"poker JoinGame 9000000001 Poker 1000 players 2 pot 6000000000 timer 14",
                       "poker UpdateConnectionStatus 10:1 1"}));
    // Fatal, because the next line indexes the first session.
    ASSERT_EQ(table->sessions.size(), 1u);
    const auto& s = table->sessions[0];
    EXPECT_EQ(s.OwnerId, "10:1");
    EXPECT_EQ(s.MoneyType, Poker::MoneyType::ZUL);
    EXPECT_EQ(s.MinBet, 1000);
    const auto& me = *s.Players->Find("10:1");
    // The balances are beyond a signed 32-bit integer, whose top is 2,147,483,647, so a narrowing
    // anywhere between the JSON and the model would change them.
    EXPECT_EQ(me.Account.GoldBalance, 12'000'000'000);
    EXPECT_EQ(me.Chips, 4'000'000'000);
    EXPECT_EQ(me.BetInRound, 3'000'000'000);
    EXPECT_TRUE(me.IsDealer);
    EXPECT_EQ(Ordinals(*me.Cards), "12,25");
    // The opponent's two cards arrive as -1 placeholders: the hand keeps its size while its values
    // stay unknown.
    EXPECT_EQ(Ordinals(*s.Players->Find("11:1")->Cards), "-1,-1");
    EXPECT_EQ(Ordinals(*s.GameLoop->CommunityCards), "3,4,5");
    EXPECT_EQ(s.GameLoop->Phrase, Poker::PokerPhrases::Flop);
    EXPECT_EQ(s.GameLoop->CurrentState->Account, "11:1");
    EXPECT_EQ(s.GameLoop->CurrentState->Actions->size(), 2u);
    // Tests that the list is unset, which is not the same as an empty one.
    EXPECT_FALSE(s.GameLoop->ListWinnerIDs);
}

TEST_F(CardHubSandboxTest, MauBinhJoinsFromTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    ASSERT_TRUE(StartServer());
    auto* table = AddTable<RecordingMauBinh>("maubinh");
    EXPECT_EQ(Play(MauBinhClient(), *table, "/maubinh/hub"),
              (Strings{"maubinh JoinGame 9000000002 Mau Binh 5000 players 2 timer 55",
                       "maubinh UpdateConnectionStatus 20:1 1"}));
    ASSERT_EQ(table->sessions.size(), 1u);
    const auto& s = table->sessions[0];
    EXPECT_EQ(s.GameSessionStep, 1);
    EXPECT_EQ(s.CountActivePlayer, 2);
    const auto& me = *s.Players->Find("20:1");
    EXPECT_EQ(Ordinals(*me.BaiRac), "0,1,2,3,4,5,6,7,8,9,10,11,12");
    EXPECT_TRUE(me.BaiRac->at(0).HighLight);
    // A loss must keep its sign as well as its size: -3,000,000,000 is below the signed 32-bit
    // minimum.
    EXPECT_EQ(me.Money, -3'000'000'000);
    EXPECT_EQ(me.SapBaChiMoney, 5'000'000'000);
    // Unlike the poker opponent's -1 placeholders, this opponent's hand is not there at all.
    EXPECT_FALSE(s.Players->Find("21:1")->BaiRac);
    // Differs from the 55 in the journal's timer, so a mix-up of the two values would show.
    EXPECT_EQ(s.GameLoop->Elapsed, 60);
}

TEST_F(CardHubSandboxTest, BaCayJoinsFromTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    ASSERT_TRUE(StartServer());
    auto* table = AddTable<RecordingBaCay>("bacay");
    EXPECT_EQ(Play(BaCayClient(), *table, "/bacay/hub"),
              (Strings{"bacay JoinGame 9000000003 Ba Cay 2000 players 2 timer 12", "bacay UpdateConnectionStatus 30:1 1"}));
    ASSERT_EQ(table->sessions.size(), 1u);
    const auto& s = table->sessions[0];
    EXPECT_EQ(s.MaxBet, 20000);
    // Looking the dealer up by OwnerId also checks that the owner's key is one of the player keys.
    const auto& dealer = *s.Players->Find(s.OwnerId);
    EXPECT_TRUE(dealer.FedChicken);
    EXPECT_EQ(dealer.Account.GoldBalance, 7'000'000'000);
    // A partly open hand: the unknown first card keeps its place, so 7 and 30 stay second and
    // third.
    EXPECT_EQ(Ordinals(*dealer.Hand->HandCards), "-1,7,30");
    EXPECT_EQ(*s.GameLoop->FedChickenLogs, (Strings{"30:1"}));
}

}  // namespace
}  // namespace CardsShowdownTest
