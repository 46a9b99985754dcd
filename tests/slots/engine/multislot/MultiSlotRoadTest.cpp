// The `portal` program plays the multi-slot roads of the demo against the sandbox: the lobby tile
// downloads the theme canvases (one refused once, then fetched on the retry), the screen opens
// with its four tiles, Dizuzad's own screen wins a spin, and hidden behind Dancing it auto-spins in
// the background until a prize above 8000 times the bet stops it; and Dizuzad hidden while its own
// auto spin runs goes on from its tile until the jackpot line, then shown again replays the kept
// record.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

// The chat hub and the four slot hubs, Dizuzad's playing `dizuzad`.
std::vector<Platform::Testing::DemoSandbox::Hub> SlotHubs(const std::string& dizuzad) {
    return {{"chat.json", "/chatHub"},
            {dizuzad, "/oracle/gamehub"},
            {"dancing.json", "/dancing/gamehub"},
            {"kingdom.json", "/kingdom/gamehub"},
            {"ocean.json", "/ocean/gamehub"}};
}

bool Has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

class MultiSlotRoad : public Platform::Testing::DemoRoadFixture {
protected:
    MultiSlotRoad() : DemoRoadFixture("multislot", SlotHubs("multislot-dizuzad.json")) {}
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
    // Dizuzad's own screen shown in its canvas, joined through its hub and paid its win.
    EXPECT_TRUE(Has(dumps[2], "Dizuzad [DizuzadManager merchant=999")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "TxtBalance [Text \"2.512.000\"]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "counting to 12000") || Has(dumps[2], "value=12000")) << dumps[2];
    EXPECT_FALSE(Has(dumps[2], "stand-in")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "tile Showing")) << dumps[2];
    // One way back: the screen's own lobby button, not the shown theme's as well.
    for (size_t n : {2u, 4u}) {
        EXPECT_TRUE(Has(dumps[n], "BtnLobby")) << dumps[n];
        EXPECT_FALSE(Has(dumps[n], "BtnSanh")) << dumps[n];
    }
    // Hidden behind Dancing, its tile counts up the first background prize.
    EXPECT_TRUE(Has(dumps[3], "tile MinimizeAuto bet=\"100\"")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "prize=\"+500\"")) << dumps[3];
    // The prize above 8000 times the bet stopped it, with the big-win effect.
    EXPECT_TRUE(Has(dumps[4], "tile Minimize bet=\"100\"")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "status=stop")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "effect=bigwin")) << dumps[4];
}

// Dizuzad's hub plays the demo's own cycle, as under scripts/run.sh.
class MultiSlotAutoRoad : public Platform::Testing::DemoRoadFixture {
protected:
    MultiSlotAutoRoad() : DemoRoadFixture("multislot-auto", SlotHubs("dizuzad.json")) {}
};

TEST_F(MultiSlotAutoRoad, AThemeHiddenWhileItsAutoSpinRunsGoesOnFromItsTileAndReplaysItsRecordWhenShown) {
    const std::vector<std::string> dumps = Run("multislot-auto.txt", 120);
    ASSERT_EQ(dumps.size(), 5u) << output;
    // Dizuzad's own screen in its canvas, joined.
    EXPECT_TRUE(Has(dumps[0], "Dizuzad [DizuzadManager merchant=999")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "DizuzadCanvas(shown)")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "tile Showing")) << dumps[0];
    // Hidden behind Dancing with its auto spin running: its tile takes the series over.
    EXPECT_TRUE(Has(dumps[1], "DancingCanvas(shown)")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "tile MinimizeAuto bet=\"100\"")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "status=start")) << dumps[1];
    // The third background spin's prize of 100 times the bet: the big-win effect on the tile.
    EXPECT_TRUE(Has(dumps[2], "tile MinimizeAuto")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "effect=bigwin")) << dumps[2];
    // The jackpot line stopped it.
    EXPECT_TRUE(Has(dumps[3], "tile Minimize bet=\"100\"")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "status=stop effect=jackpot")) << dumps[3];
    // Shown again: the kept record replayed (the balance of the last background result), ready to spin.
    EXPECT_TRUE(Has(dumps[4], "DizuzadCanvas(shown)")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "tile Showing")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "TxtBalance [Text \"3.017.000\"]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "BtnStartSpin [Image sprite=none] [Button interactable]")) << dumps[4];
}

}  // namespace
