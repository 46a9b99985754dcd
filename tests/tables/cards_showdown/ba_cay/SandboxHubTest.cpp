// The Ba Cay table against the sandbox hub program serving the demo's scenario at "/bacay/hub":
// a three-player round played as a non-dealer (bet, an accepted side-bet offer, a side bet to
// everybody, the chicken pot, the flip, the results and the side-bet settlements), the dealer
// seat bought when offered, and, at a second table, the own dealer seat sold.
#include "BaCayFixture.h"
#include "support/HubServerProcess.h"

#ifndef PORTAL_HUB_SERVER
#define PORTAL_HUB_SERVER ""
#endif

namespace BaCayTest {
namespace {

class BaCaySandboxTest : public BaCayFixture {
protected:
    void SetUp() override {
        BaCayFixture::SetUp();
        Platform::Testing::FakeHubPeer::Uninstall();  // the real network, to the real program
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
    }
    bool StartServer() {
        const std::string scenario = PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/bacay.json";
        if (!server.Start(PORTAL_HUB_SERVER, {"--core", scenario, "--core-path", "/bacay/hub"})) return false;
        auto config = std::make_shared<GameConfig>(*LoadedConfig::Get());
        config->DomainConfig->BaCayHubUrl = server.CoreUrl("/bacay/hub");
        LoadedConfig::Set(config);
        return true;
    }
    // The table's phases run on the engine clock while the program's pushes travel: each wait
    // moves the clock a frame's worth a frame.
    bool Until(const std::function<bool()>& c, double seconds = 10) { return RunUntilReal(c, seconds, 1.0 / 60); }
    Platform::Testing::HubServerProcess server;
};

TEST_F(BaCaySandboxTest, PlaysARoundAsAPlayerBuysTheDealerSeatAndSellsItAtTheNextTable) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    ASSERT_TRUE(StartServer());
    gm->CurGame = EGame::BaCay;
    OpenTableOnline();
    Hub()->PlayNow(1000, 1);
    ASSERT_TRUE(Until([&] { return Shown(table->BettingManager.Get()); })) << "the betting phase";
    EXPECT_EQ(SeatAt(0)->AccountId, "1001:7");
    EXPECT_EQ(SeatAt(1)->AccountId, "2001:7");
    EXPECT_TRUE(SeatAt(1)->ShowsDealer());
    EXPECT_EQ(SeatAt(2)->AccountId, "3001:7");
    auto* betting = table->BettingManager.Get();
    Tap(betting->BtnAdd);
    Tap(betting->BtnAdd);
    EXPECT_EQ(betting->BetValue(), 1200);
    Tap(betting->BtnConfirm);
    ASSERT_TRUE(Until([&] { return Shown(SeatAt(2)->BetOtherWidget()->BtnMinConfirm.Get()); })) << "Lan's offer";
    EXPECT_EQ(BarState(), "chicken min max toggle");
    EXPECT_EQ(SeatAt(0)->Coin, 2498800);
    Tap(SeatAt(2)->BetOtherWidget()->BtnMinConfirm);
    ASSERT_TRUE(Until([&] { return Shown(SeatAt(2)->BetOtherBadge()); })) << "the accepted side bet";
    EXPECT_TRUE(table->BetOtherLogs.empty());
    Tap(Bar()->BtnBetOtherMin);
    ASSERT_TRUE(Until([&] { return SeatAt(0)->TotalBetted() == 3200; })) << "the side bet to everybody";
    Tap(Bar()->BtnFedChicken);
    ASSERT_TRUE(Until([&] { return PotText() == "2.000"; })) << "both feeds";
    EXPECT_TRUE(SeatAt(0)->ShowsChicken());
    EXPECT_TRUE(SeatAt(2)->ShowsChicken());
    ASSERT_TRUE(Until([&] { return Shown(table->FlippingManager.Get()); })) << "the deal";
    EXPECT_TRUE(SeatAt(1)->ShowsCardHide());
    EXPECT_EQ(PotText(), "2.000");  // two fed: no refund
    Tap(table->FlippingManager->BtnFlip);
    ASSERT_TRUE(Until([&] { return SeatAt(1)->Effect() == "lose-all"; })) << "the results";
    EXPECT_TRUE(SeatAt(0)->IsFlipCard);
    EXPECT_TRUE(SeatAt(1)->IsFlipCard);  // turned up by "showAllResult"
    EXPECT_EQ(SeatAt(0)->Effect(), "win-chicken");
    EXPECT_EQ(SeatAt(0)->Coin, 2504200);
    EXPECT_EQ(SeatAt(2)->Effect(), "lose");
    EXPECT_EQ(SeatAt(2)->Coin, 799000);
    EXPECT_TRUE(Until([&] { return !PotShown(); })) << "the pot's chips fly to the chicken killer";
    EXPECT_EQ(SeatAt(0)->CardView()->ImgRank->SpriteName(), "bacay_score_8");
    ASSERT_TRUE(Until([&] { return Shown(table->PopupManager.Get()); })) << "the dealer seat offered";
    Tap(table->PopupManager->BtnConfirm);
    ASSERT_TRUE(Until([&] { return table->Session()->OwnerId == "1001:7" && SeatAt(0)->ShowsDealer(); }));
    EXPECT_FALSE(SeatAt(1)->ShowsDealer());
    table->RegisterLeaveRoom();
    ASSERT_TRUE(Until([&] { return !table->IsSeated(); })) << "the own leave";

    Hub()->PlayNow(5000, 1);
    ASSERT_TRUE(Until([&] { return table->IsSeated() && Shown(table->PopupManager.Get()); })) << "asked to sell";
    EXPECT_TRUE(SeatAt(0)->ShowsDealer());
    Tap(table->PopupManager->BtnConfirm);
    ASSERT_TRUE(Until([&] { return SeatAt(1)->ShowsDealer(); })) << "sold";
    EXPECT_FALSE(SeatAt(0)->ShowsDealer());
}

}  // namespace
}  // namespace BaCayTest
