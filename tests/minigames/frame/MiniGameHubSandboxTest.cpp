// The real mini-game hub client against the sandbox hub program serving "/miniGameHub" with the
// demo's mini-game scenario: connect, an enter call, the pushes that answer it, a close on request.

#include <gtest/gtest.h>

#include "MiniGameHubFixture.h"
#include "support/HubServerProcess.h"
#include "core/VerrinLocalization.h"

#ifndef PORTAL_HUB_SERVER
#define PORTAL_HUB_SERVER ""
#endif

namespace MiniGameTest {
namespace {

class MiniGameHubSandboxTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        Platform::Testing::FakeHubPeer::Uninstall();  // the real network, to the real program
    }
};

TEST_F(MiniGameHubSandboxTest, EnterCallPushesAndACloseOnRequestFromTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    Platform::Testing::HubServerProcess server;
    ASSERT_TRUE(server.Start(PORTAL_HUB_SERVER, {"--core", PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/minigames.json",
                                                 "--core-path", "/miniGameHub"}));
    const std::string url = server.CoreUrl("/miniGameHub");
    ASSERT_TRUE(url.ends_with("/miniGameHub")) << server.addresses.dump();
    LoadedConfig::Domain()->MiniGameHubUrl = url;
    AllWindows();

    // Tai Xiu opened first: once connected its enter call brings the rooms, the session and the
    // history, each read as its record.
    hub->InitHub(103);
    ASSERT_TRUE(RunUntilReal([&] { return journal.lines.size() >= 3; }));
    EXPECT_EQ(journal.Take(), (Strings{"taixiu rooms 1 2500000", "taixiu session 41207 1", "taixiu history 2"}));
    EXPECT_TRUE(hub->IsInit);
    EXPECT_FALSE(loading->ActiveSelf());

    // Lucky Wild opened on the live connection: its jackpot comes back at once.
    hub->InitHub(121);
    ASSERT_TRUE(RunUntilReal([&] { return !journal.lines.empty(); }));
    EXPECT_EQ(journal.Take(), (Strings{"luckywild jackpot {\"JackpotFund\":640000}"}));

    // A bet, then the bet the scenario answers with a close: the lost-connection road.
    hub->InitHub(103);
    ASSERT_TRUE(RunUntilReal([&] { return journal.lines.size() >= 3; }));
    journal.Take();
    hub->SetBet(1, 1, 2, 10000);
    ASSERT_TRUE(RunUntilReal([&] { return !journal.lines.empty(); }));
    EXPECT_EQ(journal.Take(), (Strings{"taixiu bets 1 990000"}));
    hub->SetBet(1, 1, 1, 13);
    ASSERT_TRUE(RunUntilReal([&] { return !hub->IsInit; }));
    EXPECT_EQ(ToastText(taiXiu), VerrinLocalization::GetTranslationText("me11"));
    RunFor(4.1);
    EXPECT_FALSE(launcher->TaiXiu->ActiveSelf());
    EXPECT_TRUE(launcher->Vqmm->ActiveSelf());
}

}  // namespace
}  // namespace MiniGameTest
