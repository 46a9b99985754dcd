// The `portal` program against the sandbox with the demo scenario and the register script: a
// new player refused for the terms, registered, named, signed in; the profile summary, the avatar
// picker and the changed avatar; then a verified player's summary.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of `dump` from the line naming `object` (two spaces in, under the canvas) to the next
// object at that depth.
std::string Panel(const std::string& dump, const std::string& object) {
    const size_t at = dump.find("\n  " + object + " ");
    if (at == std::string::npos) return {};
    size_t end = at + 1;
    while ((end = dump.find('\n', end + 1)) != std::string::npos)
        if (dump.compare(end + 1, 4, "    ") != 0) break;
    return dump.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

}  // namespace

TEST(RegisterEndToEnd, ANewPlayerRegistersChoosesANicknameAndChangesTheAvatar) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox server;
    std::string error;
    ASSERT_TRUE(Sandbox::Scenario::Load(scenarios / "demo.json", server, error)) << error;
    ASSERT_TRUE(server.Start());
    const fs::path folder = fs::temp_directory_path() / ("portal-register-e2e-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "config");
    std::string deployment = Platform::Testing::ReadFile(scenarios / "demo/deployment.json");
    for (size_t at; (at = deployment.find("@SANDBOX@")) != std::string::npos;) deployment.replace(at, 9, server.BaseUrl());
    std::ofstream(folder / "deployment.json") << deployment;
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const auto run = Platform::Testing::RunProgram(
        PORTAL_PROGRAM, {"--deployment", (folder / "deployment.json").string(), "--data", (folder / "data").string(),
                         "--script", (scenarios / "demo/register.txt").string()});
    server.Stop();
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = Platform::Testing::ScreenDumps(run.out);
    ASSERT_EQ(dumps.size(), 7u) << run.out;

    // The terms not accepted: the form's own refusal, the typed fields kept.
    const std::string terms = Panel(dumps[0], "PanelRegister");
    EXPECT_TRUE(Has(terms, "TxtMessage [Text \"Please accept the terms of use.\"]")) << terms;
    EXPECT_TRUE(Has(terms, "InputUserName [Image sprite=none] [InputField text=\"newbie\"]"));
    EXPECT_TRUE(Has(terms, "ImgCaptcha [RawImage picture=86x30]"));
    EXPECT_TRUE(Has(dumps[0], "[PanelProfile closed]"));

    // Registered: the form emptied, the nickname form open, nobody signed in yet.
    EXPECT_TRUE(Has(Panel(dumps[1], "PanelRegister"), "InputUserName [Image sprite=none] [InputField text=\"\""));
    EXPECT_TRUE(Has(dumps[1], "[PanelProfile nickname]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "PanelUpdateProfile"));
    EXPECT_TRUE(Has(dumps[1], "[Connector signed out"));

    // The nickname: signed in, the forms closed, the nickname in the header.
    const std::string named = dumps[2];
    EXPECT_TRUE(Has(named, "TxtUserName [Text \"Newbie\"]")) << named;
    EXPECT_TRUE(Has(named, "[Connector signed in, token set"));
    EXPECT_FALSE(Has(named, "PanelRegister"));
    EXPECT_TRUE(Has(named, "[PanelProfile closed]"));
    EXPECT_TRUE(Has(named, "ImgUserAvatar [Image sprite=avatar_0] [Button interactable] [ProfileShow opens profile]"));

    // The header's avatar: the summary of the new player.
    const std::string summary = Panel(dumps[3], "PanelProfile");
    EXPECT_TRUE(Has(summary, "[HoSo tab=summary]")) << summary;
    EXPECT_TRUE(Has(summary, "TxtName [Text \"Newbie\"]"));
    EXPECT_TRUE(Has(summary, "TxtVerify [Text \"Not verified\" color=#FFFFFFFF]"));
    EXPECT_FALSE(Has(summary, "BtnVip"));  // below the conditions

    // The picker with the fourth avatar chosen, then the change everywhere.
    EXPECT_TRUE(Has(dumps[4], "[ChangeAvatar page 1/2, avatar 3]")) << dumps[4];
    const std::string changed = dumps[5];
    EXPECT_TRUE(Has(changed, "ImgUserAvatar [Image sprite=avatar_3]")) << changed;
    EXPECT_TRUE(Has(changed, "ImgAvatar [Image sprite=avatar_3]"));
    EXPECT_TRUE(Has(changed, "[HoSo tab=summary]"));

    // The verified player: verified in green, VIP level and points.
    const std::string verified = Panel(dumps[6], "PanelProfile");
    EXPECT_TRUE(Has(verified, "TxtVerify [Text \"Verified\" color=#00FF00FF]")) << verified;
    EXPECT_TRUE(Has(verified, "TxtNextVipPoint [Text \"<color=yellow>12.500</color>/50.000\"]"));
    EXPECT_TRUE(Has(verified, "TxtDateJoin [Text \"07/03/2024\"]"));
    EXPECT_TRUE(Has(verified, "TxtLevel [Text \"Platinum\"]"));

    // The passwords stay out of the log.
    EXPECT_FALSE(Has(run.err, "newsecret"));
    EXPECT_FALSE(Has(run.out, "newsecret"));
}
