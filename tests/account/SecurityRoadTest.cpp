// The `portal` program plays the security road against the sandbox (the security scenario's
// players and routes): the player with a confirmed mobile and e-mail opens the security tab,
// proves the mobile (service 22) with a refused and an accepted code, and binds the Tavlo app;
// the account refresh closes the dialog. A protected player goes through the further tabs.

#include <nlohmann/json.hpp>

#include "account/DemoRoad.h"

using DemoRoad::Has;
using DemoRoad::Road;

TEST(SecurityRoad, ProveTheMobileThenBindTheTavloApp) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
    const Road road = DemoRoad::RunRoad("security");
    ASSERT_EQ(road.run.status, 0) << road.run.err << road.run.out;
    ASSERT_EQ(road.dumps.size(), 5u) << road.run.out;

    // The rows of the account and all five tabs.
    const std::string& info = road.dumps[0];
    EXPECT_TRUE(Has(info, "[PanelBaoMat information]")) << info;
    EXPECT_TRUE(Has(info, "[HeaderBaoMat tab=information]"));
    for (const char* tab : {"BtnThongTin", "BtnSMSPlus", "BtnBaoMatDangNhap", "BtnKetAnToan", "BtnQuanLiGame"})
        EXPECT_TRUE(Has(info, tab)) << tab;
    EXPECT_TRUE(Has(info, "TxtPhoneNum [Text \"0904000004\"]"));
    EXPECT_TRUE(Has(info, "TxtPhoneStatus [Text \"Confirmed\"]"));
    EXPECT_TRUE(Has(info, "TxtTavloStatus [Text \"Tavlo app not confirmed yet\"]"));
    EXPECT_TRUE(Has(info, "IfPassport"));

    // The mobile dialog proves the bound mobile: its code asks service 22.
    EXPECT_TRUE(Has(road.dumps[1], "[ConfirmPhoneBaoMat proving, callback stored]")) << road.dumps[1];
    EXPECT_TRUE(Has(road.dumps[1], "TxtNotify [Text \"The code has been sent to your mobile.\"]"));
    bool proving = false;
    for (const auto& r : road.requests)
        if (r.path == "/api/profile/SendSMS") proving = Has(r.body, "\"ServiceID\":22");
    EXPECT_TRUE(proving);
    // A wrong code: the server's text; the dialog stays.
    EXPECT_TRUE(Has(road.dumps[2], "TxtNotify [Text \"Wrong code. 1 of 5 attempts used.\"]")) << road.dumps[2];
    EXPECT_TRUE(Has(road.dumps[2], "[PanelBaoMat mobile dialog]"));
    // The right one opens the authenticator dialog to bind the app.
    EXPECT_TRUE(Has(road.dumps[3], "[PanelBaoMat Tavlo dialog]")) << road.dumps[3];
    EXPECT_TRUE(Has(road.dumps[3], "[ConfirmTavlo binding]"));
    // Bound: the refresh closed the dialog and shows the app confirmed.
    EXPECT_TRUE(Has(road.dumps[4], "[PanelBaoMat information]")) << road.dumps[4];
    EXPECT_TRUE(Has(road.dumps[4], "TxtTavloStatus [Text \"Confirmed\"]"));
    EXPECT_FALSE(Has(road.dumps[4], "PanelConfirmTavlo"));
}

// The further tabs of a protected player: the confirmed contacts, SMS Plus submitted with its
// minimum unedited, the safe locking 100 Zul (the header's balance follows) and releasing 50 with
// a code in two steps, and a game blocked.
TEST(SecurityRoad, TheFurtherTabsOfAProtectedPlayer) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
    const Road road = DemoRoad::RunRoad("securitytabs");
    ASSERT_EQ(road.run.status, 0) << road.run.err << road.run.out;
    ASSERT_EQ(road.dumps.size(), 5u) << road.run.out;

    const std::string& contacts = road.dumps[0];
    EXPECT_TRUE(Has(contacts, "[HeaderBaoMat tab=mobile and Tavlo]")) << contacts;
    EXPECT_TRUE(Has(contacts, "TxtPhoneNum [Text \"0907000007\"]"));
    EXPECT_TRUE(Has(contacts, "TxtTavlo [Text \"secure7-app\"]"));

    EXPECT_TRUE(Has(road.dumps[1], "[BaoMatDangNhap view=registered]")) << road.dumps[1];
    EXPECT_TRUE(Has(road.dumps[1], "Notify [Text \"Your change has been saved.\" color=#2ECC71FF]"));
    nlohmann::json minimum;
    for (const auto& r : road.requests)
        if (r.path == "/api/profile/SMSChangeMinAmount") minimum = nlohmann::json::parse(r.body, nullptr, false);
    EXPECT_EQ(minimum["MinAmount"], 1000000) << minimum.dump();

    const std::string& locked = road.dumps[2];
    EXPECT_TRUE(Has(locked, "TxtValueMox [Text \"699.900\"]")) << locked;
    EXPECT_TRUE(Has(locked, "TxtValueMoxSeal [Text \"100\"]"));
    EXPECT_TRUE(Has(locked, "Notify [Text \"The amount has been locked in the safe.\" color=#2ECC71FF]"));
    // The header redrew from the account.
    EXPECT_TRUE(Has(locked, "TxtNumberSao [Text \"699.900\"]"));

    const std::string& released = road.dumps[3];
    EXPECT_TRUE(Has(released, "TxtValueMoxSeal [Text \"50\"]")) << released;
    EXPECT_TRUE(Has(released, "Notify [Text \"The amount has been released from the safe.\" color=#2ECC71FF]"));
    bool confirmed = false;
    for (const auto& r : road.requests)
        if (r.path == "/api/payment/UnReserveBalanceConfirm") confirmed = Has(r.body, "\"OTP\":\"171717\"");
    EXPECT_TRUE(confirmed);

    EXPECT_TRUE(Has(road.dumps[4], "Notify [Text \"Your change has been saved.\" color=#2ECC71FF]")) << road.dumps[4];
    EXPECT_TRUE(Has(road.dumps[4], "Line2 [BlockGameLine game=7 blocked]"));
    nlohmann::json blocked;
    for (const auto& r : road.requests)
        if (r.path == "/api/profile/BlockGames") blocked = nlohmann::json::parse(r.body, nullptr, false);
    EXPECT_EQ(blocked["GameIDs"], "7") << blocked.dump();
}
