#pragma once
// A fixture for the road tests through the real program: the demo's HTTP sandbox and hubs (chat
// and the mini-game hub unless the test names others) on loopback, and the `portal` program run
// with a road script of the demo against them. The test target defines PORTAL_PROGRAM as the
// program's path; without it the tests are skipped.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandRunner.h"
#include "support/DemoSandbox.h"

#ifndef PORTAL_PROGRAM
#define PORTAL_PROGRAM ""
#endif

namespace Platform::Testing {

class DemoRoadFixture : public ::testing::Test {
protected:
    // `tag` names the run's scratch folder, so two roads never share one; `hubList` is what the
    // hub server serves (the chat hub and the mini-game hub unless told otherwise).
    explicit DemoRoadFixture(std::string tag, std::vector<DemoSandbox::Hub> hubList = {{"chat.json", "/chatHub"},
                                                                                     {"taixiu.json", "/miniGameHub"}})
        : tag_(std::move(tag)), hubList_(std::move(hubList)) {}
    // The chat hub and this scenario of the demo folder as the mini-game hub.
    DemoRoadFixture(std::string tag, const std::string& miniGameScenario)
        : DemoRoadFixture(std::move(tag), {{"chat.json", "/chatHub"}, {miniGameScenario, "/miniGameHub"}}) {}

    void SetUp() override {
        if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
        std::string error;
        ASSERT_TRUE(demo.Start(hubList_, &error)) << error;
    }

    // The program's screen dumps for the road `script` of the demo folder (the run must succeed
    // within `seconds`).
    std::vector<std::string> Run(const std::string& script, int seconds = 60) {
        auto run = demo.Run(PORTAL_PROGRAM, tag_, script, seconds);
        EXPECT_EQ(run.status, 0) << run.err << run.out.substr(0, 2000);
        output = run.out;
        return ScreenDumps(run.out, CommandRunner::ScreenMarker);
    }

    static void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
        Platform::Testing::ReplaceAll(text, marker, value);
    }

    DemoSandbox demo;
    const std::filesystem::path& scenarios = demo.scenarios;
    Sandbox::HttpSandbox& server = demo.http;
    std::unique_ptr<Sandbox::CoreHubServer>& hubs = demo.hubs;
    std::string output;  // what the last run printed

private:
    std::string tag_;
    std::vector<DemoSandbox::Hub> hubList_;
};

}  // namespace Platform::Testing
