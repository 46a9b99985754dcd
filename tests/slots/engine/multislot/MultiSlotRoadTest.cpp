// The `portal` program plays the multi-slot road of the demo against the sandbox: the lobby tile
// downloads the theme canvases (one refused once, then fetched on the retry), the screen opens
// with its four tiles, Dizuzad wins a spin, and hidden behind Dancing it auto-spins in the
// background until a prize above 8000 times the bet stops it.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

class MultiSlotRoad : public Platform::Testing::DemoRoadFixture {
protected:
    MultiSlotRoad()
        : DemoRoadFixture("multislot", {{"chat.json", "/chatHub"},
                                        {"multislot-dizuzad.json", "/oracle/gamehub"},
                                        {"dancing.json", "/dancing/gamehub"},
                                        {"kingdom.json", "/kingdom/gamehub"},
                                        {"ocean.json", "/ocean/gamehub"}}) {}
    static bool Has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }
};

TEST_F(MultiSlotRoad, DownloadsOpensPlaysAndAutoSpinsAHiddenTheme) {
    const std::vector<std::string> dumps = Run("multislot.txt", 90);
    ASSERT_EQ(dumps.size(), 5u) << output;
    // The Ocean canvas was refused once: the pass ends there and the tile asks for another tap
    // (Ocean and Dancing, the one after it, still missing).
    EXPECT_TRUE(Has(dumps[0], "multi-slot tile not downloaded (2 missing)")) << dumps[0];
    // The screen with its four tiles, none played yet.
    for (const char* tile : {"BtnKmx", "BtnDizuzad", "BtnOcean", "BtnDancing"}) EXPECT_TRUE(Has(dumps[1], tile)) << tile;
    EXPECT_TRUE(Has(dumps[1], "tile NotPlay")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "DizuzadCanvas")) << dumps[1];
    // Dizuzad shown, joined through its hub and paid its win.
    EXPECT_TRUE(Has(dumps[2], "prize 12.000")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "tile Showing")) << dumps[2];
    // Hidden behind Dancing, its tile counts up the first background prize.
    EXPECT_TRUE(Has(dumps[3], "tile MinimizeAuto bet=\"100\"")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "prize=\"+500\"")) << dumps[3];
    // The prize above 8000 times the bet stopped it, with the big-win effect.
    EXPECT_TRUE(Has(dumps[4], "tile Minimize bet=\"100\"")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "status=stop")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "effect=bigwin")) << dumps[4];
}

}  // namespace
