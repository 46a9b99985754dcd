// The lucky wheels road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/wheels.txt): the wheel from the launcher with its hint and turns, a spin
// to the drawn slots and its prize toast, its history, turns accepted from the inbox with a captcha
// (one refused answer first), and the VIP wheel's spin with its popup, its history and ranking.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

bool Has(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }

class WheelsRoad : public Platform::Testing::DemoRoadFixture {
protected:
    WheelsRoad() : DemoRoadFixture("wheels") {}
};

TEST_F(WheelsRoad, SpinAcceptTurnsAndTheVipWheelThroughTheRealProgram) {
    auto dumps = Run("wheels.txt", 120);
    ASSERT_EQ(dumps.size(), 8u) << output;
    // Opened: the first-open hint and 2 turns.
    EXPECT_TRUE(Has(dumps[0], "[VQMMManager turns 2, coin 0.0, free 0.0, prize 0.0]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "Tap Spin to turn the wheel.")) << dumps[0];
    // Coin 8, free 12 and prize 2: 340, 345 and 70 degrees; the toast names the coin prize alone.
    EXPECT_TRUE(Has(dumps[1], "coin 340.0, free 345.0, prize 70.0]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "You have won\\n\\n </size>200.000 Xu")) << dumps[1];
    // The history: the sandbox's three spins, the newest first; the spinner gone with the answer.
    EXPECT_TRUE(Has(dumps[2], "[VQMMHistoryManager 3 rows]")) << dumps[2];
    for (size_t list : {2, 6, 7}) EXPECT_FALSE(Has(dumps[list], "spinning]")) << dumps[list];
    EXPECT_TRUE(Has(dumps[2], "Row0 [Text \"8803\"]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "Row1 [Text \"<color=yellow>3 free spins</color>\"]")) << dumps[2];
    // The inbox: the refused answer's error line and a new captcha for message 7004.
    EXPECT_TRUE(Has(dumps[3], "[GetTurnVQMM message 7004, captcha shown]")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "The captcha is wrong or has expired.")) << dumps[3];
    // Accepted: the wheel is open again.
    EXPECT_TRUE(Has(dumps[4], "[VQMMManager turns 2")) << dumps[4];
    size_t captchas = 0, accepts = 0;
    for (const auto& r : server.Requests()) {
        captchas += r.path == "/api/profile/CheckInBoxStatus";
        if (r.path == "/api/profile/ConfirmInBox") {
            ++accepts;
            EXPECT_TRUE(Has(r.body, "\"Id\":7004")) << r.body;
            EXPECT_TRUE(Has(r.body, "\"Verify\":\"inbox-captcha-1\"")) << r.body;
        }
    }
    EXPECT_EQ(captchas, 2u);
    EXPECT_EQ(accepts, 2u);
    // The VIP wheel: prize slot 6 at 22.5 degrees, multiplier slot 2 (x3), the server's total.
    EXPECT_TRUE(Has(dumps[5], "[VipVqmmManager circle 22.5")) << dumps[5];
    EXPECT_TRUE(Has(dumps[5], "2.000.000 X 3 = 6.000.000 ZUL")) << dumps[5];
    // Its history and ranking, each drawn from its own answer and paged here.
    EXPECT_TRUE(Has(dumps[6], "TxtSessionId [Text \"5100\"]")) << dumps[6];
    EXPECT_TRUE(Has(dumps[7], "TxtNickname [Text \"Dragon\"]")) << dumps[7];
    EXPECT_TRUE(Has(dumps[7], ", page 1 of 2]")) << dumps[7];
}

}  // namespace
