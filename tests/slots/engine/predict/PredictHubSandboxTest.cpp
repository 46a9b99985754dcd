// The Predict hub against the sandbox hub program serving the demo's Predict scenario: connect
// and join room 1 without a running turn, a start with its eleven gates, a won gate step, a
// refused spin.

#include <gtest/gtest.h>

#include "PredictFixture.h"
#include "core/TextNumberHelper.h"
#include "slots/engine/predict/DiroBetManager.h"
#include "support/HubServerProcess.h"

#ifndef PORTAL_HUB_SERVER
#define PORTAL_HUB_SERVER ""
#endif

namespace PredictTest {
namespace {

TEST_F(PredictFixture, HubJoinsStartsAndWinsAGateAgainstTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    Platform::Testing::FakeHubPeer::Uninstall();  // the real network, to the real program
    Platform::Testing::HubServerProcess server;
    ASSERT_TRUE(server.Start(PORTAL_HUB_SERVER, {"--core", PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/predict.json",
                                                 "--core-path", "/predict/gamehub"}));
    LoadedConfig::Domain()->PredictHubUrl = server.CoreUrl("/predict/gamehub");
    BuildTable();
    PredictHub* hub = table->Hub.Get();
    // The table's numbers count up and its carts drive on the engine clock while the program's
    // answers travel: each wait below moves the clock a frame's worth a frame, and what it awaits
    // is where the table ends, however many frames that takes.
    const double frame = 1.0 / 60;

    // Joined: room 1, no running turn, the room's jackpot.
    ASSERT_TRUE(RunUntilReal([&] { return table->txtJackPot->GetValue() == 5'000'000; }, 10, frame));
    EXPECT_TRUE(hub->IsInit);
    EXPECT_EQ(table->RoomID, 1);
    EXPECT_FALSE(table->IsPlay);

    // The start: a number, eleven gates with their rates, shown once the first cart is in.
    table->Spin(0, 0);
    ASSERT_TRUE(RunUntilReal([&] { return table->DataStepInGame().has_value(); }, 10, frame));
    const Predict::GamePlayer start = *table->DataStepInGame();
    ASSERT_TRUE(start.SpinData);
    EXPECT_EQ(start.SpinData->Step, 1);
    EXPECT_EQ(start.SpinData->Number, 46);
    ASSERT_EQ(start.Locations.size(), 11u);
    EXPECT_EQ(start.Locations[0].Rate.ToString(), "22.795");
    EXPECT_EQ(start.Locations[6].Rate.ToString(), "45.590");  // the digits the server wrote
    EXPECT_TRUE(table->IsPlay);

    // A refused gate: the fixed text.
    table->Spin(1, 2);
    ASSERT_TRUE(RunUntilReal([&] { return Toast() == "Spin too fast!"; }, 10, frame));

    // A won gate: the prize of the step.
    table->Spin(1, 1);
    ASSERT_TRUE(RunUntilReal([&] { return table->DataStepInGame()->SpinData->Step == 2; }, 10, frame));
    EXPECT_EQ(table->DataStepInGame()->SpinData->Number, 48);
    EXPECT_EQ(table->DataStepInGame()->SpinData->PrizeValue, 227'950);
    EXPECT_EQ(table->DataStepInGame()->Locations[1].Rate.ToString(), "0.970");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 2'490'000);
}

}  // namespace
}  // namespace PredictTest
