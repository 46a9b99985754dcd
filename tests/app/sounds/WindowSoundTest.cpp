// The window's sound device: the program in a window of a virtual display with SDL's dummy audio
// driver plays the Lucky Wild road; it opens the device at the device's rate, mixes the window's
// sounds from its bundle (none is missing or fails to decode) and ends the road normally. Each slot
// theme, opened from the lobby, on SDL's disk driver (what is mixed written to a file): its clips are
// found and heard (the music and the spin), and the spin after its sound switch is off is silence.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "support/DemoRoadFixture.h"
#include "support/VirtualDisplay.h"

namespace {

class WindowSound : public Platform::Testing::DemoRoadFixture {
protected:
    WindowSound() : DemoRoadFixture("window-sound") {}
};

// The window on a virtual display; false (the test skipped) when the machine has none.
bool InWindow(Platform::Testing::VirtualDisplay& display) {
    if (!display.Ready()) return false;
    ::setenv("DISPLAY", display.Name().c_str(), 1);
    // The display's libraries keep memory until the process ends: the leak check is for the
    // headless runs.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    return true;
}

TEST_F(WindowSound, TheWindowPlaysThroughTheDummyDeviceWithEveryClipFound) {
    Platform::Testing::VirtualDisplay display;
    if (!InWindow(display)) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto run = Platform::Testing::RunPortalRoad(PORTAL_PROGRAM, "window-sound", demo.Markers(),
                                                      scenarios / "demo/luckywild.txt", 150, {"--window", "--size", "1280x720"});
    const std::string log = run.out + run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(log.find("sound: playing through sdl:dummy at "), std::string::npos) << run.err;
    EXPECT_EQ(log.find("runs silent"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("plays silent"), std::string::npos) << "a clip without its sound:\n" << run.err;
}

// A theme's road (tests/app/sounds/roads), the prefix of its clips and its music.
struct Theme {
    const char* road;
    const char* prefix;
    const char* music;
};
void PrintTo(const Theme& theme, std::ostream* os) { *os << theme.road; }

class ThemeSound : public Platform::Testing::DemoRoadFixture, public ::testing::WithParamInterface<Theme> {
protected:
    ThemeSound()
        : DemoRoadFixture(std::string("theme-sound-") + GetParam().road,
                          {{"chat.json", "/chatHub"}, {"dizuzad.json", "/oracle/gamehub"}, {"dancing.json", "/dancing/gamehub"},
                           {"kingdom.json", "/kingdom/gamehub"}, {"ocean.json", "/ocean/gamehub"}}) {}

    // The loudness (root mean square) of each tenth of a second of the disk driver's file: 32-bit
    // float frames of two channels at `rate`.
    static std::vector<double> Loudness(const std::filesystem::path& file, int rate) {
        std::ifstream in(file, std::ios::binary);
        std::vector<float> samples;
        for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
        const size_t step = static_cast<size_t>(rate / 10) * 2;
        std::vector<double> tenths;
        for (size_t at = 0; at + step <= samples.size(); at += step) {
            double sum = 0;
            for (size_t i = at; i < at + step; ++i) sum += double(samples[i]) * samples[i];
            tenths.push_back(std::sqrt(sum / double(step)));
        }
        return tenths;
    }
};

TEST_P(ThemeSound, TheThemesClipsAreFoundAndHeardAndTheSpinAfterItsSoundSwitchIsOffIsSilent) {
    Platform::Testing::VirtualDisplay display;
    if (!InWindow(display)) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
    const auto file = std::filesystem::temp_directory_path() /
                      ("theme-sound-" + std::string(GetParam().road) + "-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const auto run = Platform::Testing::RunPortalRoad(
        PORTAL_PROGRAM, std::string("theme-sound-") + GetParam().road, demo.Markers(),
        std::filesystem::path(PORTAL_SOURCE_DIR) / "tests/app/sounds/roads" / (std::string(GetParam().road) + ".txt"), 150,
        {"--window", "--size", "1280x720"});
    ::unsetenv("SDL_DISKAUDIOFILE");
    const std::string log = run.out + run.err;
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string opened = "sound: playing through sdl:disk at ";
    const size_t at = log.find(opened);
    ASSERT_NE(at, std::string::npos) << run.err;
    // Every clip of the theme found; the music may begin before the theme's bundle is loaded (its
    // one line), and starts again with its sound once it is.
    const std::string missing = std::string("no sound for clip '") + GetParam().prefix;
    for (size_t line = log.find(missing); line != std::string::npos; line = log.find(missing, line + 1))
        EXPECT_EQ(log.compare(line + missing.size(), std::string(GetParam().music).size() + 1, GetParam().music + std::string("'")), 0)
            << "a clip of the theme unheard: " << log.substr(line, log.find('\n', line) - line);

    const std::vector<double> tenths = Loudness(file, std::atoi(log.c_str() + at + opened.size()));
    std::filesystem::remove(file);
    // The road ends 4 s after the silent spin (the switch off 1 s or more before it).
    ASSERT_GT(tenths.size(), 60u) << "the road ran " << tenths.size() / 10.0 << " s";
    const double loudest = *std::max_element(tenths.begin(), tenths.end() - 45);
    const double lastLoudest = *std::max_element(tenths.end() - 40, tenths.end());
    EXPECT_GT(loudest, 0.01) << "nothing heard while the sound is on";
    EXPECT_LT(lastLoudest, 1e-4) << "heard with the sound switch off";
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeSound,
                         ::testing::Values(Theme{"dizuzad", "dz_", "BackgroundMusic"}, Theme{"dancing", "dc_", "BackgroundMusic"},
                                           Theme{"kingdom", "gk_", "Sound_Music_Bg"}, Theme{"ocean", "oc_", "Sound_Music_Bg"}),
                         [](const auto& info) { return std::string(info.param.road); });

}  // namespace
