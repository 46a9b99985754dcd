// The window's sound device: the program in a window of a virtual display with SDL's dummy audio
// driver plays the Lucky Wild road; it opens the device at the device's rate, mixes the window's
// sounds from its bundle (none is missing or fails to decode) and ends the road normally.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/DemoRoadFixture.h"
#include "support/VirtualDisplay.h"

namespace {

class WindowSound : public Platform::Testing::DemoRoadFixture {
protected:
    WindowSound() : DemoRoadFixture("window-sound") {}
};

TEST_F(WindowSound, TheWindowPlaysThroughTheDummyDeviceWithEveryClipFound) {
    Platform::Testing::VirtualDisplay display;
    if (!display.Ready()) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
    ::setenv("DISPLAY", display.Name().c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The display's libraries keep memory until the process ends: the leak check is for the
    // headless runs.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    const auto run = Platform::Testing::RunPortalRoad(PORTAL_PROGRAM, "window-sound", demo.Markers(),
                                                      scenarios / "demo/luckywild.txt", 150, {"--window", "--size", "1280x720"});
    const std::string log = run.out + run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(log.find("sound: playing through sdl:dummy at "), std::string::npos) << run.err;
    EXPECT_EQ(log.find("runs silent"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("plays silent"), std::string::npos) << "a clip without its sound:\n" << run.err;
}

}  // namespace
