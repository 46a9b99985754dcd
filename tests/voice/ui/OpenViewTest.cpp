// What the player has open stays open with its input: a conversation's late answer after the
// player moved elsewhere, an incoming call (a banner over the open conversation) and a private
// message while the group is open change neither the view nor the line being typed.

#include "ChatWindowFixture.h"

#include "core/MessageContext.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "voice/ui/CallRow.h"
#include "voice/ui/PanelCalling.h"
#include "support/ToldNotices.h"

namespace ChatWindowTest {
namespace {

class OpenViewTest : public ChatWindowFixture {
protected:
    void SetUp() override {
        ChatWindowFixture::SetUp();
        window->OnClickOpenChat();
        // Named as the friend list names him, so that his conversation opened again looks the same.
        window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "bob", 0), false, false, nullptr);
        bob = window->CurrentChatBox();
        ASSERT_NE(bob, nullptr);
        window->SetInput("hello Bob");
    }
    void ExpectBobOpen() {
        EXPECT_EQ(window->CurrentChatBox(), bob);
        EXPECT_TRUE(bob->GetGameObject()->ActiveSelf());
        EXPECT_EQ(window->Title(), "bob");
        EXPECT_EQ(window->Input(), "hello Bob");
        ASSERT_TRUE(manager->CurrentCommunication);
        EXPECT_EQ(manager->CurrentCommunication->Nickname, std::optional<std::string>("bob"));
    }
    static std::vector<std::string> CallRows(ChatBox* view) {
        std::vector<std::string> out;
        for (auto* row : view->GetGameObject()->GetComponentsInChildren<CallRow>(true))
            if (row->GetGameObject()->ActiveSelf()) out.push_back(row->TypeName());
        return out;
    }
    ChatBox* bob = nullptr;
};

// Each way the player moves on before a friend's conversation is answered: the answer opens
// nothing, and the view the player moved to keeps its input.
TEST_F(OpenViewTest, AConversationAnsweredAfterThePlayerMovedOnTakesNothingOver) {
    Answer("CreatedCommunications", R"({"Response":1,"CommunicationID":41})");
    struct Case {
        const char* name;
        std::function<void()> moveOn;
    };
    const Case cases[] = {
        {"back to an open conversation", [&] {
             window->ShowChatBox(EAccountChatType::NormalUser, bob->CommunicationData, false, false, nullptr);
             manager->ConversationMoved();
         }},
        {"to another friend, answered first", [&] { manager->OnClickChatFriend(6, "bob", 0, 0, nullptr); }},
        {"to support", [&] {
             manager->CurrentSupportData = Partner(3, "cskh", "CSKH", static_cast<int32_t>(EAccountChatType::Support));
             manager->OnClickChatSupport();
             manager->CurrentSupportData.reset();
             window->ShowChatBox(EAccountChatType::NormalUser, bob->CommunicationData, false, false, nullptr);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const size_t before = server.RequestCount();
        manager->OnClickChatFriend(5, "ann", 0, 0, nullptr);  // asked, not yet answered
        k.moveOn();
        window->SetInput("hello Bob");
        WaitRequests(before + 1);
        WaitRequests(server.RequestCount());
        EXPECT_EQ(window->ChatBoxOf("3|ann"), nullptr) << "the late answer opened its conversation";
        ExpectBobOpen();
    }
    // Nothing in between: the answer opens the conversation asked for.
    const size_t before = server.RequestCount();
    manager->OnClickChatFriend(5, "ann", 0, 0, nullptr);
    WaitRequests(before + 1);
    ASSERT_NE(window->ChatBoxOf("3|ann"), nullptr);
    EXPECT_EQ(window->CurrentChatBox(), window->ChatBoxOf("3|ann"));
}

// A call while another conversation is open rings on a banner over it; the call's row waits in
// the caller's own conversation, which the banner's answer opens.
TEST_F(OpenViewTest, ACallWhileAnotherConversationIsOpenRingsOnABanner) {
    PanelCalling* banner = window->CallBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->GetGameObject()->ActiveInHierarchy());
    window->ShowCallFrom(0, Partner(3, "ann", "Ann", 0));
    ExpectBobOpen();
    EXPECT_TRUE(banner->PanelCallingFrom->ActiveInHierarchy());
    EXPECT_EQ(banner->TxtCallFrom->GetText(), Utils::FormatPhrase("vc54", {"Ann"}));
    ChatBox* ann = window->ChatBoxOf("3|ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_FALSE(ann->GetGameObject()->ActiveSelf());
    EXPECT_EQ(CallRows(ann), std::vector<std::string>{"CallFromElement"});
    EXPECT_TRUE(CallRows(bob).empty());
    // The banner has no wait of its own: the manager's ends the call.
    RunFor(25);
    EXPECT_TRUE(banner->PanelCallingFrom->ActiveInHierarchy());
    // The end of the call takes the banner away; the open conversation stays.
    window->ShowCallStoped();
    EXPECT_FALSE(banner->GetGameObject()->ActiveInHierarchy());
    ExpectBobOpen();
    EXPECT_EQ(CallRows(ann), std::vector<std::string>{"CallStopedElement"});

    // Answered on the banner: the caller's conversation opens with the call.
    window->ShowCallFrom(0, Partner(3, "ann", "Ann", 0));
    banner->OnClickAnswerYes();
    EXPECT_EQ(window->CurrentChatBox(), ann);
    EXPECT_EQ(window->Title(), "Ann");
    EXPECT_FALSE(banner->GetGameObject()->ActiveInHierarchy());
}

// The banner's answer works from the frame the banner first shows in; answered over the group,
// the call's conversation opens with its own head (no group leave over its stop) and the group
// closes.
TEST_F(OpenViewTest, TheBannerAnsweredOverTheGroupOpensTheCallWithItsOwnHead) {
    window->OnClickJoinGroup();
    window->ShowChatGroup();
    auto* leave = window->GetGameObject()->Find("Container/Chat/BtnLeaveGroup");
    ASSERT_TRUE(leave->ActiveSelf());
    window->ShowCallFrom(0, Partner(3, "ann", "Ann", 0));
    PanelCalling* banner = window->CallBanner();
    ASSERT_TRUE(banner->PanelCallingFrom->ActiveInHierarchy());
    banner->BtnAnswerYes->OnClick().Invoke();  // no frame in between
    EXPECT_FALSE(banner->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(window->CurrentChatBox(), window->ChatBoxOf("3|ann"));
    EXPECT_EQ(window->Title(), "Ann");
    EXPECT_FALSE(leave->ActiveSelf());
    EXPECT_FALSE(window->GroupContent()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->ChatType, VChatManager::EChatType::None);
}

// A private message while the group is open goes to its sender's conversation and its mark.
TEST_F(OpenViewTest, APrivateMessageWhileTheGroupIsOpenLeavesTheGroupOpen) {
    window->ShowChatGroup();
    window->SetInput("hello all");
    ASSERT_TRUE(window->GroupContent()->GetGameObject()->ActiveSelf());
    window->ReceiveNewPrivateMsg(0, Message("Ann", "psst"), "3|ann");
    EXPECT_TRUE(window->GroupContent()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(window->Input(), "hello all");
    ChatBox* ann = window->ChatBoxOf("3|ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_FALSE(ann->GetGameObject()->ActiveSelf());
    EXPECT_EQ(window->UnreadOf("3|ann"), 1);

    // As the voice server delivers them: a text to the player alone is Ann's, a text to the
    // group's channel is the group's.
    MumbleProto::UserState annUser;
    annUser.set_session(12), annUser.set_name("3|ann");
    manager->Client()->AddUser(annUser);
    Step();
    auto text = [](const char* line, bool toChannel) {
        MumbleProto::TextMessage t;
        t.set_actor(12);
        if (toChannel) t.add_channel_id(1);
        else t.add_session(9);
        t.set_message(std::string(R"({"AccountType":0,"PortalID":3,"Message":")") + line + "\"}");
        return t;
    };
    manager->ReceiveTextMessage(text("just you", false));
    manager->ReceiveTextMessage(text("hello group", true));
    EXPECT_EQ(window->UnreadOf("3|ann"), 2);
    const std::string log = window->GroupContent()->Textchat->GetText();
    EXPECT_EQ(log.find("just you"), std::string::npos) << log;
    EXPECT_NE(log.find("hello group"), std::string::npos) << log;
    EXPECT_EQ(window->Input(), "hello all");
}

// Every request with the loading sign (a conversation, the group list) waits with a deadline: an
// answer that never comes tells the player once and takes the sign away; an answer in time, or a
// newer request, ends the older wait with nothing told.
TEST_F(OpenViewTest, ALoadingSignWithoutAnAnswerIsToldAndGoesAtItsDeadline) {
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    const double wait = VChatManager::LoadingSeconds;
    if (!manager->PanelLoading) manager->PanelLoading = Platform::Handle<Platform::GameObject>(Platform::GameObject::Create("Loading"));
    manager->ShowLoading();
    Step(wait - 1);
    EXPECT_TRUE(manager->LoadingShown());
    manager->HideLoading();  // answered in time
    Step(2);
    EXPECT_TRUE(told.empty());

    manager->ShowLoading();
    Step(wait - 1);
    manager->ShowLoading();  // a newer request: its own full wait
    Step(2);
    EXPECT_TRUE(manager->LoadingShown());
    EXPECT_TRUE(told.empty());
    Step(wait);
    EXPECT_FALSE(manager->LoadingShown());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], VerrinLocalization::GetTranslationText("me12"));
    Step(wait);
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace ChatWindowTest
