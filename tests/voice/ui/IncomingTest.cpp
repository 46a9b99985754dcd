// What arrives from other players while a conversation is open: messages of two partners at once
// each go to their own conversation (the open one keeps its partner and title, the other counts
// on its row), and names with markup are shown as written.

#include "ChatWindowFixture.h"

#include "core/Utils.h"
#include "voice/ui/UserEntry.h"

namespace ChatWindowTest {
namespace {

class IncomingTest : public ChatWindowFixture {};

TEST_F(IncomingTest, TwoPartnersWritingAtOnceEachKeepTheirConversation) {
    window->OnClickOpenChat();
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
    ChatBox* bob = window->CurrentChatBox();
    ASSERT_NE(bob, nullptr);
    // Lan's contact row, as the friend list shows it.
    auto* rowObject = Platform::GameObject::Create("LanRow", window->GetGameObject());
    auto* unread = Platform::GameObject::Create("UnReadMsg", rowObject, false);
    Platform::GameObject::Create("TxtCount", unread)->AddComponent<Platform::Text>();
    auto* row = rowObject->AddComponent<UserEntry>();
    row->SetInfo(EAccountChatType::NormalUser, 32, "lan", true, nullptr);

    window->ReceiveNewPrivateMsg(0, Message("Lan", "chao"), "3|lan");
    window->ReceiveNewPrivateMsg(0, Message("Bob", "o day"), "3|bob");
    window->ReceiveNewPrivateMsg(0, Message("Lan", "ban oi"), "3|lan");
    EXPECT_EQ(window->CurrentChatBox(), bob);
    EXPECT_EQ(window->Title(), "Bob");
    EXPECT_EQ(manager->CurrentCommunication->Nickname, std::optional<std::string>("bob"));
    EXPECT_EQ(bob->ShownMessages().back()->Message(), "o day");
    ChatBox* lan = window->ChatBoxOf("3|lan");
    ASSERT_NE(lan, nullptr);
    EXPECT_FALSE(lan->GetGameObject()->ActiveSelf());
    EXPECT_EQ(lan->ShownMessages().size(), 2u);
    EXPECT_EQ(window->UnreadOf("3|lan"), 2);
    EXPECT_EQ(window->UnreadOf("3|bob"), 0);
    EXPECT_EQ(row->Unread(), 2);
    EXPECT_TRUE(unread->ActiveSelf());
    EXPECT_EQ(unread->Find("TxtCount")->GetComponent<Platform::Text>()->GetText(), "2");
    // Opening Lan's conversation reads it.
    window->ShowChatBox(EAccountChatType::NormalUser, lan->CommunicationData, false, false, nullptr);
    EXPECT_EQ(window->CurrentChatBox(), lan);
    EXPECT_EQ(window->Title(), "Lan");
    EXPECT_EQ(window->UnreadOf("3|lan"), 0);
    EXPECT_FALSE(unread->ActiveSelf());
}

TEST_F(IncomingTest, AFirstMessageWithNothingOpenOpensItsConversationUnderTheSendersName) {
    window->OnClickOpenChat();
    VChatMessageModel bare;  // what this client sends: no names in the payload
    bare.PortalID = 3;
    bare.Message = "hello";
    bare.CommunicationID = "9";
    window->ReceiveNewPrivateMsg(0, bare, "3|lan");
    ChatBox* lan = window->ChatBoxOf("3|lan");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(window->CurrentChatBox(), lan);
    EXPECT_EQ(lan->CommunicationData.GetNicknameInPortal(), "3|lan");
    EXPECT_EQ(window->Title(), "lan");
}

TEST_F(IncomingTest, NamesWithMarkupAreShownAsWritten) {
    window->OnClickOpenChat();
    const std::string name = "<color=red>Admin</color>";
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "mallory", name, 0), false, false, nullptr);
    EXPECT_EQ(window->Title(), Utils::EscapeRichText(name));
    EXPECT_NE(window->Title(), name);
}

}  // namespace
}  // namespace ChatWindowTest
