// The contact rows and panels over the voice-chat service's recorded answers: list order and
// sizes, search results, the friend-request notices, and block and unblock.

#include "ChatWindowFixture.h"

#include "core/VerrinLocalization.h"
#include "platform/engine/ui/Toggle.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/PanelAddFriend.h"
#include "voice/ui/PanelBlock.h"
#include "voice/ui/PanelFriend.h"
#include "voice/ui/PanelSearch.h"

#include <map>

namespace ChatWindowTest {
namespace {

// Runs the friend, search and add-friend panels against canned service answers, with this contact
// list as the common start. A test sets an answer, acts on a panel, waits for the request count to
// rise and then reads rows, notices and toasts. In the records Type 3 is a friend, 2 a received
// request and 1 a sent one. The agent has AccountType 3 and Bob is blocked. WaitRequests takes the
// total number of requests so far, so an added or removed request shifts the numbers after it.
constexpr const char* kContacts = R"({"ListData":[
  {"LogID":11,"AccountID":1,"Nickname":"f1","Type":3},
  {"LogID":12,"AccountID":2,"Nickname":"req1","Type":2,"Messages":"add me"},
  {"LogID":13,"AccountID":3,"Nickname":"agent","Type":3,"AccountType":3},
  {"LogID":14,"AccountID":4,"Nickname":"Bob","Type":3,"IsBlock":1},
  {"LogID":15,"AccountID":5,"Nickname":"sent1","Type":1}]})";

class ContactPanelsTest : public ChatWindowFixture {
protected:
    // The window is opened before the panels are looked up. A failed assertion here keeps the test
    // body from running, so the tests use the three pointers without checking them.
    void SetUp() override {
        ChatWindowFixture::SetUp();
        window->OnClickOpenChat();
        friends = Find<PanelFriend>("Container/Menu/PanelAddress/PanelFriend");
        addFriend = Find<PanelAddFriend>("Container/PanelAddFriend");
        search = Find<PanelSearch>("Container/Menu/PanelSearch");
        ASSERT_TRUE(friends && addFriend && search);
    }
    // Switches to another sub-tab first, so that the friend toggle really changes even when it was
    // already on; only then is the list asked for again. The count is read beforehand, which lets
    // the helper work after other requests.
    void ShowFriends() {
        const size_t before = server.RequestCount();
        Find<Platform::Toggle>("Container/Menu/PanelAddress/TgSupport")->SetIsOn(true);
        Find<Platform::Toggle>("Container/Menu/PanelAddress/TgFriend")->SetIsOn(true);
        WaitRequests(before + 1);
    }
    // Gives each row as nickname and numeric account type. In these tests 0 is a friend, 101
    // someone with no known relation, 102 a sent request and 103 a received one.
    std::vector<std::string> Names(const std::vector<UserEntry*>& rows) {
        std::vector<std::string> out;
        for (auto* r : rows) out.push_back(r->NickName + ":" + std::to_string(static_cast<int>(r->AccountType)));
        return out;
    }
    PanelFriend* friends = nullptr;
    PanelAddFriend* addFriend = nullptr;
    PanelSearch* search = nullptr;
};

// Five records give four rows, as the agent is left out. The answer has f1, req1, Bob, sent1 in
// that order, but both requests are shown above the friends, with the later sent1 on top.
TEST_F(ContactPanelsTest, FriendListPutsRequestsFirstAndLeavesAgenciesOut) {
    Answer("GetListAccountRequests", kContacts);
    ShowFriends();
    EXPECT_EQ(Names(friends->ShownRows()),
              (std::vector<std::string>{"sent1:102", "req1:103", "f1:0", "Bob:0"}));
    // Four rows of 50 make 200.
    EXPECT_EQ(ChatUi::Height(friends->Content.Get()), 200);
    EXPECT_EQ(friends->ShownRows()[3]->IsBlock(), true);

    // A shorter list hides the rows left over; the container keeps every row that exists.
    Answer("GetListAccountRequests", R"({"ListData":[{"AccountID":1,"Nickname":"f1","Type":3}]})");
    ShowFriends();
    EXPECT_EQ(Names(friends->ShownRows()), (std::vector<std::string>{"f1:0"}));
    EXPECT_EQ(ChatUi::Height(friends->Content.Get()), 200);

    // An unreadable answer never reaches the panel: its rows (hidden with the panel) stay as they were.
    Answer("GetListAccountRequests", "not json");
    ShowFriends();
    EXPECT_TRUE(friends->ShownRows().empty());
    // Rows() holds every row ever made, in answer order, while ShownRows() holds the visible ones
    // in display order; the four rows are reused by later answers.
    ASSERT_EQ(friends->Rows().size(), 4u);
    EXPECT_EQ(friends->Rows()[0]->NickName, "f1");
}

// Messages that came before the friend list was shown wait on their senders' rows when it loads;
// a sender the list does not hold gets a row of its own at the end.
TEST_F(ContactPanelsTest, MessagesBeforeTheListLoadsAreMarkedOnTheirSendersRows) {
    // Another conversation is opened first because a message that arrives with nothing open would
    // open its own conversation, and would then be read instead of counted.
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "cy", "Cy", 0), false, false, nullptr);
    window->ReceiveNewPrivateMsg(0, Message("f1", "one"), "3|f1");
    window->ReceiveNewPrivateMsg(0, Message("f1", "two"), "3|f1");
    window->ReceiveNewPrivateMsg(0, Message("zed", "who am I"), "3|zed");  // no friend: no row of the list
    Answer("GetListAccountRequests", kContacts);
    ShowFriends();
    std::map<std::string, int32_t> marks;
    // Collected by nickname, so the comparison does not depend on the display order; the place of
    // zed at the end is checked separately.
    for (auto* row : friends->ShownRows()) marks[row->NickName] = row->Unread();
    EXPECT_EQ(marks, (std::map<std::string, int32_t>{{"sent1", 0}, {"req1", 0}, {"f1", 2}, {"Bob", 0}, {"zed", 1}}));
    EXPECT_EQ(friends->ShownRows().back()->NickName, "zed");
    // Opening the conversation shows the messages and reads them.
    ChatBox* f1 = window->ChatBoxOf("3|f1");
    ASSERT_NE(f1, nullptr);
    // The partner data is taken from the conversation that the messages created, so this shows
    // that same conversation instead of making a second one.
    window->ShowChatBox(EAccountChatType::NormalUser, f1->CommunicationData, false, false, nullptr);
    EXPECT_EQ(f1->ShownMessages().size(), 2u);
    EXPECT_EQ(window->UnreadOfNickname("f1"), 0);
}

// The account search and the relation lookup are separate steps: the contact list is requested
// only after the account was found, and its records decide which kind of row is shown.
TEST_F(ContactPanelsTest, SearchClassifiesByExactNickname) {
    Answer("GetListAccountRequests", kContacts);
    struct Case {
        std::string nick;
        std::string row;
        int32_t accountId;  // an unknown relation keeps the account the search found
    };
    // The match is case-sensitive: "Bob" finds record 4 and is a friend, while "bob" matches none
    // and keeps account 55 from the search with type 101.
    for (const Case& c : std::vector<Case>{{"Bob", "Bob:0", 4}, {"bob", "bob:101", 55}, {"req1", "req1:103", 2},
                                           {"sent1", "sent1:102", 5}}) {
        SCOPED_TRACE(c.nick);
        const size_t before = server.RequestCount();
        window->SetSearch(c.nick);
        window->OnClickSearch();
        WaitRequests(before + 1);
        ASSERT_TRUE(search->UserSearchResult->GetGameObject()->ActiveSelf());
        EXPECT_EQ(Names({search->UserSearchResult.Get()}), std::vector<std::string>{c.row});
        EXPECT_EQ(search->UserSearchResult->AccountId, c.accountId);
        EXPECT_TRUE(search->GetGameObject()->ActiveSelf());
    }
    // A record without its Type says nothing of the relation: not found, not the last result.
    Answer("GetListAccountRequests", R"({"ListData":[{"LogID":16,"AccountID":6,"Nickname":"notype"}]})");
    {
        const size_t before = server.RequestCount();
        window->SetSearch("notype");
        window->OnClickSearch();
        WaitRequests(before + 1);
        // The loop ended with sent1:102 and account 5, so a row left over from that search would
        // fail both checks.
        EXPECT_EQ(Names({search->UserSearchResult.Get()}), std::vector<std::string>{"notype:101"});
        EXPECT_EQ(search->UserSearchResult->AccountId, 55);
    }

    // An empty search and an unknown account both stop before the contact list is requested, so
    // the request count must not move.
    const size_t before = server.RequestCount();
    window->SetSearch("");
    window->OnClickSearch();
    window->SetSearch("ghost");
    window->OnClickSearch();
    Step();
    EXPECT_EQ(server.RequestCount(), before);
    EXPECT_EQ(searched.back(), "ghost");
    EXPECT_EQ(window->ToastText(), "Tài khoản bạn muốn tìm không tồn tại!");
}

// Follows one request through its states: not a friend, refused, sent, cancelled. The notice moves
// only when the service accepts the step.
TEST_F(ContactPanelsTest, FriendRequestNoticesFollowTheAnswers) {
    Answer("GetListAccountRequests", kContacts);
    window->SetSearch("stranger");
    window->OnClickSearch();
    WaitRequests(1);
    search->OnClickUser();
    EXPECT_EQ(addFriend->ShownNotice(), "NotifyNotFriend");
    EXPECT_EQ(addFriend->NoticeText(), "<color=yellow>stranger</color> không phải bạn bè");

    addFriend->OnClickAddFriend();
    // A negative response leaves the notice as it was and raises a toast.
    Answer("CreatedAccountRequests", R"({"Response":-3})");
    addFriend->OnClickSendRequest();
    WaitRequests(2);
    EXPECT_EQ(addFriend->ShownNotice(), "NotifyNotFriend");
    EXPECT_EQ(window->ToastText(), VerrinLocalization::GetTranslationText("vc44"));

    Answer("CreatedAccountRequests", R"({"Response":77})");
    addFriend->OnClickSendRequest();
    WaitRequests(3);
    EXPECT_EQ(addFriend->ShownNotice(), "NotifySentFriend");
    // A positive response is the log ID of the new request, so 77 is kept by the panel.
    EXPECT_EQ(addFriend->LogId(), 77);

    // For this call 0 means success, unlike the creation above, where success is a positive ID.
    Answer("ConfirmAccountRequests", R"({"Response":0})");
    addFriend->OnClickCancelRequest();
    WaitRequests(4);
    EXPECT_EQ(addFriend->ShownNotice(), "NotifyNotFriend");
    // The cancel is the fourth and latest request, so it is the last one recorded; it goes through
    // the confirm call with status 4.
    const auto cancel = server.Requests().back();
    EXPECT_NE(cancel.body.find("\"Status\":4"), std::string::npos) << cancel.body;
}

// The row object is changed in place: after acceptance it is a normal friend and still carries log
// ID 12 from its record. A refused confirmation leaves the notice open, so that the same button
// can be used again.
TEST_F(ContactPanelsTest, AcceptingARequestTurnsTheRowIntoAFriend) {
    Answer("GetListAccountRequests", kContacts);
    ShowFriends();
    friends->OnClickUser(1);  // row 1 holds the received request
    UserEntry* row = friends->Rows()[1].Get();
    ASSERT_EQ(row->NickName, "req1");
    EXPECT_EQ(addFriend->ShownNotice(), "NotifyReceivedFriend");
    EXPECT_EQ(addFriend->NoticeText(), "<color=yellow>req1</color> gửi lời mời kết bạn!");

    Answer("ConfirmAccountRequests", R"({"Response":-1})");
    addFriend->OnClickAccept();
    WaitRequests(2);
    EXPECT_EQ(addFriend->ShownNotice(), "NotifyReceivedFriend");
    Answer("ConfirmAccountRequests", R"({"Response":0})");
    addFriend->OnClickAccept();
    WaitRequests(3);
    EXPECT_EQ(row->AccountType, EAccountChatType::NormalUser);
    EXPECT_TRUE(row->IsFriend());
    EXPECT_EQ(row->AccountData().LogID, 12);
    EXPECT_EQ(addFriend->ShownNotice(), "");
}

// Tapping a blocked contact shows the notice instead of opening a conversation, hence the count of
// 0.
TEST_F(ContactPanelsTest, BlockedRowShowsTheNoticeAndUnblocks) {
    Answer("GetListAccountRequests", kContacts);
    ShowFriends();
    friends->OnClickUser(2);  // rows are in answer order; the list puts requests on top
    UserEntry* bob = friends->Rows()[2].Get();
    ASSERT_EQ(bob->NickName, "Bob");
    EXPECT_EQ(window->BlockNotice(), "Bob đang bị chặn");
    EXPECT_EQ(window->ChatBoxCount(), 0u);

    // A negative response keeps the block and the notice and only raises a toast; 1 lifts both.
    Answer("UnBlockAccount", R"({"Response":-2})");
    window->OnClickUnblock();
    WaitRequests(2);
    EXPECT_EQ(window->ToastText(), "Thao tác không thành công");
    EXPECT_TRUE(bob->IsBlock());
    Answer("UnBlockAccount", R"({"Response":1})");
    window->OnClickUnblock();
    WaitRequests(3);
    EXPECT_EQ(window->BlockNotice(), "");
    EXPECT_FALSE(bob->IsBlock());
}

// A row's notice goes with its list: another sub-tab of the address book does not keep it.
TEST_F(ContactPanelsTest, TheBlockNoticeGoesWithTheListItWasTappedIn) {
    Answer("GetListAccountRequests", kContacts);
    ShowFriends();
    friends->OnClickUser(2);
    ASSERT_EQ(window->BlockNotice(), "Bob đang bị chặn");
    // Leaving the friend list is enough to clear the notice; no unblock request is involved.
    Find<Platform::Toggle>("Container/Menu/PanelAddress/TgSupport")->SetIsOn(true);
    EXPECT_EQ(window->BlockNotice(), "");
}

TEST_F(ContactPanelsTest, BlockingTheCurrentPartnerMarksItsRow) {
    Answer("GetListAccountRequests", kContacts);
    ShowFriends();
    UserEntry* f1 = friends->Rows()[0].Get();
    // The contact's row object goes along as the last argument, where most tests pass nullptr; it
    // is the row that the block has to mark.
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "f1", "f1", 0), false, false, f1->GetGameObject());
    Answer("BlockAccount", R"({"Response":-1})");
    window->OnClickBlock();
    // The friend list was request 1, so the refused block is 2 and the accepted one 3.
    WaitRequests(2);
    EXPECT_EQ(window->ToastText(), "Thao tác không thành công!");
    EXPECT_FALSE(f1->IsBlock());
    Answer("BlockAccount", R"({"Response":1})");
    window->OnClickBlock();
    WaitRequests(3);
    EXPECT_TRUE(f1->IsBlock());
    // The blocked partner's conversation is hidden but not removed: it can still be reached as the
    // current one.
    EXPECT_FALSE(window->CurrentChatBox()->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace ChatWindowTest
