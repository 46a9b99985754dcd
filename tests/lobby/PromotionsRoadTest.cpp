// The `portal` program runs the promotions road against the HTTP sandbox: the header's event
// button counting down to the support event with its animation, the VIP badge, the advert banner
// with the adverts the server has, and the get-app panel's codes, zoom and links.

#include <gtest/gtest.h>

#include <string>

#include "support/DemoSandbox.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(PromotionsRoad, TheEventButtonBadgeBannerAndGetAppPanel) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
    Platform::Testing::DemoSandbox demo;
    std::string error;
    ASSERT_TRUE(demo.Start({{"chat.json", "/chatHub"}}, &error)) << error;
    auto run = demo.Run(PORTAL_PROGRAM, "promotions", "promotions.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = Platform::Testing::ScreenDumps(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;

    // The support event 600 s away: its animation (four frames) under the countdown.
    const std::string& lobby = dumps[0];
    EXPECT_TRUE(Has(lobby, "[ButtonEventShow support animation, 4 frames, counting down]")) << lobby;
    EXPECT_TRUE(Has(lobby, "BtnEvent [RawImage picture=48x48")) << lobby;
    EXPECT_TRUE(Has(lobby, "TxtCountDown [Text \"09:5")) << lobby;
    EXPECT_TRUE(Has(lobby, "TxtVipPoint [Text \"VP: 120/499\"]")) << lobby;
    EXPECT_TRUE(Has(lobby, "TxtLevelName [Text \"Silver\"]")) << lobby;
    EXPECT_TRUE(Has(lobby, "[AdGameManager 2/3 pictures, showing ad_")) << lobby;

    // Five codes of 256 x 256; the empty link keeps the layout's 64 x 64 picture.
    const std::string& panel = dumps[1];
    EXPECT_EQ(Count(panel, "RawQrCode [RawImage picture=256x256"), 5) << panel;
    EXPECT_EQ(Count(panel, "RawQrCode [RawImage picture=64x64"), 1) << panel;
    EXPECT_FALSE(Has(panel, "PanelQRCode [")) << panel;  // hidden objects are not dumped
    EXPECT_TRUE(Has(dumps[2], "QRCodeZoom [RawImage picture=256x256")) << dumps[2];

    // One address opened: the empty link's button did nothing.
    EXPECT_EQ(Count(run.out, "\nopen "), 1) << run.out;
    EXPECT_TRUE(Has(run.out, "\nopen https://apps.portal.example/sev/android\n")) << run.out;

    // The animations came with plain GETs: no token and no session cookie to the image host.
    int images = 0, polls = 0;
    for (const auto& r : demo.http.Requests()) {
        if (Has(r.path, "/images/event/")) {
            ++images;
            EXPECT_FALSE(r.HasHeader("Authorization")) << r.path;
            EXPECT_FALSE(r.HasHeader("Cookie")) << r.path;
            EXPECT_FALSE(r.HasHeader("Client-Token")) << r.path;
        }
        polls += Has(r.path, "/api/event/EventBomb");
    }
    EXPECT_EQ(images, 3);
    EXPECT_EQ(polls, 1);
}

}  // namespace
