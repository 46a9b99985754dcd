// The `portal` program runs the inbox road against the HTTP sandbox with the demo scenario, the
// sandbox chat hub and the Tien Len hub: the inbox from the header, a page turned, a message
// opened and left, the window closed (the unread badge counted again), then the Tien Len room
// picker's chat box on its room and world tabs.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::ReadFile;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(InboxRoad, TheInboxPagesOpensAndClosesAndThePickerChatShowsBothTabs) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    std::string error;
    Sandbox::HttpSandbox http;
    ASSERT_TRUE(Sandbox::Scenario::Load(scenarios / "demo.json", http, error)) << error;
    ASSERT_TRUE(http.Start());
    auto chatScenario = Sandbox::HubScenario::Load((scenarios / "demo/chat.json").string(), &error);
    ASSERT_TRUE(chatScenario) << error;
    Sandbox::CoreHubOptions chatOptions;
    chatOptions.path = "/chatHub";
    Sandbox::CoreHubServer chat(*chatScenario, chatOptions);
    auto tableScenario = Sandbox::HubScenario::Load((scenarios / "demo/tlmn.json").string(), &error);
    ASSERT_TRUE(tableScenario) << error;
    Sandbox::CoreHubOptions tableOptions;
    tableOptions.path = "/tlmn/hub";
    Sandbox::CoreHubServer table(*tableScenario, tableOptions);

    auto base = [](const Sandbox::CoreHubServer& s, const Sandbox::CoreHubOptions& o) {
        return s.Url().substr(0, s.Url().size() - o.path.size());
    };
    auto run = Platform::Testing::RunPortalRoad(PORTAL_PROGRAM, "inbox",
                                                {{"@SANDBOX@", http.BaseUrl()},
                                                 {"@CHATHUB@", base(chat, chatOptions)},
                                                 {"@TABLEHUBS@", base(table, tableOptions)}},
                                                scenarios / "demo/inbox.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = Platform::Testing::ScreenDumps(run.out);
    ASSERT_EQ(dumps.size(), 6u) << run.out;
    // Page 1 of 3: titles, senders and dates; read rows dimmed; the accepted gift and the earlier
    // day's gift both without an enabled accept button.
    const std::string& first = dumps[0];
    for (const char* part : {"[InboxManager page 1 of 3, 12 messages]", "TxtTitle [Text \"Inbox\"]",
                             "Row1 [MessageEntry #7001 Welcome to the portal]",
                             "TxtDecription [Text \"From System - Date 20/03/2024 09:00:00\"]",
                             "TxtTitle [Text \"Weekly event results\" color=#32323264]",
                             "BtnAcceptPrize [Image sprite=none] [Button not interactable]\n                  Text [Text \"Accepted\"]",
                             "BtnAcceptPrize [Image sprite=none] [Button not interactable]\n                  Text [Text \"Accept\"]",
                             "TxtUnReadMsg [Text \"3\"]"})
        EXPECT_TRUE(Has(first, part)) << part << "\n" << first;
    // Page 2's first message open, then back on page 2, then closed: the badge counted again.
    EXPECT_TRUE(Has(dumps[1], "[FullMessageScript message #7006 Your VIP level rose]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[2], "[InboxManager page 2 of 3, 12 messages]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "Row5 [MessageEntry #7010 Top-up bonus]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[3], "TxtUnReadMsg [Text \"2\"]")) << dumps[3];
    // The room picker's chat box: the room channel's history and live line, then the world tab.
    EXPECT_TRUE(Has(dumps[4], "[ChatContend room tab, 3 lines]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "Phòng 1 còn chỗ.")) << dumps[4];
    EXPECT_TRUE(Has(dumps[5], "[ChatContend world tab, 2 lines]")) << dumps[5];
    EXPECT_TRUE(Has(dumps[5], "Chào cả nhà!")) << dumps[5];
    EXPECT_FALSE(Has(dumps[5], "Phòng 1 còn chỗ.")) << "only the tab on view is drawn";
}

}  // namespace
