// The agency, group and history panels: agency groups and their heights, the quick show from
// the payment screens, group joining, member counts and sizes, and the history's first 20.

#include "ChatWindowFixture.h"

#include "core/Utils.h"
#include "platform/engine/ui/Toggle.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/PanelAgency.h"
#include "voice/ui/PanelGroup.h"
#include "voice/ui/PanelHistory.h"

namespace ChatWindowTest {
namespace {

// Checks the panels that list agencies, groups and past communications, mostly by their row counts
// and heights. Agencies come through a replaced fetch function whose callback the test holds, so
// the test decides when the list arrives. Groups and history come from canned service answers, and
// group membership is driven through the window, which passes it on to the group panel.
class ListPanelsTest : public ChatWindowFixture {
protected:
    void SetUp() override {
        ChatWindowFixture::SetUp();
        agency = Find<PanelAgency>("Container/Menu/PanelAddress/PanelAgency");
        group = Find<PanelGroup>("Container/Menu/PanelAddress/PanelGroup");
        history = Find<PanelHistory>("Container/Menu/PanelHistory");
        ASSERT_TRUE(agency && group && history);
        // The fetch only counts the call and keeps the success callback. Nothing is listed until
        // the test calls deliver, which makes the time between showing the tab and receiving the
        // list testable.
        agency->GetAgencies = [this](auto ok, auto) {
            ++agencyFetches;
            deliver = ok;
        };
    }
    // Builds the type 2 agencies first and the type 3 ones after them, numbered throughout.
    // Agencies(5, 2) gives agent0 to agent4 as type 2, agent5 and agent6 as type 3, and one more
    // entry of type 1 that the panel must leave out.
    static std::vector<AgencyModel> Agencies(int tier2, int tier3) {
        std::vector<AgencyModel> list;
        for (int i = 0; i < tier2 + tier3; ++i) {
            AgencyModel a;
            a.AccountID = 500 + i;
            a.Nickname = "agent" + std::to_string(i);
            a.AgencyType = i < tier2 ? 2 : 3;
            list.push_back(a);
        }
        AgencyModel other;
        other.AgencyType = 1;  // not listed
        list.push_back(other);
        return list;
    }
    PanelAgency* agency = nullptr;
    PanelGroup* group = nullptr;
    PanelHistory* history = nullptr;
    int agencyFetches = 0;
    // Empty until the panel has asked for the list, and calling an empty std::function throws, so
    // the tests assert it first.
    std::function<void(const std::vector<AgencyModel>&)> deliver;
};

// At most one group is unfolded at a time: opening the second folds the first, and clicking the
// open one again folds it.
TEST_F(ListPanelsTest, AgencyGroupsFoldAndUnfold) {
    window->OnClickOpenChat();
    window->OnClickTabAgency(false);  // switched off: nothing
    Find<Platform::Toggle>("Container/Menu/PanelAddress/TgAgency")->SetIsOn(true);
    Step();
    ASSERT_TRUE(deliver);
    deliver(Agencies(5, 2));
    EXPECT_EQ(agency->Group(1).size(), 5u);
    EXPECT_EQ(agency->Group(2).size(), 2u);
    // The heights fit 50 for each row less 10: 5 * 50 - 10 = 240 and 2 * 50 - 10 = 90.
    EXPECT_EQ(agency->GroupHeight(1), 240);
    EXPECT_EQ(agency->GroupHeight(2), 90);
    agency->OnClickShowAgencies(1);
    // The content is the unfolded group plus 100: 240 + 100 = 340 here, and 90 + 100 = 190 for the
    // second group.
    EXPECT_EQ(agency->ContentHeight(), 340);
    EXPECT_TRUE(agency->Unfolded(1));
    agency->OnClickShowAgencies(2);
    EXPECT_FALSE(agency->Unfolded(1));
    EXPECT_EQ(agency->ContentHeight(), 190);
    agency->OnClickShowAgencies(2);
    EXPECT_EQ(agency->ContentHeight(), 290);
    agency->OnClickShowAgencies(7);  // no such group
    EXPECT_EQ(agency->ContentHeight(), 290);
    // Loaded once.
    Find<Platform::Toggle>("Container/Menu/PanelAddress/TgFriend")->SetIsOn(true);
    Find<Platform::Toggle>("Container/Menu/PanelAddress/TgAgency")->SetIsOn(true);
    Step();
    // Coming back to the tab uses the list already loaded, so the fetch count stays at 1.
    EXPECT_EQ(agencyFetches, 1);
}

// The request to show agent5 has to be remembered until the list is there. In Agencies(5, 2) that
// is the first type 3 entry, so group 2 unfolds on delivery and group 1 stays folded.
TEST_F(ListPanelsTest, QuickShowWaitsForTheListAndTheTab) {
    window->QuickOpenVoiceChat(3, 3, "agent5", 0);
    Step();
    EXPECT_TRUE(window->WindowShown());
    EXPECT_EQ(window->ActiveSubTab(), "TgAgency");
    ASSERT_TRUE(deliver);
    EXPECT_FALSE(agency->Loaded());
    deliver(Agencies(5, 2));  // the list arrives after the tab was shown
    EXPECT_TRUE(agency->Unfolded(2));
    EXPECT_FALSE(agency->Unfolded(1));
    EXPECT_EQ(agency->ContentHeight(), 90 + 100);
    // Another type only shows the window on the last sub-tab.
    window->OnClickCloseChat();
    window->QuickOpenVoiceChat(2, 0, "", 0);
    EXPECT_TRUE(window->WindowShown());
    EXPECT_EQ(window->ActiveSubTab(), "TgSupport");
}

// Goes through one membership from choosing a group to leaving it. The steps build on each other:
// the members, the counts and the refusal to switch all need the group joined at the start.
TEST_F(ListPanelsTest, GroupsJoinCountMembersAndSize) {
    window->OnClickOpenChat();
    Answer("GetListGroups", R"({"ListData":[
        {"CommunicationID":1,"Title":"No channel","ChanelID":0},
        {"CommunicationID":2,"Title":"Team","ChanelID":12},
        {"CommunicationID":3,"Title":"Other","ChanelID":13}]})");
    Find<Platform::Toggle>("Container/Menu/PanelAddress/TgGroup")->SetIsOn(true);
    WaitRequests(1);
    ASSERT_EQ(group->Groups().size(), 3u);
    group->OnClickGroup(0);
    EXPECT_FALSE(manager->CurrentGroupData);  // no channel: not joinable
    EXPECT_FALSE(group->Groups()[0]->Selected());

    group->OnClickGroup(1);
    ASSERT_TRUE(manager->CurrentGroupData);
    EXPECT_EQ(manager->CurrentGroupData->CommunicationID, 2);
    // Choosing the group sets it as current at once, but the title is only a placeholder at this
    // point.
    EXPECT_EQ(window->Title(), "...");
    EXPECT_TRUE(group->Groups()[1]->Selected());
    window->ShowChatGroup();
    // Adds p1 to p3 with IDs 1 to 3 on channel 12, the channel of "Team"; the leave events further
    // down refer to these IDs.
    for (uint32_t s = 1; s <= 3; ++s) {
        auto* row = Platform::GameObject::Create("player")->AddComponent<VoicePlayer>();
        row->SetInfo("3|p" + std::to_string(s), s, 12);
        window->AddUserToGroup(static_cast<int32_t>(s), row);
    }
    EXPECT_EQ(group->Groups()[1]->CountText(), "(3)");
    EXPECT_EQ(group->Groups()[1]->GroupData.TotalUsers, 3);
    // Three members at 50 each make 150.
    EXPECT_EQ(ChatUi::Height(group->PanelMembers.Get()), 150);
    EXPECT_EQ(ChatUi::Height(group->Content.Get()), 290);  // 150 + 120 stays under 290

    group->OnClickShowMembers(2);  // not the player's group
    EXPECT_FALSE(group->PanelMembers->ActiveSelf());
    group->OnClickShowMembers(1);
    EXPECT_TRUE(group->PanelMembers->ActiveSelf());
    // The member list is placed directly below the row of its group, so it appears to unfold from
    // it.
    EXPECT_EQ(group->PanelMembers->SiblingIndex(), group->Groups()[1]->GetGameObject()->SiblingIndex() + 1);
    // A vertical scale of -1 turns the button upside down while the list is open.
    EXPECT_EQ(group->Groups()[1]->ButtonShowMembers->GetTransform()->LocalScale().y, -1);

    // A second user joins the channel and leaves it.
    window->ShowUserJoinOrLeaveGroup(1, 4, "3|bob");
    EXPECT_NE(window->GroupContent()->Text().find(Utils::FormatPhrase("vc18", {"bob"})), std::string::npos);
    // ID 2 is the listed p2, so the count goes from 3 to 2. The join of bob before it wrote a line
    // to the log but added no member.
    window->ShowUserJoinOrLeaveGroup(-1, 2, "3|p2");
    EXPECT_EQ(group->MembersCount(), 2);  // only the leave of a listed member lowers the count
    EXPECT_EQ(group->ShownMembers().size(), 2u);
    window->ShowUserJoinOrLeaveGroup(-1, 99, "3|ghost");  // never listed: the count stays
    EXPECT_EQ(group->MembersCount(), 2);
    EXPECT_EQ(group->Groups()[1]->CountText(), "(2)");

    // In a group, another group cannot be chosen.
    group->OnClickGroup(2);
    EXPECT_EQ(window->ToastText(), "Bạn phải rời khỏi nhóm hiện tại");
    // Leaving hides and empties the member list and deselects the row, which undoes what joining
    // had set.
    window->OnClickLeaveGroup();
    EXPECT_FALSE(group->PanelMembers->ActiveSelf());
    EXPECT_TRUE(group->ShownMembers().empty());
    EXPECT_FALSE(group->Groups()[1]->Selected());
}

// The answer holds 25 records, five more than the panel shows, and the rows keep the order of the
// answer: t0 to t19.
TEST_F(ListPanelsTest, HistoryShowsTheFirstTwenty) {
    std::string list;
    // Even records get type 1 and odd ones type 2, so the first two rows cover both icons: a
    // message for t0 and an outgoing call for t1.
    for (int i = 0; i < 25; ++i)
        list += std::string(i ? "," : "") + R"({"Type":)" + (i % 2 ? "2" : "1") + R"(,"AccountType":0,"Title":"t)" +
                std::to_string(i) + R"(","UpdateTime":"2026-12-27T08:05:00"})";
    Answer("GetListCommunications", R"({"ListData":[)" + list + "]}");
    window->OnClickOpenChat();
    window->OnClickTabHistory();
    WaitRequests(1);
    auto rows = history->ShownRows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0]->Name(), "t0");
    EXPECT_EQ(rows[19]->Name(), "t19");
    EXPECT_EQ(rows[0]->Time(), "08:05 27/12");
    EXPECT_EQ(rows[0]->TypeIcon(), "SprMessage");
    EXPECT_EQ(rows[1]->TypeIcon(), "SprCallOut");
    // The height counts only the rows shown: 20 * 50 = 1000, not 1250 for all 25 records.
    EXPECT_EQ(ChatUi::Height(history->Content.Get()), 1000);
}

}  // namespace
}  // namespace ChatWindowTest
