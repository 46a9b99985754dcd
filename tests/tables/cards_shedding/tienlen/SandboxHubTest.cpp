// The Tien Len table against the sandbox hub program serving the demo's scenario at "/tlmn/hub"
// and "/tlmnsolo/hub": it connects, enters the lobby (the server's message is toasted), picks a
// room ("joinGame", then the own turn clock), has an empty play refused, passes (the other
// player's play and pass, then the round's end) and leaves back to the room picker; and a second
// player who sits at the second room's running hand sees the cards already played.
#include "TienLenFixture.h"
#include "support/HubServerProcess.h"

#include <algorithm>

#ifndef PORTAL_HUB_SERVER
#define PORTAL_HUB_SERVER ""
#endif

namespace TienLenTest {
namespace {

class TienLenSandboxTest : public TienLenFixture {
protected:
    void SetUp() override {
        TienLenFixture::SetUp();
        Platform::Testing::FakeHubPeer::Uninstall();  // the real network, to the real program
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
    }
    bool StartServer() {
        const std::string scenario = PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/tlmn.json";
        if (!server.Start(PORTAL_HUB_SERVER, {"--core", scenario, "--core-path", "/tlmn/hub", "--core", scenario,
                                              "--core-path", "/tlmnsolo/hub"}))
            return false;
        auto config = std::make_shared<GameConfig>(*LoadedConfig::Get());
        config->DomainConfig->TlmnHubUrl = server.CoreUrl("/tlmn/hub");
        config->DomainConfig->TlmnSoloHubUrl = server.CoreUrl("/tlmnsolo/hub");
        LoadedConfig::Set(config);
        return true;
    }
    Platform::Testing::HubServerProcess server;
};

TEST_F(TienLenSandboxTest, SitsPlaysPassesAndLeavesAgainstTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    ASSERT_TRUE(StartServer());
    gm->CurGame = EGame::TLMN;
    gm->CurGameHub = gm->TlmnHub.Get();
    OpenTableOnline();
    EXPECT_TRUE(RunUntilReal([&] { return !GlobalToast().empty(); })) << "the lobby message";
    Hub()->PlayNow(1000, 1);
    ASSERT_TRUE(RunUntilReal([&] { return table->IsSeated() && On(table->BtnFight); })) << "seated with the own turn";
    EXPECT_EQ(table->PlayerManagers[0]->AccountId, "1001:7");
    EXPECT_EQ(table->PlayerManagers[1]->AccountId, "1002:7");
    // The players arrive in the order the server lists them (the rival first), not sorted.
    ASSERT_TRUE(table->Session());
    Strings order;
    for (const auto& [key, player] : table->Session()->Players) order.push_back(key);
    EXPECT_EQ(order, (Strings{"1002:7", "1001:7", "1003:7"}));
    EXPECT_EQ(table->PlayerManagers[3]->AccountId, "1003:7");
    EXPECT_EQ(background->TxtInfo3->GetText(), "Hand #4501");
    table->Fight();
    EXPECT_TRUE(RunUntilReal([&] { return FlashText() == "Invalid play"; }));
    journal.Take();
    table->Fold();
    EXPECT_TRUE(RunUntilReal([&] { return table->IsEndRound(); }, 10));
    const Strings lines = journal.Take();
    for (const char* line : {"seat0 Fold start", "seat1 OtherFightCard 8,9 1", "fx Hint 8,9", "seat1 Fold start", "fx Flip"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    table->RegisterLeaveRoom();
    EXPECT_TRUE(RunUntilReal([&] { return NotifyText() == "You leave after this hand"; }));
    EXPECT_TRUE(RunUntilReal([&] { return gm->IsInLobby && !table->IsSeated(); }, 10));
    EXPECT_TRUE(Hub()->IsInit);
}

TEST_F(TienLenSandboxTest, ASecondPlayerJoiningTheRunningHandSeesTheCardsPlayed) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    ASSERT_TRUE(StartServer());
    gm->AccountInfo->AccountID = 1004;
    gm->CurGame = EGame::TLMN;
    gm->CurGameHub = gm->TlmnHub.Get();
    OpenTableOnline(true);
    Hub()->PlayNow(5000, 1);
    ASSERT_TRUE(RunUntilReal([&] { return table->IsSeated(); })) << "seated at the running hand";
    EXPECT_EQ(table->PlayerManagers[3]->AccountId, "1002:7");  // own server seat 2
    EXPECT_EQ(table->PlayerManagers[1]->AccountId, "1003:7");
    // 26 dealt, 6 held: 16 older cards face down, then the plays of 1 and 3 face up.
    int backs = 0, faces = 0;
    for (auto& card : table->PoolListCardFight)
        if (card->GetGameObject()->ActiveSelf()) (card->IsFlip ? faces : backs)++;
    EXPECT_EQ(backs, 16);
    EXPECT_EQ(faces, 4);
    EXPECT_EQ(table->ListcardsInTurn.size(), 4u);
    EXPECT_NE(table->PlayerManagers[3]->Describe().find("3 cards, turn"), std::string::npos)
        << table->PlayerManagers[3]->Describe();
}

}  // namespace
}  // namespace TienLenTest
