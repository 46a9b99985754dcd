// The `portal` program plays the password road against the sandbox (the demo players and the
// password scenario's routes): signed out, a reset by a texted code; signed in, a refused and an
// accepted password change; then two pages of the transaction history and a card purchase's
// bought cards.

#include "account/DemoRoad.h"

using DemoRoad::Has;
using DemoRoad::Road;

TEST(PasswordRoad, ResetChangeAndHistory) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
    const Road road = DemoRoad::RunRoad("password");
    ASSERT_EQ(road.run.status, 0) << road.run.err << road.run.out;
    ASSERT_EQ(road.dumps.size(), 7u) << road.run.out;

    // The code texted for the reset (service 11), then the success page.
    EXPECT_TRUE(Has(road.dumps[0], "[ChooseWayChangePassword way=SMS]")) << road.dumps[0];
    EXPECT_TRUE(Has(road.dumps[0], "Notify [Text \"The code has been sent to your mobile.\"]"));
    EXPECT_TRUE(Has(road.dumps[1], "[PanelQuenMatKhau success page]")) << road.dumps[1];
    EXPECT_FALSE(Has(road.dumps[1], "PanelResetPasswordSms"));
    bool texted = false;
    for (const auto& r : road.requests)
        if (r.path == "/api/Account/SendSMS") texted = Has(r.body, "\"ServiceID\":11") && Has(r.body, "guarded");
    EXPECT_TRUE(texted);

    // The change: refused by the form, then taken.
    EXPECT_TRUE(Has(road.dumps[2], "Notify [Text \"The old password must be 6 to 18 characters long.\" color=#FF0000FF]"))
        << road.dumps[2];
    EXPECT_TRUE(Has(road.dumps[3], "[ChangePassWord changed]")) << road.dumps[3];
    EXPECT_TRUE(Has(road.dumps[3], "Your password has been changed."));

    // The history: page 1 of 2 with the transfer and the card purchase in cyan, then page 2.
    const std::string& first = road.dumps[4];
    EXPECT_TRUE(Has(first, "[History money=2 kind=0 records=11 page 1/2]")) << first;
    EXPECT_TRUE(Has(first, "Amount [Text \"-300.000\"]"));
    EXPECT_TRUE(Has(first, "Description [Text \"Chuyển cho người chơi Min...\" color=#00FFFFFF]"));
    EXPECT_TRUE(Has(first, "Date [Text \"21:14 09/03/2024\"]"));
    EXPECT_TRUE(Has(first, "Balance [Text \"2.750.000\"]"));
    EXPECT_TRUE(Has(first, "Row9"));
    const std::string& second = road.dumps[5];
    EXPECT_TRUE(Has(second, "[History money=2 kind=0 records=11 page 2/2]")) << second;
    EXPECT_TRUE(Has(second, "TransID [Text \"52001\"]"));
    EXPECT_FALSE(Has(second, "Row1 "));
    // The order's cards in the payment screens' card display, in history mode.
    EXPECT_TRUE(Has(road.dumps[6], "[ShowCardInfo history cards=1]")) << road.dumps[6];
    EXPECT_TRUE(Has(road.dumps[6], "TxtValueCard [Text \"100.000\"]"));
    EXPECT_TRUE(Has(road.dumps[6], "TxtCardCode [Text \"7163 2210 9981\"]"));
    EXPECT_FALSE(Has(road.dumps[6], "ShowCardInfoStandIn"));

    // No password reaches the output or the log.
    for (const char* secret : {"fresh-secret", "new-secret"}) {
        EXPECT_FALSE(Has(road.run.out, secret)) << secret;
        EXPECT_FALSE(Has(road.run.err, secret)) << secret;
    }
}
