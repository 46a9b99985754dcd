// The Dizuzad hub against the sandbox hub program serving the demo's slot scenario at the
// Dizuzad path: connect, join room 1, a refused spin, a winning spin.

#include <gtest/gtest.h>

#include "SlotThemes.h"
#include "core/VerrinLocalization.h"
#include "support/HubServerProcess.h"

#ifndef PORTAL_HUB_SERVER
#define PORTAL_HUB_SERVER ""
#endif

namespace SlotTest {
namespace {

class SlotHubSandboxTest : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        Platform::Testing::FakeHubPeer::Uninstall();  // the real network, to the real program
    }
};

TEST_F(SlotHubSandboxTest, DizuzadJoinsRoomOneAndWinsASpinFromTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    Platform::Testing::HubServerProcess server;
    ASSERT_TRUE(server.Start(PORTAL_HUB_SERVER, {"--core", PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/dizuzad.json",
                                                 "--core-path", "/oracle/gamehub"}));
    const std::string url = server.CoreUrl("/oracle/gamehub");
    ASSERT_TRUE(url.ends_with("/oracle/gamehub")) << server.addresses.dump();
    LoadedConfig::Domain()->DizuzadHubUrl = url;
    DizuzadManager* root = MakeTheme<DizuzadManager>("dizuzad", journal);
    DizuzadHub* hub = root->Hub.Get();
    Platform::Object owner;
    DizuzadHub::DizuzadResult.Subscribe(&owner, [&](const DizuzadHub::Player& g) {
        journal.Add("event prize " + std::to_string(g.SpinData.PayLinePrizeValue) + " line " +
                    (g.SpinData.PrizeLines.empty() ? "none" : std::to_string(g.SpinData.PrizeLines[0].LineID)));
    });

    // The root starts and connects; the join to room 1 brings the joined state and the jackpot.
    Step();
    ASSERT_TRUE(RunUntilReal([&] { return journal.lines.size() >= 2; }));
    EXPECT_EQ(journal.Take(), (Strings{"dizuzad join room 1 balance 2500000", "dizuzad jackpot 5000000"}));
    EXPECT_TRUE(hub->IsInit);

    // Room 3 is refused for want of balance: the reels stop and the text shows.
    hub->Spin(3, 1, 20, 0);
    ASSERT_TRUE(RunUntilReal([&] { return journal.lines.size() >= 2; }));
    EXPECT_EQ(journal.Take(), (Strings{"dizuzad reels stopped",
                                       "dizuzad message " + VerrinLocalization::GetTranslationText("sl67") + " 3"}));

    // A spin in room 1 wins on line 3; the balance after it reaches the view and, as someone
    // follows the results, the app core's account.
    hub->Spin(1, 1, 20, 0);
    ASSERT_TRUE(RunUntilReal([&] { return journal.lines.size() >= 2; }));
    EXPECT_EQ(journal.Take(), (Strings{"event prize 12000 line 3", "dizuzad result balance 2510000"}));
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 2510000);
}

}  // namespace
}  // namespace SlotTest
