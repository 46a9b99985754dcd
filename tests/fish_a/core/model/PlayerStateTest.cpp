// Fish game A's time texts, server clock and local player record.
#include <gtest/gtest.h>

#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/model/GameData.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/SyncTimeControl.h"
#include "fish_a/core/model/UpdateTimeForServer.h"
#include "core/appcore/GameManager.h"
#include "net/records/AccountModel.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using Vurev::FishTime;

TEST(FishTime, ReadsOnlyTheExactFormAndWritesItBack) {
    EXPECT_EQ(FishTime::Parse("01/01/0001 00:00:00.0000"), 0.0);
    EXPECT_EQ(FishTime::Parse("01/01/2024 00:00:00.0000"), FishTime::FromCivil(2024, 1, 1));
    EXPECT_EQ(FishTime::Parse("29/02/2024 23:59:59.1234"), FishTime::FromCivil(2024, 2, 29, 23, 59, 59) + 123.4);
    for (const char* bad : {"", "1/01/2024 00:00:00.0000", "01/01/2024 00:00:00", "01/01/2024 00:00:00.000",
                            "01-01-2024 00:00:00.0000", "29/02/2023 00:00:00.0000", "31/04/2024 00:00:00.0000",
                            "01/13/2024 00:00:00.0000", "01/01/2024 24:00:00.0000", "01/01/0000 00:00:00.0000",
                            "0a/01/2024 00:00:00.0000", "01/01/2024 00:00:00.00000"})
        EXPECT_FALSE(FishTime::Parse(bad)) << bad;
    EXPECT_EQ(FishTime::Format(0), "01/01/0001 00:00:00.0000");
    for (const char* text : {"01/01/2024 00:00:00.0000", "29/02/2024 23:59:59.1234", "31/12/9999 12:34:56.0001"})
        EXPECT_EQ(FishTime::Format(*FishTime::Parse(text)), text);
}

class SyncTime : public Platform::Testing::EngineTest {
protected:
    Vurev::SyncTimeControl* Clock() {
        auto* go = Platform::GameObject::Create("Sync");
        auto* c = go->AddComponent<Vurev::SyncTimeControl>();
        c->wallClock = [this] { return wall; };
        return c;
    }
    double wall = FishTime::FromCivil(2030, 5, 5);
};

TEST_F(SyncTime, APingSetsTheClockToTheServerTimePlusHalfTheRoundTrip) {
    Vurev::SyncTimeControl* clock = Clock();
    EXPECT_EQ(Vurev::SyncTimeControl::instance, clock);
    EXPECT_FALSE(clock->IsUpdateTime());
    EXPECT_EQ(clock->GetCurrentTimeServer(), wall);  // before any ping: the wall clock
    ASSERT_TRUE(clock->SetReceivePingTime("10.5", "10.7", "01/01/2024 00:00:00.0000"));
    const double midnight = FishTime::FromCivil(2024, 1, 1);
    EXPECT_NEAR(clock->GetCurrentTimeServer(), midnight + 100, 1e-6);
    // It runs on the monotonic clock: a jump of the device's wall clock moves nothing.
    wall += 3600e3;
    RunFor(2.5);
    EXPECT_NEAR(clock->GetCurrentTimeServer(), midnight + 100 + 2500, 1);
    // Texts that do not read leave the clock as it was.
    for (auto [sent, received, server] : {std::tuple{"10.5", "10.7", "2024-01-01 00:00:00"},
                                         std::tuple{"10,5", "10.7", "01/01/2025 00:00:00.0000"},
                                         std::tuple{"10.5", "x", "01/01/2025 00:00:00.0000"}})
        EXPECT_FALSE(clock->SetReceivePingTime(sent, received, server));
    EXPECT_NEAR(clock->GetCurrentTimeServer(), midnight + 100 + 2500, 1);
    // The ping's own texts read back as written.
    double seconds = 0;
    ASSERT_TRUE(Vurev::SyncTimeControl::ReadSecondsText(Vurev::SyncTimeControl::SecondsText(12.25), seconds));
    EXPECT_EQ(seconds, 12.25);
}

TEST_F(SyncTime, ACountDownKeepsItsElapsedTimeWhenAPingMovesTheClock) {
    // The count starts on the device's clock (no ping yet) or on an earlier estimate; the ping
    // that comes 2 s later sets a clock far ahead, a little ahead or behind it.
    struct Row {
        const char* what;
        bool syncedBefore;
        double serverAhead;  // milliseconds the server's clock stands ahead of the device's
    };
    const Row rows[] = {
        {"far ahead, first ping", false, 3600e3}, {"a little ahead, first ping", false, 10e3},
        {"behind, first ping", false, -30e3},     {"on time, first ping", false, 0},
        {"far ahead, a later ping", true, 3600e3}, {"behind, a later ping", true, -30e3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Vurev::SyncTimeControl* clock = Clock();
        if (row.syncedBefore) ASSERT_TRUE(clock->SetReceivePingTime("1.0", "1.0", FishTime::Format(wall)));
        auto* count = Platform::GameObject::Create("Count")->AddComponent<Vurev::UpdateTimeForServer>();
        count->syncTime = clock;
        count->SetStartTime(60);
        EXPECT_EQ(count->Remaining(), 60);
        RunFor(2.2);
        wall += 2200;
        EXPECT_EQ(count->Remaining(), 58);
        const std::string now = Vurev::SyncTimeControl::SecondsText(clock->MonotonicSeconds());
        ASSERT_TRUE(clock->SetReceivePingTime(now, now, FishTime::Format(wall + row.serverAhead)));
        Step();
        EXPECT_EQ(count->Remaining(), 58);
        RunFor(3);
        wall += 3000;
        EXPECT_EQ(count->Remaining(), 55);
        EXPECT_TRUE(count->Counting());
    }
}

struct RecordingBar : Vurev::IFishTopBar {
    std::vector<int64_t> gems, moxes;
    void SetGem(int64_t v) override { gems.push_back(v); }
    void SetMox(int64_t v) override { moxes.push_back(v); }
};

// The login answer's gem balance against the balance pushes: an answer that comes late (after a
// push) or again never brings back the older balance; a login sent later is taken again.
TEST(MainPlayer, ALoginAnswerLateOrTwiceNeverBringsBackAnOlderGemBalance) {
    auto& player = MainPlayerInfo::Instance();
    struct Step {
        char what;  // 'L' login sent, 'A' its answer, 'P' a push
        int64_t gem;
    };
    struct Row {
        const char* what;
        std::vector<Step> steps;
        int64_t shown;
    };
    const Row rows[] = {
        {"in order", {{'L', 0}, {'A', 120000}, {'P', 125000}}, 125000},
        {"the answer late, after the push", {{'L', 0}, {'P', 125000}, {'A', 120000}}, 125000},
        {"the answer twice", {{'L', 0}, {'A', 120000}, {'P', 125000}, {'A', 120000}}, 125000},
        {"the answer alone", {{'L', 0}, {'A', 120000}}, 120000},
        {"a later login's answer", {{'L', 0}, {'A', 120000}, {'P', 125000}, {'L', 0}, {'A', 130000}}, 130000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        player.gem = 0;
        for (const Step& step : row.steps) {
            if (step.what == 'L') player.LoginSent();
            if (step.what == 'A') player.SetGemFromLogin(step.gem);
            if (step.what == 'P') player.SetGemFromPush(step.gem);
        }
        EXPECT_EQ(player.gem, row.shown);
    }
}

TEST(MainPlayer, BalancesDefaultsAndThePortalFill) {
    MainPlayerInfo& player = MainPlayerInfo::Instance();
    RecordingBar bar;
    MainPlayerInfo::topBar = &bar;
    player.SetGemBalance(-5);
    player.SetGemBalance(700);
    player.SetZulBalance(42);
    EXPECT_EQ(bar.gems, (std::vector<int64_t>{0, 700}));
    EXPECT_EQ(bar.moxes, std::vector<int64_t>{42});
    MainPlayerInfo::topBar = nullptr;
    EXPECT_EQ(player.GetActorId(), "-1:1");
    EXPECT_EQ(player.GetActorSittingId(), 2);
    EXPECT_EQ(player.GetActorDirection(), (Vurev::Vector2i{1, 1}));

    // What the portal fills when the game is chosen (registered with the app core).
    MainPlayerInfo::RegisterPortalFill();
    ASSERT_TRUE(GameManager::GameChosenFills.count(EGame::VurEv));
    AccountModel account;
    account.AccountID = 1001;
    account.PortalID = 7;
    account.Username = "tester";
    account.Nickname = "Người chơi";
    account.Avatar = "12";
    account.GoldBalance = 9007199254740993;  // above 2^53: must stay exact
    account.VIPLevel = 3;
    GameManager::GameChosenFills[EGame::VurEv](account);
    EXPECT_EQ(player.username, "tester");
    EXPECT_EQ(player.id, "1001:7");
    EXPECT_EQ(player.nickname, "Người chơi");
    EXPECT_EQ(player.avatarId, 12);
    EXPECT_EQ(player.GetMox(), 9007199254740993);
    EXPECT_EQ(player.levelVip, 3);
    EXPECT_NE(player.jsonStr.find("\"GoldBalance\":9007199254740993"), std::string::npos);
    GameManager::GameChosenFills.clear();
}

TEST(GameData, FeatureSwitchesByNumber) {
    Vurev::FunctionsLock lock;
    lock.IsOpenTreasure = true;
    lock.IsOpenHistory = true;
    lock.IsOpenEventChar = true;
    struct Row {
        int32_t function;
        bool open;
    };
    const Row rows[] = {{0, false}, {1, true}, {2, false}, {20, false}, {21, true}, {23, true}, {24, false}, {-1, false}};
    for (const Row& row : rows)
        EXPECT_EQ(lock.GetFunction(static_cast<Vurev::FUNCTION_NAME>(row.function)), row.open) << row.function;
}

}  // namespace
