// The chat window's own state: the open button, badges and pending conversations, opening and
// closing, sending and receiving, and the per-sender conversations.

#include "ChatWindowFixture.h"

#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Toggle.h"

namespace ChatWindowTest {
namespace {

// Drives the chat window through its public calls and reads its state back. Authentication unlocks
// the open button. Messages and calls that come while the window is hidden raise badges and may
// leave a pending conversation, which the next opening shows. Conversations are keyed by portal
// and nickname, as in "3|bob", and live until the window is closed. The window, the manager and
// its current group are shared state, so the order of opening, closing and receiving decides each
// result.
class ChatWindowTest : public ChatWindowFixture {};

// Visibility and use of the open button are separate: enabling voice chat shows it, but it stays
// disabled with the offline mark until AuthenSuccess, and Disconnect brings that state back.
TEST_F(ChatWindowTest, OpenButtonWaitsForAuthenticationAndGroupTabFollowsConfig) {
    auto* open = window->GetGameObject()->Find("BtnChatVoice");
    EXPECT_TRUE(open->ActiveSelf());  // the manager's configuration enabled voice chat
    // The button is already shown at this point, so it is hidden by hand; otherwise the check
    // after EnableVoiceChat would pass even if that call did nothing.
    open->SetActive(false);
    window->EnableVoiceChat(true);
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(window->ButtonEnabled());
    EXPECT_TRUE(window->OfflineShown());
    EXPECT_FALSE(window->WindowShown());
    EXPECT_EQ(window->ActiveSubTab(), "TgSupport");
    window->AuthenSuccess();
    EXPECT_TRUE(window->ButtonEnabled());
    EXPECT_FALSE(window->OfflineShown());
    EXPECT_TRUE(window->GetGameObject()->Find("Container/Menu/PanelAddress/TgGroup")->ActiveSelf());
    // The group tab follows the flag as it stands when AuthenSuccess runs, so the call is repeated
    // after the change.
    LoadedConfig::Get()->ChatVoiceConfig->IsShowGroupChat = false;
    window->AuthenSuccess();
    EXPECT_FALSE(window->GetGameObject()->Find("Container/Menu/PanelAddress/TgGroup")->ActiveSelf());
    window->Disconnect();
    EXPECT_FALSE(window->ButtonEnabled());
    EXPECT_TRUE(window->OfflineShown());
}

// The checks come after ProcessDestroys, which carries out the queued destruction; by then both
// the singleton and the manager's reference must be empty.
TEST_F(ChatWindowTest, DisablingVoiceChatDestroysTheWindow) {
    window->EnableVoiceChat(false);
    engine.ProcessDestroys();
    EXPECT_EQ(VChatUIManager::Instance.Get(), nullptr);
    EXPECT_EQ(manager->VChatUI, nullptr);
    // The object behind this pointer is gone, so the member is cleared rather than left dangling.
    window = nullptr;
}

// What arrives while the window is hidden: badge count, badge shown, pending conversation.
TEST_F(ChatWindowTest, BadgesAndPendingConversations) {
    // One row of the table: run acts on a window that is hidden with no conversation open, and the
    // other fields are the state expected afterwards.
    struct Case {
        const char* name;
        std::function<void(ChatWindowTest&)> run;
        int unread;
        std::string badge;
        bool pending;
    };
    // A private message that arrives hidden counts and leaves its conversation pending. A group
    // message only counts, because there is no private conversation to jump to.
    const std::vector<Case> cases = {
        {"hidden private message",
         [](ChatWindowTest& t) { t.window->ReceiveNewPrivateMsg(0, Message("bob", "hi"), "3|bob"); }, 1, "1", true},
        {"two hidden private messages",
         [](ChatWindowTest& t) {
             t.window->ReceiveNewPrivateMsg(0, Message("bob", "hi"), "3|bob");
             t.window->ReceiveNewPrivateMsg(0, Message("bob", "again"), "3|bob");
         },
         2, "2", true},
        {"hidden group message", [](ChatWindowTest& t) { t.window->ReceiveNewGroupMsg("3|ann", "yo"); }, 1, "1", false},
        {"minimise shows 0", [](ChatWindowTest& t) {
             t.window->OnClickOpenChat();
             t.window->OnClickMinimize();
         }, 0, "0", false},
        {"minimise then a message", [](ChatWindowTest& t) {
             t.window->OnClickOpenChat();
             t.window->OnClickMinimize();
             t.window->ReceiveNewGroupMsg("3|ann", "yo");
         }, 1, "1", false},
        {"message while open", [](ChatWindowTest& t) {
             // With the window open the message is seen at once, so it neither counts nor becomes
             // pending.
             t.window->OnClickOpenChat();
             t.window->ReceiveNewPrivateMsg(0, Message("bob", "hi"), "3|bob");
         }, 0, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one window, so each starts from a reset: opening clears the count and
        // the last close leaves the window hidden with no conversation. Without it the two
        // messages of the second case would make the third read 3 instead of 1.
        window->OnClickCloseChat();
        window->OnClickOpenChat();
        window->OnClickCloseChat();
        c.run(*this);
        EXPECT_EQ(window->UnreadCount(), c.unread);
        // The badge is compared only where it has to be visible: with a count above zero, or after
        // a minimise, which shows "0". The case name takes part in this choice, so renaming a
        // minimise case would drop its badge check.
        if (c.unread || std::string(c.name).find("minimise") != std::string::npos) {
            EXPECT_TRUE(window->MessageBadgeShown());
            EXPECT_EQ(window->BadgeText(), c.badge);
        }
        EXPECT_EQ(window->Pending(), c.pending);
    }
}

// Covers both sides of the pending rule: a message for a conversation that is not the current one
// only counts there, while the same message with nothing open becomes pending and is jumped to.
TEST_F(ChatWindowTest, OpeningJumpsToThePendingConversationAndClearsBadges) {
    // Hidden with Bob's conversation open: the agent's message waits in its own conversation and
    // reopening shows Bob's still.
    window->ShowChatBox(EAccountChatType::Agency, Partner(3, "agent", "Agent A", 3), false, false, nullptr);
    // Bob is shown last and so becomes the current conversation; the agent's stays behind it.
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
    window->ReceiveNewPrivateMsg(3, Message("Agent A", "deal?", 3), "3|agent");
    EXPECT_FALSE(window->Pending());
    EXPECT_EQ(window->UnreadOf("3|agent"), 1);
    window->OnClickOpenChat();
    EXPECT_EQ(window->CurrentChatBox(), window->ChatBoxOf("3|bob"));
    window->OnClickCloseChat();  // nothing open, nothing pending survives a close
    window->ReceiveNewPrivateMsg(3, Message("Agent A", "deal?", 3), "3|agent");
    // The close removed both conversations, so this time the same message finds nothing open and
    // is marked pending.
    ASSERT_TRUE(window->Pending());
    window->OnClickOpenChat();
    EXPECT_TRUE(window->WindowShown());
    EXPECT_EQ(window->CurrentChatBox(), window->ChatBoxOf("3|agent"));
    // The jump also selects the sub-tab that fits the partner, here an agency.
    EXPECT_EQ(window->ActiveSubTab(), "TgAgency");
    EXPECT_FALSE(window->Pending());
    EXPECT_EQ(window->UnreadCount(), 0);
    EXPECT_FALSE(window->MessageBadgeShown());
    EXPECT_FALSE(window->CallBadgeShown());
}

// A call has a badge of its own and does not add to the unread count, yet it marks the window
// pending as a private message does. Opening takes the call badge away.
TEST_F(ChatWindowTest, IncomingCallWhileHiddenMarksPendingWithTheCallBadge) {
    window->ShowCallFrom(0, Partner(3, "bob", "Bob", 0));
    EXPECT_TRUE(window->Pending());
    EXPECT_TRUE(window->CallBadgeShown());
    EXPECT_EQ(window->UnreadCount(), 0);
    window->OnClickOpenChat();
    EXPECT_FALSE(window->CallBadgeShown());
}

// The greeting is added when a conversation is created, not each time it is shown. Support and
// Admin greet, a normal user does not.
TEST_F(ChatWindowTest, ConversationsAreReusedAndStartWithTheirGreetings) {
    window->OnClickOpenChat();
    window->ShowChatBox(EAccountChatType::Support, Partner(3, "cskh", "CSKH 1", 2), false, false, nullptr);
    ChatBox* support = window->CurrentChatBox();
    ASSERT_NE(support, nullptr);
    ASSERT_EQ(support->ShownMessages().size(), 1u);
    EXPECT_EQ(support->ShownMessages()[0]->Message(), "Xin chào bạn! CSKH 1 rất vui được hỗ trợ bạn!");
    EXPECT_TRUE(window->MicOn());
    window->ShowChatBox(EAccountChatType::Admin, Partner(3, "admin", "Admin", 1), false, false, nullptr);
    EXPECT_EQ(window->CurrentChatBox()->ShownMessages()[0]->Message(), "Xin chào bạn, tôi là Admin!");
    EXPECT_EQ(manager->ChatType, VChatManager::EChatType::Admin);
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
    EXPECT_TRUE(window->CurrentChatBox()->ShownMessages().empty());
    // The same partner again gives the same object, still with one message. Four calls for three
    // partners therefore leave three conversations.
    window->ShowChatBox(EAccountChatType::Support, Partner(3, "cskh", "CSKH 1", 2), false, false, nullptr);
    EXPECT_EQ(window->CurrentChatBox(), support);
    EXPECT_EQ(support->ShownMessages().size(), 1u);
    EXPECT_EQ(window->ChatBoxCount(), 3u);
    EXPECT_EQ(window->Title(), "CSKH 1");

    // Closing drops the conversations, and ProcessDestroys completes their destruction. The
    // support pointer must not be used from here on.
    window->OnClickCloseChat();
    engine.ProcessDestroys();
    EXPECT_EQ(window->ChatBoxCount(), 0u);
    EXPECT_FALSE(window->WindowShown());
    window->ShowChatBox(EAccountChatType::Support, Partner(3, "cskh", "CSKH 1", 2), false, false, nullptr);
    EXPECT_EQ(window->CurrentChatBox()->ShownMessages().size(), 1u);  // a new view, greeted again
}

// The key in the last argument alone chooses the conversation; the display name inside the message
// is only text and need not be unique.
TEST_F(ChatWindowTest, MessagesLandInTheSendersOwnConversation) {
    // Two senders with one display name: two conversations.
    window->ReceiveNewPrivateMsg(0, Message("Bob", "from the first"), "3|bob");
    window->ReceiveNewPrivateMsg(0, Message("Bob", "from the second"), "3|bob2");
    ASSERT_EQ(window->ChatBoxCount(), 2u);
    EXPECT_EQ(window->ChatBoxOf("3|bob")->ShownMessages().back()->Message(), "from the first");
    EXPECT_EQ(window->ChatBoxOf("3|bob2")->ShownMessages().back()->Message(), "from the second");
    // A payload naming another display name cannot move it into that conversation.
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "carol", "Carol", 0), false, false, nullptr);
    // The payload says Carol but the key says bob, so the text goes to Bob's conversation while
    // Carol's stays open, empty and in the title.
    window->ReceiveNewPrivateMsg(0, Message("Carol", "spoof"), "3|bob");
    EXPECT_TRUE(window->ChatBoxOf("3|carol")->ShownMessages().empty());
    EXPECT_EQ(window->ChatBoxOf("3|bob")->ShownMessages().back()->Message(), "spoof");
    EXPECT_EQ(window->Title(), "Carol");
    // No attested sender: nothing.
    window->ReceiveNewPrivateMsg(0, Message("Dan", "who?"), "");
    // The three are bob, bob2 and carol; the message with an empty key has created none for Dan.
    EXPECT_EQ(window->ChatBoxCount(), 3u);
}

// The input is emptied on every send, accepted or not, so an empty field alone does not show that
// a text went out.
TEST_F(ChatWindowTest, SendingEmptiesTheInputAndShowsOnlyAcceptedTexts) {
    window->OnClickOpenChat();
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
    window->SetInput("");
    window->OnClickSendMessage();
    EXPECT_TRUE(window->CurrentChatBox()->ShownMessages().empty());
    // Without a voice connection the manager refuses: nothing is appended, the toast says so.
    window->SetInput("hello");
    window->OnClickSendMessage();
    EXPECT_EQ(window->Input(), "");
    EXPECT_TRUE(window->CurrentChatBox()->ShownMessages().empty());
    EXPECT_EQ(window->ToastText(), "Không thể liên lạc được");
    // The group view takes the own line at once.
    VChatGroupData group;
    group.Title = "Team";
    // The group has to be set before ShowChatGroup, since the title comes from it.
    manager->CurrentGroupData = group;
    window->ShowChatGroup();
    EXPECT_EQ(manager->ChatType, VChatManager::EChatType::Group);
    EXPECT_EQ(window->Title(), "Team");
    EXPECT_FALSE(window->MicOn());
    window->SetInput("all");
    window->OnClickSendMessage();
    EXPECT_EQ(window->Input(), "");
    EXPECT_NE(window->GroupContent()->Text().find("<color=yellow>me</color>: all\n"), std::string::npos);
    // Leaving resets everything the group view had set: the chat type, the current group and the
    // text log.
    window->OnClickLeaveGroup();
    EXPECT_EQ(manager->ChatType, VChatManager::EChatType::None);
    EXPECT_FALSE(manager->CurrentGroupData);
    EXPECT_EQ(window->GroupContent()->Text(), "");
}

// Uses the group view because its log takes the player's own line at once, which makes a send
// visible without a voice connection.
TEST_F(ChatWindowTest, ReturnInTheMessageFieldSendsAsTheButtonDoes) {
    window->OnClickOpenChat();
    VChatGroupData group;
    group.Title = "Team";
    manager->CurrentGroupData = group;
    window->ShowChatGroup();
    auto* field = window->GetGameObject()->Find("Container/Chat/IfMessage")->GetComponent<Platform::InputField>();
    ASSERT_NE(field, nullptr);
    // Goes through the input field itself rather than SetInput, so that the newline typed later
    // reaches the field's own submit handling.
    field->TypeText("hi all");
    EXPECT_EQ(window->GroupContent()->Text().find("hi all"), std::string::npos) << "typing alone sends nothing";
    field->TypeText("\n");
    EXPECT_NE(window->GroupContent()->Text().find("<color=yellow>me</color>: hi all\n"), std::string::npos);
    EXPECT_EQ(window->Input(), "");
    // An empty field sends nothing on Return either.
    const std::string log = window->GroupContent()->Text();
    // The log is compared as a whole, so even an empty line under the player's name would be
    // noticed.
    field->TypeText("\n");
    EXPECT_EQ(window->GroupContent()->Text(), log);
}

// Codes -48 and -50 have texts of their own, while -1 gives the general text, the same one the
// toast shows after a refused send.
TEST_F(ChatWindowTest, ErrorCodesMapToTheirTexts) {
    EXPECT_EQ(VChatUIManager::MapVChatMessageText(-48), "Tài khoản đã bị chặn. Không thể liên lạc được");
    EXPECT_EQ(VChatUIManager::MapVChatMessageText(-50), "Máy đang bận. Xin bạn liên lạc lại sau!");
    EXPECT_EQ(VChatUIManager::MapVChatMessageText(-1), "Không thể liên lạc được");
}

}  // namespace
}  // namespace ChatWindowTest
