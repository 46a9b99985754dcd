#pragma once
// The fixture of a window test: a virtual display, the demo's servers with the hubs the test
// plays against, and a scratch folder holding the deployment that points at them. A machine
// without Xvfb and xdotool skips the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/DemoSandbox.h"
#include "support/VirtualDisplay.h"
#include "support/WindowDriving.h"

namespace Platform::Testing {

class WindowTest : public ::testing::Test {
protected:
    // Call from SetUp: `tag` names the scratch folder; the deployment is folder/deployment.json.
    void StartDemo(const std::string& tag, const std::vector<DemoSandbox::Hub>& hubList) {
        if (!display.Ready()) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
        folder = std::filesystem::temp_directory_path() / ("portal-" + tag + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::string error;
        ASSERT_TRUE(demo.Start(hubList, &error)) << error;
        demo.WriteDeployment(folder / "deployment.json");
    }
    void TearDown() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    // The centre of an object that `run` shows, clicked; false when `where` does not find it.
    bool Click(DrivenPortal& run, const std::string& path) { return ClickCentre(run, display.Name(), path); }
    bool ScrollIntoView(DrivenPortal& run, const std::string& tile) { return Testing::ScrollIntoView(run, display.Name(), tile); }

    VirtualDisplay display;
    DemoSandbox demo;
    std::filesystem::path folder;
};

// Two programs side by side, each on a fresh device with a sandbox of its own (a sandbox's
// answers may change from one request to the next): one in the window on the virtual display,
// played by the X server's mouse and keys, one headless, played by taps. Start returns false
// (the test skipped or failed) when they cannot run.
struct SideBySide {
    bool Start(const std::string& tag, const std::vector<DemoSandbox::Hub>& hubList) {
        if (!display.Ready()) {
            [] { GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)"; }();
            return false;
        }
        folder = std::filesystem::temp_directory_path() / ("portal-" + tag + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::string error;
        if (!DemoSandbox::StartPair(demos, hubList, folder, &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        tapped = std::make_unique<DrivenPortal>(folder / "tapped", folder / "deployment0.json", std::vector<std::string>{});
        clicked = std::make_unique<DrivenPortal>(folder / "clicked", folder / "deployment1.json",
                                                 std::vector<std::string>{"--window", "--size", "1280x720"}, display.Name());
        if (tapped->Running() && clicked->Running()) return true;
        ADD_FAILURE() << tapped->Errors() << clicked->Errors();
        return false;
    }

    VirtualDisplay display;
    std::filesystem::path folder;
    DemoSandbox demos[2];
    std::unique_ptr<DrivenPortal> tapped, clicked;
};

}  // namespace Platform::Testing
