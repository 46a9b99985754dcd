// The `portal` program runs the inbox road against the HTTP sandbox with the demo scenario, the
// sandbox chat hub and the Tien Len hub: the inbox from the header, a page turned, a message
// opened and left, the window closed (the unread badge counted again), then the Tien Len room
// picker's chat box on its room and world tabs.

#include <gtest/gtest.h>

#include "support/DemoSandbox.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(InboxRoad, TheInboxPagesOpensAndClosesAndThePickerChatShowsBothTabs) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
    Platform::Testing::DemoSandbox demo;
    std::string error;
    ASSERT_TRUE(demo.Start({{"chat.json", "/chatHub"}, {"tlmn.json", "/tlmn/hub"}}, &error)) << error;
    auto run = demo.Run(PORTAL_PROGRAM, "inbox", "inbox.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = Platform::Testing::ScreenDumps(run.out);
    ASSERT_EQ(dumps.size(), 6u) << run.out;
    // Page 1 of 3: titles, senders and dates; read rows dimmed; the accepted gift and the earlier
    // day's gift both without an enabled accept button, drawn dimmed.
    const std::string& first = dumps[0];
    for (const char* part : {"[InboxManager page 1 of 3, 12 messages]", "TxtTitle [Text \"Inbox\"]",
                             "Row1 [MessageEntry #7001 Welcome to the portal]",
                             "TxtDecription [Text \"From System - Date 20/03/2024 09:00:00\"]",
                             "TxtTitle [Text \"Weekly event results\" color=#32323264]",
                             "BtnAcceptPrize [Image sprite=none color=#FFFFFF66] [Button not interactable]\n"
                             "                  Text [Text \"Accepted\" color=#32323266]",
                             "BtnAcceptPrize [Image sprite=none color=#FFFFFF66] [Button not interactable]\n"
                             "                  Text [Text \"Accept\" color=#32323266]",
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
