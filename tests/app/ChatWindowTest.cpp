// The chat window in the desktop window, played as a person plays it, by real mouse clicks and key
// presses of the X server at the rectangles `where` gives: sign in, open the chat window, pick the
// friends tab, find Bob and click his row, type a line and press Return, see Bob's answer; then
// answer Bob's call and hang up. A second, headless run of the program does the same by taps (the
// send button for Return) against a voice server of its own with the same cast; both must end in
// the same window and the voice servers must have seen the same calls.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/voice/VoicePeer.h"
#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"
#include "support/WindowDriving.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::DrivenPortal;
using Platform::Testing::Has;
using Platform::Testing::WaitFor;
using Platform::Testing::DumpEntry;
using Platform::Testing::Entries;
using Platform::Testing::ReadFile;
using Platform::Testing::ReplaceAll;

constexpr const char* kAnswer = "Chao ban, minh la Bob";

// The chat road's servers for one run: the HTTP sandbox with the chat scenario (voice chat on) and
// a voice server where Bob answers private texts and calls the player when the test says.
struct VoiceDemo {
    Sandbox::VoicePeer voice;
    Sandbox::HttpSandbox http;
    fs::path deployment, pem;

    bool Start(const fs::path& folder, std::string* error) {
        const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
        if (!voice.Start()) return *error = "the voice server did not start", false;
        const std::vector<std::string> cast{"--user", "7|Bob", "--answer",
                                            std::string(R"({"AccountType":0,"PortalID":7,"Message":")") + kAnswer + "\"}"};
        if (!voice.ApplyCast(cast, error)) return false;
        if (!http.Start()) return *error = "the HTTP sandbox did not start", false;
        std::string scenario = ReadFile(demo / "chat-voice.scenario.json");
        ReplaceAll(scenario, "@SANDBOX@", http.BaseUrl());
        ReplaceAll(scenario, "@HERE@", demo.string());
        ReplaceAll(scenario, "@VOICEPORT@", std::to_string(voice.Port()));
        std::string why;
        if (!Sandbox::Scenario::LoadText(scenario, demo, http, why)) return *error = why, false;
        fs::create_directories(folder);
        pem = folder / "voice.pem";
        std::ofstream(pem) << voice.CertificatePem();
        std::string text = ReadFile(demo / "deployment.json");
        ReplaceAll(text, "@SANDBOX@", http.BaseUrl());
        deployment = folder / "deployment.json";
        std::ofstream(deployment) << text;
        return true;
    }
    // Bob calls the signed-in player.
    bool Ring() {
        const auto bob = voice.SessionOf("7|Bob");
        if (bob) voice.CallPlayers(*bob);
        return bob.has_value();
    }
    std::vector<uint32_t> CallStatuses() const {
        std::vector<uint32_t> out;
        for (const auto& call : voice.Calls()) out.push_back(call.status);
        return out;
    }
};

// What the chat window decided, as the dump shows it: its objects and lines, without the calls'
// clock and time of day and the conversation's running height (the window measures text with its
// font, the headless run by estimate).
std::string WindowDecisions(const std::string& dump) {
    static const std::regex total(R"(, total \d+)"), clock(R"(\[Text "[0-9:/ ]*"\])");
    std::string text;
    for (const DumpEntry& e : Entries(dump)) {
        if (e.path.rfind("/VoiceChat/VChatUI", 0) != 0) continue;
        std::string line = std::regex_replace(e.line, total, "");
        if (e.path.ends_with("/TxtTime") || e.path.ends_with("/TxtCreateTime")) line = std::regex_replace(line, clock, "[Text]");
        text += e.path + " " + line + "\n";
    }
    return text;
}

TEST(ChatWindow, ChatAndACallByMouseAndKeysEndAsTheirTaps) {
    Platform::Testing::VirtualDisplay display;
    if (!display.Ready()) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
    const fs::path folder = fs::temp_directory_path() / ("portal-chat-window-" + std::to_string(getpid()));
    VoiceDemo demos[2];
    for (int i = 0; i < 2; ++i) {
        std::string error;
        ASSERT_TRUE(demos[i].Start(folder / ("sandbox" + std::to_string(i)), &error)) << error;
    }
    DrivenPortal tapped(folder / "tapped", demos[0].deployment, {"--trust-certificate", demos[0].pem.string()});
    DrivenPortal clicked(folder / "clicked", demos[1].deployment,
                         {"--trust-certificate", demos[1].pem.string(), "--window", "--size", "1280x720"}, display.Name());
    ASSERT_TRUE(tapped.Running() && clicked.Running()) << tapped.Errors() << clicked.Errors();
    const std::string& screen = display.Name();

    // The centre of an object, clicked; false when it is not shown.
    auto click = [&](const std::string& path) {
        const auto rect = clicked.Where(path);
        if (!rect) return false;
        return Platform::Testing::Press(screen, 1, rect->x + rect->width / 2, rect->y + rect->height / 2);
    };
    auto both = [&](const std::string& command) {
        tapped.Send(command);
        clicked.Send(command);
    };

    // Signed in: the fields typed into and the button clicked.
    both("wait-until-shown /Canvas/PanelGameSelect 30");
    // The header's fields take their places in the frames after the lobby shows.
    both("wait 1");
    const std::string form = "/Canvas/Header/Frame/HeaderBeforeLogin/";
    tapped.Send("type " + form + "InputUserName tester");
    tapped.Send("type " + form + "InputPassword secret");
    tapped.Send("tap " + form + "BtnLogin");
    ASSERT_TRUE(click(form + "InputUserName")) << clicked.Errors();
    ASSERT_TRUE(Platform::Testing::TypeKeys(screen, "tester"));
    ASSERT_TRUE(click(form + "InputPassword"));
    ASSERT_TRUE(Platform::Testing::TypeKeys(screen, "secret"));
    ASSERT_TRUE(click(form + "BtnLogin"));
    // The open button answers once the voice server has taken the player in.
    both("wait-until-shown /Canvas/Header/Frame/HeaderAfferLogin 30");
    both("wait-until-shown BtnChatVoice 30");
    both("wait 2");

    // The window and the friends tab; Bob found by his nickname, his row clicked.
    tapped.Send("tap BtnChatVoice");
    ASSERT_TRUE(click("BtnChatVoice"));
    both("wait-until-shown PanelAddress/TgFriend 30");
    both("wait 1");
    tapped.Send("tap PanelAddress/TgFriend");
    ASSERT_TRUE(click("PanelAddress/TgFriend"));
    const std::string friends = WaitFor(clicked, [](const std::string& d) { return Has(d, "[UserEntry Bob type 0"); }, 10);
    ASSERT_TRUE(Has(friends, "[UserEntry Bob type 0")) << friends;
    tapped.Send("type Container/Header/IfSearch Bob");
    tapped.Send("tap Container/Header/BtnSearch");
    ASSERT_TRUE(click("Container/Header/IfSearch"));
    ASSERT_TRUE(Platform::Testing::TypeKeys(screen, "Bob"));
    ASSERT_TRUE(click("Container/Header/BtnSearch"));
    const auto found = [](const std::string& d) { return Has(d, "UserSearchResult [Image") && Has(d, "[UserEntry Bob type 0"); };
    ASSERT_TRUE(found(WaitFor(tapped, found, 10)));
    ASSERT_TRUE(found(WaitFor(clicked, found, 10))) << clicked.Errors();
    tapped.Send("tap UserSearchResult");
    ASSERT_TRUE(click("UserSearchResult"));
    // The conversation opens once the server has answered for it.
    both("wait-until-shown Chat/IfMessage 30");
    both("wait 1");

    // A line typed and sent with Return (the headless run presses send); Bob answers.
    tapped.Send("type Chat/IfMessage Xin chao Bob");
    tapped.Send("tap Chat/BtnSend");
    ASSERT_TRUE(click("Chat/IfMessage"));
    ASSERT_TRUE(Platform::Testing::TypeKeys(screen, "Xin chao Bob"));
    ASSERT_TRUE(Platform::Testing::PressKey(screen, "Return"));
    const auto answered = [](const std::string& d) { return Has(d, std::string("[Text \"") + kAnswer + "\"]"); };
    const std::string chatTapped = WaitFor(tapped, answered), chatClicked = WaitFor(clicked, answered);
    ASSERT_TRUE(answered(chatClicked)) << chatClicked;
    EXPECT_TRUE(Has(chatClicked, "ChatBox 7|Bob [ChatBox partner Bob, rows 2")) << chatClicked;
    EXPECT_LT(chatClicked.find("[Text \"Xin chao Bob\"]"), chatClicked.find(std::string("[Text \"") + kAnswer));
    EXPECT_EQ(WindowDecisions(chatTapped), WindowDecisions(chatClicked));

    // Bob's call, once both have chatted: answered in its row, then hung up in the in-progress row.
    ASSERT_TRUE(demos[0].Ring() && demos[1].Ring());
    const auto ringing = [](const std::string& d) { return Has(d, "CallFromElement(Clone)"); };
    ASSERT_TRUE(ringing(WaitFor(tapped, ringing))) << tapped.Errors();
    ASSERT_TRUE(ringing(WaitFor(clicked, ringing))) << clicked.Errors();
    tapped.Send("tap CallFromElement(Clone)/Content/BtnYes");
    ASSERT_TRUE(click("CallFromElement(Clone)/Content/BtnYes"));
    const auto talking = [](const std::string& d) { return Has(d, "CallingElement(Clone)"); };
    ASSERT_TRUE(talking(WaitFor(tapped, talking, 10)));
    ASSERT_TRUE(talking(WaitFor(clicked, talking, 10))) << clicked.Errors();
    both("wait 1");
    tapped.Send("tap CallingElement(Clone)/Content/BtnStop");
    ASSERT_TRUE(click("CallingElement(Clone)/Content/BtnStop"));
    const auto ended = [](const std::string& d) { return Has(d, "CallStopedElement(Clone)") && !Has(d, "CallingElement(Clone)"); };
    const std::string endTapped = WaitFor(tapped, ended, 10), endClicked = WaitFor(clicked, ended, 10);
    ASSERT_TRUE(ended(endClicked)) << endClicked;
    EXPECT_TRUE(Has(endClicked, "BtnCall [Image")) << "the call button is back";
    EXPECT_EQ(WindowDecisions(endTapped), WindowDecisions(endClicked));
    // Both voice servers saw Bob's call, the player's yes and the player's stop.
    EXPECT_EQ(demos[1].CallStatuses(), demos[0].CallStatuses());
    EXPECT_EQ(demos[0].CallStatuses().size(), 3u);

    EXPECT_EQ(tapped.Finish(), 0) << tapped.Errors();
    EXPECT_EQ(clicked.Finish(), 0) << clicked.Errors();
    EXPECT_TRUE(Has(clicked.Errors(), "window: 1280x720 opened")) << clicked.Errors();
    fs::remove_all(folder);
}

}  // namespace
