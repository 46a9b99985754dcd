// The program's wiring: started, `portal` sets every hook the lower layers call into the screens
// above them, registers a hub client for each table hub field and a scene for each scene the app
// core's game table opens, and says so; a part left out is named.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/PortalApp.h"
#include "core/appcore/TableHubRegistry.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/engine/assets/SceneManager.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/EngineTest.h"
#include "support/ProgramRun.h"
#include "tables/cards_shedding/samloc/SamLocScene.h"

namespace {

namespace fs = std::filesystem;

using Platform::Testing::ReadFile;

// Runs the real program as a child process against a local HTTP sandbox, then judges the wiring by
// its exit status and what it wrote to standard error.
TEST(Hooks, TheProgramStartsWithEveryHookSet) {
    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox server;
    std::string error;
    ASSERT_TRUE(Sandbox::Scenario::Load(scenarios / "demo.json", server, error)) << error;
    ASSERT_TRUE(server.Start());
    // The process id keeps test processes running side by side out of each other's folder;
    // leftovers under a reused id are removed first.
    const fs::path folder = fs::temp_directory_path() / ("portal-hooks-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::string deployment = ReadFile(scenarios / "demo/deployment.json");
    // All five markers get the same sandbox address, so the server must already be started here.
    // Each search restarts at the beginning, so the loop ends only because the address does not
    // contain the marker.
    for (const std::string marker : {"@SANDBOX@", "@CHATHUB@", "@TABLEHUBS@", "@MINIGAMEHUB@", "@SLOTHUBS@"})
        for (size_t at; (at = deployment.find(marker)) != std::string::npos;) deployment.replace(at, marker.size(), server.BaseUrl());
    std::ofstream(folder / "deployment.json") << deployment;
    std::ofstream(folder / "script.txt") << "# the lobby comes up and the script ends\n";

    const Platform::Testing::ProgramRun run = Platform::Testing::RunProgram(
        PORTAL_PROGRAM, {"--deployment", (folder / "deployment.json").string(), "--data", (folder / "data").string(),
                         "--script", (folder / "script.txt").string()});
    // The output is already held in run, so the server and folder can go before the checks.
    server.Stop();
    fs::remove_all(folder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("start-up: every hook is set"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("is not set"), std::string::npos) << run.err;
}

class HooksCheck : public Platform::Testing::EngineTest {
protected:
    // The hooks are static and outlive a test. Clearing them in the destructor also covers a
    // failed assertion, and it runs before the EngineTest base is torn down.
    ~HooksCheck() override {
        LobbyNeighbours::Clear();
        TableHubRegistry::Clear();
    }
};

TEST_F(HooksCheck, NamesEachPartLeftOut) {
    LobbyNeighbours::Clear();
    TableHubRegistry::Clear();
    auto& scenes = engine.Service<Platform::SceneManager>();
    // Asks for the unset list afresh on every call, so registrations made between two checks show
    // up. The whole name must match.
    auto missing = [&](const std::string& name) {
        const std::vector<std::string> unset = PortalApp::UnsetHooks(scenes);
        return std::find(unset.begin(), unset.end(), name) != unset.end();
    };
    for (const char* name : {"the inbox's gift-claim panel", "the lobby's profile window", "the scene SamLocScene",
                             "the scene MenuScene", "the hub client of game 15", "the hub client of game 43"})
        EXPECT_TRUE(missing(name)) << name;

    // Sam Loc's table (games 15 and 35 open it) brings its scene and its hub client.
    SamLocScene::Register(scenes);
    // One Register call removes both names, while game 43 stays listed because its client was not
    // registered.
    EXPECT_FALSE(missing("the scene SamLocScene"));
    EXPECT_FALSE(missing("the hub client of game 15"));
    EXPECT_TRUE(missing("the hub client of game 43"));
    // Setting the builder is enough for the hook to count as set, even though this one returns a
    // null panel.
    LobbyNeighbours::BuildGiftClaimPanel = [](Platform::GameObject*, Platform::GameObject*, Platform::GameObject*) {
        return static_cast<IGiftClaimPanel*>(nullptr);
    };
    EXPECT_FALSE(missing("the inbox's gift-claim panel"));
}

}  // namespace
