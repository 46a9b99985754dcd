// The `portal` program plays the chat window's roads against the sandbox voice server with the
// casts scripts/run.sh starts: the friend list, Bob answering a private message and following the
// player into the group; and the calls: Bob's call answered (the player's microphone heard by the
// voice server) and hung up, the player's call declined, the voice settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <cmath>
#include <cstdlib>

#include "app/CommandRunner.h"
#include "platform/audio/WavFile.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/voice/VoicePeer.h"
#include "support/RoadCheck.h"

#ifndef PORTAL_PROGRAM
#define PORTAL_PROGRAM ""
#endif

namespace {

namespace fs = std::filesystem;
using Platform::Testing::ReplaceAll;

// Runs the road NAME.txt against its own scenario NAME.scenario.json and a voice peer with the
// cast of NAME.voice, as scripts/run.sh does; the peer stays up for the caller's checks.
struct VoiceRoad {
    Sandbox::VoicePeer voice;
    Platform::Testing::ProgramRun run;
    std::vector<std::string> dumps;
    std::vector<Sandbox::SandboxRequest> requests;

    void Run(const std::string& name) {
        const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
        ASSERT_TRUE(voice.Start());
        std::string error;
        ASSERT_TRUE(voice.ApplyCast(Sandbox::VoicePeer::ReadCastFile((demo / (name + ".voice")).string()), &error)) << error;
        const fs::path pem = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".pem");
        std::ofstream(pem) << voice.CertificatePem();
        Sandbox::HttpSandbox server;
        ASSERT_TRUE(server.Start());
        std::string scenario = Platform::Testing::ReadFile(demo / (name + ".scenario.json"));
        ReplaceAll(scenario, "@SANDBOX@", server.BaseUrl());
        ReplaceAll(scenario, "@HERE@", demo.string());
        ReplaceAll(scenario, "@VOICEPORT@", std::to_string(voice.Port()));
        ASSERT_TRUE(Sandbox::Scenario::LoadText(scenario, demo, server, error)) << error;
        run = Platform::Testing::RunCheckedRoad(PORTAL_PROGRAM, name, {{"@SANDBOX@", server.BaseUrl()}},
                                                demo / (name + ".txt"), 90, {"--trust-certificate", pem.string()});
        requests = server.Requests();
        server.Stop();
        fs::remove(pem);
        dumps = Platform::Testing::ScreenDumps(run.out, CommandRunner::ScreenMarker);
    }
    // Prints the lines of every dump that carry one of `marks`.
    void Print(std::initializer_list<const char*> marks) const {
        for (const auto& dump : dumps) {
            std::cout << "--- screen\n";
            std::istringstream lines(dump);
            for (std::string line; std::getline(lines, line);)
                for (const char* mark : marks)
                    if (line.find(mark) != std::string::npos) {
                        std::cout << line << "\n";
                        break;
                    }
        }
    }
};

TEST(ChatVoiceRoad, ChatsWithAFriendAndJoinsTheGroup) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
    VoiceRoad road;
    road.Run("chat-voice");
    ASSERT_EQ(road.run.status, 0) << road.run.err << road.run.out.substr(0, 4000);
    const auto& dumps = road.dumps;
    ASSERT_EQ(dumps.size(), 9u) << road.run.out.substr(0, 4000);
    road.Print({"VChatUIManager", "UserEntry", "ChatBox ", "ChatContent", "Textchat", "GroupElement", "NotifyBlock",
                "TxtMessageCount", "AgencyElement", "PanelAgencies", "TxtContent"});
    const auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    EXPECT_TRUE(has(dumps[0], "VChatUIManager open")) << dumps[0];
    // The received request above the friend; the agency row is not a friend.
    const size_t request = dumps[1].find("[UserEntry Lan type 103]"), friendRow = dumps[1].find("[UserEntry Bob type 0]");
    ASSERT_NE(request, std::string::npos) << dumps[1];
    ASSERT_NE(friendRow, std::string::npos) << dumps[1];
    EXPECT_LT(request, friendRow);
    EXPECT_FALSE(has(dumps[1], "DaiLy1"));
    // The conversation is keyed by Bob's voice name; his answer came through the voice server.
    EXPECT_TRUE(has(dumps[2], "ChatBox 7|Bob [ChatBox partner Bob, rows 2"));
    EXPECT_LT(dumps[2].find("[Text \"Xin chao Bob\"]"), dumps[2].find("[Text \"Chao ban, minh la Bob\"]"));
    // Minimised, Bob's next answer counts on the badge.
    EXPECT_TRUE(has(dumps[3], "VChatUIManager hidden, unread 1, badge 1")) << dumps[3];
    // Blocked: his row shows it and opens the block notice.
    EXPECT_TRUE(has(dumps[4], "[UserEntry Bob type 0 blocked")) << dumps[4];
    EXPECT_TRUE(has(dumps[4], "NotifyBlock")) << dumps[4];
    // Support's greeting; the agencies: tier 2 in the first group, tier 3 in the second.
    EXPECT_TRUE(has(dumps[5], "Hello! CSKH 1 is glad to help you!")) << dumps[5];
    EXPECT_TRUE(has(dumps[6], "[AgencyElement DaiLyVang]") && has(dumps[6], "[AgencyElement DaiLyBac]")) << dumps[6];
    EXPECT_FALSE(has(dumps[6], "DaiLyCap3"));
    EXPECT_TRUE(has(dumps[7], "[AgencyElement DaiLyCap3]")) << dumps[7];
    EXPECT_TRUE(has(dumps[8], "Bob joined the group")) << dumps[8];
    EXPECT_EQ(road.voice.ChannelOf(*road.voice.SessionOf("7|Bob")), 1u);
}

TEST(ChatVoiceRoad, AnswersACallSpeaksAndIsDeclinedOne) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
    // The player's microphone: a tone in a WAV file, which the headless program records from.
    const fs::path wav = fs::temp_directory_path() / ("chat-calls-mic-" + std::to_string(getpid()) + ".wav");
    std::vector<float> tone(16000);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.4f * static_cast<float>(std::sin(0.12 * static_cast<double>(i)));
    ASSERT_TRUE(Platform::Audio::WavFile::Write(wav.string(), {16000, 1, tone}, nullptr));
    setenv("PORTAL_MICROPHONE_WAV", wav.c_str(), 1);
    VoiceRoad road;
    road.Run("chat-calls");
    unsetenv("PORTAL_MICROPHONE_WAV");
    fs::remove(wav);
    ASSERT_EQ(road.run.status, 0) << road.run.err << road.run.out.substr(0, 4000);
    const auto& dumps = road.dumps;
    ASSERT_EQ(dumps.size(), 6u) << road.run.out.substr(0, 4000);
    road.Print({"VChatUIManager", "CallFromElement", "CallingElement", "CallStopedElement", "CallToElement",
                "TxtTitle", "TxtTime", "TxtCreateTime", "PanelPushToTalk", "VChatSound"});
    const auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    EXPECT_TRUE(has(dumps[0], "VChatUIManager hidden, unread 0, call badge")) << dumps[0];
    EXPECT_TRUE(has(dumps[1], "CallFromElement")) << dumps[1];
    EXPECT_TRUE(has(dumps[1], "[VChatSound ringing]")) << dumps[1];
    EXPECT_TRUE(has(dumps[2], "CallingElement")) << dumps[2];
    EXPECT_TRUE(has(dumps[2], "TxtTime [Text \"00:00:02\"]")) << dumps[2];
    EXPECT_TRUE(has(dumps[3], "CallStopedElement")) << dumps[3];
    EXPECT_TRUE(has(dumps[3], "TxtTime [Text \"00:00:0")) << dumps[3];
    EXPECT_FALSE(has(dumps[3], "CallingElement")) << dumps[3];
    // The player's call to Bob: declined, so a second finished row of 00:00:00.
    EXPECT_TRUE(has(dumps[4], "TxtTime [Text \"00:00:00\"]")) << dumps[4];
    EXPECT_TRUE(has(dumps[5], "PanelPushToTalk")) << dumps[5];
    // The peer saw the player's yes, Bob's hang-up, the player's call and Bob's no.
    std::vector<uint32_t> statuses;
    for (const auto& call : road.voice.Calls()) statuses.push_back(call.status);
    EXPECT_EQ(statuses, (std::vector<uint32_t>{1, 3, 6, 1, 4})) << "call, yes, stop, call, no";
    // The player's voice reached the voice server during the call (about 2 s of it tunnelled, at
    // 50 packets a second); Bob, scripted, sends none.
    const auto voice = road.voice.VoicePackets();
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_NE(voice.begin()->first, "7|Bob");
    EXPECT_GE(voice.begin()->second, 25u) << voice.begin()->first;
    // The conversation's status update reached the voice-chat service.
    size_t updates = 0;
    for (const auto& r : road.requests) updates += r.path.ends_with("/UpdateUserSupport");
    EXPECT_GE(updates, 1u);
}

// A call while the group is open rings on the banner over it: the group's view and the line being
// typed stay; the banner's answer opens Bob's conversation in the call.
TEST(ChatVoiceRoad, ACallOverTheOpenGroupRingsOnTheBanner) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
    VoiceRoad road;
    road.Run("chat-call-banner");
    ASSERT_EQ(road.run.status, 0) << road.run.err << road.run.out.substr(0, 4000);
    const auto& dumps = road.dumps;
    ASSERT_EQ(dumps.size(), 3u) << road.run.out.substr(0, 4000);
    road.Print({"VChatUIManager", "PanelCalling", "TxtCallFrom", "ChatGroupContent", "IfMessage", "CallingElement",
                "CallStopedElement"});
    const auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    EXPECT_TRUE(has(dumps[0], "PanelCallingFrom")) << dumps[0];
    EXPECT_TRUE(has(dumps[0], "ChatGroupContent")) << dumps[0];
    EXPECT_TRUE(has(dumps[0], "Chao ca nhom")) << dumps[0];
    EXPECT_FALSE(has(dumps[0], "CallFromElement(Clone)")) << "the caller's row waits in his hidden conversation";
    EXPECT_TRUE(has(dumps[1], "CallingElement")) << dumps[1];
    EXPECT_FALSE(has(dumps[1], "PanelCallingFrom")) << dumps[1];
    EXPECT_TRUE(has(dumps[2], "CallStopedElement")) << dumps[2];
}

}  // namespace
