#pragma once
// The fixture of a window test: a virtual display, the demo's servers with the hubs the test
// plays against, and a scratch folder holding the deployment that points at them. A machine
// without Xvfb and xdotool skips the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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

}  // namespace Platform::Testing
