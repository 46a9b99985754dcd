// The `portal` program on the Fish B shop road, as
// `scripts/run.sh sandbox/scenarios/demo/fish-b-shop.txt` runs it: the grouped amount with a quick
// value, a wrong captcha refused with nothing sent, the right one passing and the exchange of the
// validated amount confirmed, the sound switch and the profile.
#include <gtest/gtest.h>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

TEST(FishBShopRoad, CaptchaExchangeSettingsAndProfile) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-shop.txt", 150));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 5u) << road.run.out;
    using Expect = Platform::Testing::DumpExpect;
    const Expect expectations[] = {
        // 1.234 typed and 5.000 added; the captcha has arrived (no loading popup).
        {0, "[InputField text=\"6.234\"]", true},
        {0, "[Vantora.ShopPopup state 1 amount 6234]", true},
        {0, "LoadingPopup [", false},
        // The wrong captcha: the service's message, the field kept, the captcha field emptied.
        {1, "[Vantora.CommandPopup command 3 priority 0]", true},
        {1, "[InputField text=\"6.234\"]", true},
        {1, "[InputField text=\"\" placeholder=\"Captcha\"]", true},
        // The right one: the server's confirmation and both balances; the field cleared.
        {2, "TextContent [Text \"Done! Your balance has been updated.\"]", true},
        {2, "TextGem [Text \"126.000\"]", true},
        {2, "[Vantora.ShopPopup state 1 amount 0]", true},
        // Sound off, music on.
        {3, "[SettingPopup sound off music on]", true},
        // The profile.
        {4, "TextGem [Text \"126.000\"]", true},
        {4, "TextUserName [Text \"Tester Fishwright\"]", true},
    };
    Platform::Testing::CheckDumps(dumps, expectations);
    // One exchange, request 13 with the validated 6.234 as a 64-bit number.
    std::vector<int64_t> exchanged;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code || (*code != 13 && *code != 14)) continue;
        EXPECT_EQ(*code, 13);
        const int64_t* amount = r.request.parameters.Get<int64_t>(1);
        exchanged.push_back(amount ? *amount : -1);
    }
    EXPECT_EQ(exchanged, std::vector<int64_t>{6234});
    // Two checks, each followed by a new captcha.
    int fetches = 0, checks = 0;
    std::string bodies;
    for (const auto& r : road.server.Requests()) {
        fetches += r.path == "/torlune/api/captcha/Get";
        checks += r.path == "/torlune/api/captcha/Validate";
        if (r.path == "/torlune/api/captcha/Validate") bodies += r.body + "\n";
    }
    EXPECT_EQ(checks, 2) << bodies;
    EXPECT_EQ(fetches, 3);
}

#endif

}  // namespace
