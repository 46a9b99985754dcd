// The Tai Xiu chat panel: joining "game_taixiu" while shown (and on every connect of the chat
// hub), the registration answers, the 50-line cap, the history, the scroll pivot and sending.

#include <gtest/gtest.h>

#include "TaiXiuFixture.h"
#include "core/Utils.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace MiniGameTest {
namespace {

// Drives the chat panel of the Tai Xiu table against a fake hub peer. Tests open or close the
// panel, feed it answers by calling its methods directly, then compare either what it shows or the
// calls that reached the peer, which Request() spells in the same text form.
class TaixiuChatTest : public TaiXiuFixture {
protected:
    TaixiuChatManager* Chat() { return table->chatManager.Get(); }
    std::string Hint() { return dynamic_cast<Platform::Text*>(Chat()->inputChatMessage->Placeholder())->GetText(); }
    // Steps first so that calls still queued are delivered. The peer keeps its messages until
    // ClearMessages(), so the result also holds earlier calls unless a test clears them.
    Strings ChatCalls() {
        Step();
        Strings out;
        for (auto& m : peer->messages)
            if (m.type == Platform::SignalR::HubMessageType::Invocation && m.socket != 0) out.push_back(m.Text());
        return out;
    }
    // An empty text becomes a JSON null, not "". The text goes in unescaped, so it must not
    // contain quotes or backslashes.
    static std::string Request(const char* method, const std::string& text = "") {
        return std::string(method) + "({\"ChannelID\":\"game_taixiu\",\"Message\":" + (text.empty() ? "null" : "\"" + text + "\"") + "})";
    }
};

TEST_F(TaixiuChatTest, ShownItJoinsOnEveryConnectAndHiddenItLeavesAndClears) {
    auto config = std::make_shared<GameConfig>(*GameManager::GameConfig());
    config->DomainConfig->ChatHubUrl = "http://chat.test/chatHub";
    LoadedConfig::Set(config);
    table->OpenChat();
    EXPECT_TRUE(Chat()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Chat()->inputChatMessage->IsInteractable());
    ASSERT_TRUE(RunUntil([&] { return gm->ChatHub->IsInit; }, 2));
    Step();
    // The immediate join found the hub still connecting; the connect joins the channel.
    Strings calls = ChatCalls();
    // Counted rather than compared as a whole list: the join tried at opening and the one on
    // connect must together send exactly one registration.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Request("registerChat")), 1) << testing::PrintToString(calls);
    // Gives the closing something to clear; otherwise the two checks after it would hold on an
    // untouched panel.
    Chat()->AddInputMessage("a: ", "b");
    table->CloseChat();
    EXPECT_EQ(Chat()->lineCount, 0);
    EXPECT_EQ(Chat()->textchat->GetText(), "");
    calls = ChatCalls();
    // Only the last call is looked at, because the earlier registration is still in the list.
    EXPECT_EQ(calls.back(), Request("unregisterChat"));
    // Hidden, a reconnect joins nothing.
    peer->ClearMessages();
    ChatHub::ConnectedEvent.Raise();
    EXPECT_TRUE(ChatCalls().empty());
}

TEST_F(TaixiuChatTest, TheRegistrationAnswerSetsTheHint) {
    auto config = std::make_shared<GameConfig>(*GameManager::GameConfig());
    config->ChatConfig = ChatConfig{};
    // Three different limits, so each hint shows which one it was built from: 10000 and 250 both
    // appear under me50, 2 under me51.
    config->ChatConfig->MinMoxAllowChat = 10000;
    config->ChatConfig->MinVippointAllowChat = 250;
    config->ChatConfig->MinLevelAllowChat = 2;
    LoadedConfig::Set(config);
    table->OpenChat();
    struct Row {
        int32_t status;
        std::string hint;
        bool open;
    };
    // Statuses 0 and 3 open the input. The four -7000x refusals have hints of their own, and
    // another negative status falls to me54, whose trailing space is part of the expected text.
    const std::vector<Row> rows = {
        {0, "chat66", true},           {3, "chat66", true},        {-70001, "me50 10000 Zul", false},
        {-70002, "me-48", false},      {-70003, "me50 250 VP", false}, {-70004, "me51 2", false},
        {-5, "me54 ", false},
    };
    for (const Row& row : rows) {
        Chat()->OnRegisterChatDone(row.status);
        EXPECT_EQ(Hint(), row.hint) << row.status;
        EXPECT_EQ(Chat()->inputChatMessage->IsInteractable(), row.open) << row.status;
        // A closed input looks closed: dimmed.
        auto* group = Chat()->inputChatMessage->GetGameObject()->GetComponent<Platform::CanvasGroup>();
        ASSERT_NE(group, nullptr) << row.status;
        EXPECT_EQ(group->Alpha(), row.open ? 1.f : 0.5f) << row.status;
    }
}

TEST_F(TaixiuChatTest, FiftyLinesAtMostAndTheHistoryKeepsItsLast) {
    table->OpenChat();
    // One line over the cap: n1 is dropped and n2 becomes the first. The rfind with position 0
    // below is a starts-with test.
    for (int i = 1; i <= 51; ++i) Chat()->AddInputMessage("n" + std::to_string(i) + ": ", "m");
    EXPECT_EQ(Chat()->lineCount, 50);
    const std::string text = Chat()->textchat->GetText();
    EXPECT_EQ(text.rfind("n2: m\n", 0), 0u) << text.substr(0, 20);
    EXPECT_TRUE(text.ends_with("n51: m\n"));
    std::vector<ChatMessage> history;
    // Sixty entries against a cap of 50 lose the first ten, so the text must begin with p11, whose
    // id is 11.
    for (int i = 1; i <= 60; ++i) history.push_back({"game_taixiu", i, "p" + std::to_string(i), "hi", 1});
    Chat()->StartInputMessage(history);
    EXPECT_EQ(Chat()->lineCount, 50);
    const std::string lines = Chat()->textchat->GetText();
    EXPECT_EQ(lines.rfind(Utils::MakeNickNameColor(1, "p11", 11) + Utils::ReplaceMessage(1, "hi") + "\n", 0), 0u);
    // Each line ends in a newline, so this checks the real text and not just the lineCount field.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 50);
}

TEST_F(TaixiuChatTest, ThePivotFollowsThePreferredHeight) {
    table->OpenChat();
    Chat()->AddInputMessage("a: ", "b");
    EXPECT_EQ(Chat()->RectChat->Pivot(), (Platform::Vector2{0.5f, 1}));
    // The bound of 40 ends the loop if the height never grows. With the line above that makes 41
    // at most, below the 50-line cap, so no line is dropped meanwhile.
    for (int i = 0; i < 40 && Chat()->textchat->PreferredHeight() <= TaixiuChatManager::ScrollHeight; ++i)
        Chat()->AddInputMessage("a: ", "b");
    // Without this the pivot check below could fail merely because the text was still too short to
    // scroll.
    ASSERT_GT(Chat()->textchat->PreferredHeight(), TaixiuChatManager::ScrollHeight);
    EXPECT_EQ(Chat()->RectChat->Pivot(), (Platform::Vector2{0.5f, -1}));
}

TEST_F(TaixiuChatTest, SendingClearsTheInputAndEchoesNothing) {
    auto config = std::make_shared<GameConfig>(*GameManager::GameConfig());
    config->DomainConfig->ChatHubUrl = "http://chat.test/chatHub";
    LoadedConfig::Set(config);
    table->OpenChat();
    ASSERT_TRUE(RunUntil([&] { return gm->ChatHub->IsInit; }, 2));
    // The answer is given by hand; it opens the input and sets the hint that is expected again
    // after sending.
    Chat()->OnRegisterChatDone(0);
    peer->ClearMessages();
    Chat()->SendMessage();  // empty: nothing
    EXPECT_TRUE(ChatCalls().empty());
    Chat()->inputChatMessage->SetText("xin chao");
    Chat()->btnSendChat->OnClick().Invoke();
    EXPECT_EQ(Chat()->inputChatMessage->GetText(), "");
    EXPECT_EQ(Hint(), "chat66");
    // The sender's own line is not drawn on sending.
    EXPECT_EQ(Chat()->lineCount, 0);
    EXPECT_EQ(ChatCalls(), (Strings{Request("sendMessage", "xin chao")}));
}

}  // namespace
}  // namespace MiniGameTest
