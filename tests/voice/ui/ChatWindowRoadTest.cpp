// The `portal` program carries the chat window over the lobby, closed, before and after sign-in;
// the demo's configuration does not enable voice chat, so the open button stays hidden.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "support/DemoRoadFixture.h"

namespace {

class ChatWindowRoad : public Platform::Testing::DemoRoadFixture {
protected:
    ChatWindowRoad() : DemoRoadFixture("chat-window") {}
};

TEST_F(ChatWindowRoad, FloatsOverTheLobby) {
    const auto dumps = Run("chat-window.txt");
    ASSERT_EQ(dumps.size(), 2u) << output.substr(0, 3000);
    for (const auto& dump : dumps) {
        std::cout << "--- screen\n";
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);)
            for (const char* mark : {"VChatUI", "BtnChatVoice", "HeaderAfferLogin ["})
                if (line.find(mark) != std::string::npos) {
                    std::cout << line << "\n";
                    break;
                }
    }
    for (const auto& dump : dumps) {
        EXPECT_NE(dump.find("VChatUI [VChatUIManager hidden, unread 0]"), std::string::npos) << dump;
        EXPECT_EQ(dump.find("BtnChatVoice"), std::string::npos) << dump;
        EXPECT_EQ(dump.find("Container ["), std::string::npos) << dump;
    }
}

}  // namespace
