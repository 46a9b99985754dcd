// The `portal` program against the sandbox with the demo scenario and script, as the README's
// main command runs them: the grid laid out from the configuration, the signed-out header, a
// sign-in through the header's form, the signed-in bar with balances and the back button.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sandbox/http/HttpSandbox.h"
#include "support/ProgramRun.h"
#include "sandbox/http/Scenario.h"

namespace {

namespace fs = std::filesystem;

using Platform::Testing::ProgramRun;
using Platform::Testing::ReadFile;

ProgramRun RunPortal(const std::vector<std::string>& args, double seconds = 90) {
    return Platform::Testing::RunProgram(PORTAL_PROGRAM, args, seconds);
}

std::vector<std::string> Dumps(const std::string& out) { return Platform::Testing::ScreenDumps(out); }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class LobbyEndToEnd : public ::testing::Test {
protected:
    void Start(const std::string& scenario) {
        if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
        std::string error;
        ASSERT_TRUE(Sandbox::Scenario::Load(scenarios / scenario, server, error)) << error;
        ASSERT_TRUE(server.Start());
        folder = fs::temp_directory_path() / ("portal-lobby-e2e-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "config");
        std::string deployment = ReadFile(scenarios / "demo/deployment.json");
        for (size_t at; (at = deployment.find("@SANDBOX@")) != std::string::npos;)
            deployment.replace(at, 9, server.BaseUrl());
        std::ofstream(folder / "deployment.json") << deployment;
    }
    ~LobbyEndToEnd() override {
        server.Stop();
        fs::remove_all(folder);
    }
    ProgramRun Portal(const fs::path& script) {
        // A private configuration folder for the credential key, and no session bus: the
        // encrypted per-user file is used.
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        return RunPortal({"--deployment", (folder / "deployment.json").string(), "--data", (folder / "data").string(),
                          "--script", script.string()});
    }

    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox server;
    fs::path folder;
};

}  // namespace

TEST_F(LobbyEndToEnd, TheDemoSignsInThroughTheHeader) {
    Start("demo.json");
    if (IsSkipped()) return;
    ProgramRun run = Portal(scenarios / "demo/script.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 6u) << run.out;

    // The lobby from the configuration: unavailable and unlisted games are gone, so is the empty
    // skill tab; the header shows its signed-out form.
    const std::string& lobby = dumps[0];
    EXPECT_TRUE(Has(lobby, "Game_TLMN")) << lobby;
    EXPECT_FALSE(Has(lobby, "Game_FishA"));
    EXPECT_TRUE(Has(lobby, "Game_Blackjack")) << "an available table";
    EXPECT_FALSE(Has(lobby, "BtnSkillGame"));
    EXPECT_TRUE(Has(lobby, "BtnAll"));
    EXPECT_TRUE(Has(lobby, "HeaderBeforeLogin"));
    EXPECT_FALSE(Has(lobby, "HeaderAfferLogin"));

    // A tile while signed out asks the player to sign in.
    EXPECT_TRUE(Has(dumps[2], "Content [Text \"Please sign in to play.\"]")) << dumps[2];

    // Signed in through the header: the bar with the nickname and the grouped balances.
    const std::string& signedIn = dumps[3];
    EXPECT_TRUE(Has(signedIn, "HeaderAfferLogin")) << signedIn;
    EXPECT_FALSE(Has(signedIn, "HeaderBeforeLogin"));
    EXPECT_TRUE(Has(signedIn, "TxtUserName [Text \"Tester\"]")) << signedIn;
    EXPECT_TRUE(Has(signedIn, "TxtNumberSao [Text \"2.500.000\"]")) << signedIn;
    EXPECT_TRUE(Has(signedIn, "TxtNumberXu [Text \"150.000\"]")) << signedIn;
    EXPECT_TRUE(Has(signedIn, "BtnQuickLink"));
    EXPECT_TRUE(Has(signedIn, "[Connector signed in, token set"));
    EXPECT_TRUE(Has(signedIn, "TxtUnReadMsg [Text \"3\"]")) << signedIn;  // the inbox count

    // The password was remembered only in the encrypted credential file of this user, never in
    // the settings (which keep the user name) or the log.
    EXPECT_FALSE(Has(run.err, "secret"));
    EXPECT_FALSE(Has(run.out, "secret"));
    EXPECT_TRUE(fs::exists(folder / "data/credentials.bin"));
    EXPECT_TRUE(fs::exists(folder / "config/portal-client/credentials.key"));
    const std::string settings = ReadFile(folder / "data/settings.db");
    EXPECT_TRUE(Has(settings, "tester"));
    EXPECT_FALSE(Has(settings, "secret"));
    EXPECT_FALSE(Has(ReadFile(folder / "data/credentials.bin"), "secret"));

    // Back while signed in asks to sign out; yes brings the signed-out form back.
    EXPECT_TRUE(Has(dumps[4], "TxtMessage [Text \"Do you want to sign out?\"]")) << dumps[4];
    const std::string& last = dumps[5];
    EXPECT_TRUE(Has(last, "HeaderBeforeLogin")) << last;
    EXPECT_FALSE(Has(last, "HeaderAfferLogin"));
    EXPECT_FALSE(Has(last, "BtnQuickLink"));
    EXPECT_TRUE(Has(last, "[Connector signed out"));
}

TEST_F(LobbyEndToEnd, OneCategoryLeftDropsTheAllTab) {
    Start("lobby-cards-only.json");
    if (IsSkipped()) return;
    std::ofstream(folder / "script.txt") << "wait-until-shown /Canvas/PanelGameSelect 30\nwait 1\ndump\nquit\n";
    ProgramRun run = Portal(folder / "script.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    EXPECT_TRUE(Has(dumps[0], "BtnCardGame"));
    for (const char* gone : {"BtnAll", "BtnCasinoGame", "BtnSlotGame", "BtnSkillGame", "BtnMiniGame", "Game_Baccarat"})
        EXPECT_FALSE(Has(dumps[0], gone)) << gone;
    // The card tiles stand in the configured order, after the tiles without a position.
    const size_t mauBinh = dumps[0].find("Game_MauBinh"), samLoc = dumps[0].find("Game_SamLoc"),
                 tlmn = dumps[0].find("Game_TLMN ");
    EXPECT_LT(mauBinh, samLoc);
    EXPECT_LT(samLoc, tlmn);
}

TEST_F(LobbyEndToEnd, TheLoginScriptSignsInWithACaptchaAndASecondFactor) {
    Start("demo.json");
    if (IsSkipped()) return;
    ProgramRun run = Portal(scenarios / "demo/login.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 5u) << run.out;

    // The header's form with the captcha player: the full form with the server's message and
    // the captcha row; the form's own fields start empty.
    const std::string& captcha = dumps[0];
    EXPECT_TRUE(Has(captcha, "TxtLoginMessage [Text \"Please type the characters of the picture.\"]")) << captcha;
    EXPECT_TRUE(Has(captcha, "InputCaptcha [Image sprite=none] [InputField text=\"\" placeholder=\"Captcha\"]"));
    EXPECT_TRUE(Has(captcha, "ImgCaptcha [RawImage picture=86x30]"));
    EXPECT_TRUE(Has(captcha, "[Connector signed out"));

    // With the captcha: signed in, the forms gone.
    EXPECT_TRUE(Has(dumps[1], "TxtUserName [Text \"Careful\"]")) << dumps[1];
    EXPECT_FALSE(Has(dumps[1], "PanelLogin"));

    // The second factor: the kinds list opened (no password-app kind in this configuration),
    // the SMS note; then the authenticator kind, its note and the delivery notice.
    const std::string& kinds = dumps[2];
    EXPECT_TRUE(Has(kinds, "[ShowListObject value=\"1\" entries=2 open]")) << kinds;
    EXPECT_TRUE(Has(kinds, "Row0 [Image sprite=none] [Button interactable] [ChooseCard value=\"1\"]\n"
                           "            CardName [Text \"OTP SMS\"]"));
    EXPECT_TRUE(Has(kinds, "CardName [Text \"Tavlo\"]"));
    EXPECT_TRUE(Has(kinds, "TxtNote [Text \"We will text a code to the mobile number of your account.\"]"));
    EXPECT_FALSE(Has(kinds, "PanelLogin "));
    const std::string& sent = dumps[3];
    EXPECT_TRUE(Has(sent, "TxtName [Text \"Tavlo\"]")) << sent;
    EXPECT_TRUE(Has(sent, "TxtNote [Text \"Open the Tavlo app to receive the code.\"]"));
    EXPECT_TRUE(Has(sent, "Notify [Text \"The code has been sent to your Tavlo app.\" color=#2ECC71FF]")) << sent;

    // The code: the signed-in bar of the second-factor player.
    const std::string& last = dumps[4];
    EXPECT_TRUE(Has(last, "TxtUserName [Text \"Guarded\"]")) << last;
    EXPECT_TRUE(Has(last, "TxtNumberSao [Text \"4.200.000\"]"));
    EXPECT_TRUE(Has(last, "[Connector signed in, token set"));
    EXPECT_FALSE(Has(last, "PanelLoginOTP"));

    // The password stays out of the settings and the log.
    EXPECT_FALSE(Has(run.err, "secret"));
    EXPECT_FALSE(Has(ReadFile(folder / "data/settings.db"), "secret"));
}
