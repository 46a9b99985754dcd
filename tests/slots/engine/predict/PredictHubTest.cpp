// The Predict hub over an in-memory peer: the join on connecting, every request as its wire text
// and log line, refused replies, and where each push goes (bad ones dropped).

#include <gtest/gtest.h>

#include "PredictFixture.h"
#include "core/TextNumberHelper.h"
#include "core/Utils.h"
#include "platform/engine/core/Log.h"

namespace PredictTest {
namespace {

using Platform::SignalR::Json;

class PredictHubTest : public PredictFixture {
protected:
    void SetUp() override {
        PredictFixture::SetUp();
        Utils::SetDevelopmentBuild(true);
        gm->CurrencyId = 3;
        peer->results["PlayNow"] = Json{{"c", 0}};
        peer->results["Spin"] = Json{{"c", 0}};
        BuildTable();
    }
    void TearDown() override {
        Utils::SetDevelopmentBuild(false);
        PredictFixture::TearDown();
    }
    void Connect() {
        Step();
        table->RoomID = 0;  // no room chosen yet when the connection comes up
        ASSERT_TRUE(RunUntil([&] { return table->Hub->IsInit; }, 2));
        Step();
        Step();
    }
    void Push(const std::string& target, Json arguments) {
        peer->LastSocket().Push(target, std::move(arguments));
        Step();
        Step();
    }
    static std::string Request(int room, int currency, int location, int betType) {
        return R"({"AccountID":0,"RoomID":)" + std::to_string(room) + R"(,"CurrencyID":)" + std::to_string(currency) +
               R"(,"MerchantID":0,"AutoSpin":false,"TotalAutoSpin":0,"ItemID":0,"BetValue":0,"TotalLine":0,"LocationID":)" +
               std::to_string(location) + R"(,"BetType":)" + std::to_string(betType) + "}";
    }
};

TEST_F(PredictHubTest, JoinsRoomOneOnConnectingAndSendsEachRequestInTheCurrentCurrency) {
    Platform::LogCapture log;
    Connect();
    EXPECT_EQ(table->RoomID, 1);
    EXPECT_EQ(peer->Calls(), (std::vector<std::string>{"PlayNow(" + Request(1, 3, 0, 0) + ")"}));
    EXPECT_TRUE(log.Contains("PlayNow: " + Request(1, 3, 0, 0)));
    EXPECT_NE(peer->LastSocket().url.find("/predict/gamehub"), std::string::npos);

    peer->ClearMessages();
    table->RoomID = 2;
    table->Spin(1, 6);
    table->Hub->Spin(5, 1, 0, 4);  // the currency passed is not the one sent
    Step();
    Step();
    EXPECT_EQ(peer->Calls(), (std::vector<std::string>{"Spin(" + Request(2, 3, 6, 1) + ")", "Spin(" + Request(5, 3, 0, 4) + ")"}));
    EXPECT_TRUE(log.Contains("Spin: " + Request(2, 3, 6, 1)));
    EXPECT_EQ(table->BetType, 1);
    EXPECT_EQ(Toast(), "");  // code 0 shows nothing
}

TEST_F(PredictHubTest, ARefusedReplyShowsTheFixedTextAndAnUnsentSpinIsRefusedAtOnce) {
    Connect();
    peer->results["Spin"] = Json{{"c", -40004}};
    table->Spin(1, 1);
    ASSERT_TRUE(RunUntil([&] { return Toast() == "Spin too fast!"; }, 1));
    for (auto [code, text] : std::initializer_list<std::pair<int64_t, const char*>>{
             {-40005, "Your account is playing in other device!"}, {-40003, "Item is opened!"}, {-40002, "Bonus is stoped!"},
             {-40001, "Room is unavailable"}, {-40000, "Player's not exist!"}, {-1, "Error"}, {-40006, "Error"}})
        EXPECT_EQ(DiroManager::MapMessageErrorCode(code), text) << code;

    // With the hub down nothing is sent: "Hub error" in the log, the table told at once.
    Platform::LogCapture log;
    table->Hub->Reset();
    peer->ClearMessages();
    EXPECT_FALSE(table->Hub->Spin(1, 1, 1, 1));
    table->Spin(1, 1);
    Step();
    EXPECT_TRUE(peer->Calls().empty());
    EXPECT_TRUE(log.Contains("Hub error: Spin"));
    EXPECT_EQ(Toast(), "Error");
}

TEST_F(PredictHubTest, PushesReachTheTableAndBadOnesAreDropped) {
    Connect();
    // "JoinGame" without a running turn: the room, the start button.
    Push("JoinGame", Json::array({Json::parse(R"({"RoomID":3,"Account":{"GoldBalance":2500000}})")}));
    EXPECT_EQ(table->RoomID, 3);
    EXPECT_FALSE(table->IsPlay);

    // "UpdateJackPot": a negative value changes nothing.
    Push("UpdateJackPot", Json::array({5'000'000}));
    RunFor(2);
    EXPECT_EQ(table->txtJackPot->GetValue(), 5'000'000);
    Push("UpdateJackPot", Json::array({-1}));
    RunFor(2);
    EXPECT_EQ(table->txtJackPot->GetValue(), 5'000'000);

    // "MessageError": 0 or more shows nothing; a negative code its text for 3 s.
    Push("MessageError", Json::array({0}));
    Push("MessageError", Json::array({40004}));
    EXPECT_EQ(Toast(), "");
    Push("MessageError", Json::array({-40004}));
    EXPECT_EQ(Toast(), "Spin too fast!");
    RunFor(3.5);
    EXPECT_EQ(Toast(), "");

    // A record that does not read is logged and dropped; the hub stays up.
    Platform::LogCapture log;
    Push("JoinGame", Json::array({Json::parse(R"({"RoomID":"two"})")}));
    Push("ResultSpin", Json::array({"nonsense"}));
    EXPECT_EQ(table->RoomID, 3);
    EXPECT_TRUE(log.Contains("JoinGame"));
    EXPECT_TRUE(table->Hub->IsInit);
}

}  // namespace
}  // namespace PredictTest
