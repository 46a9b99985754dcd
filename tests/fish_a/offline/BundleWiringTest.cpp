// The wiring of bundle parts, which this build leaves switched off.
#include <gtest/gtest.h>

#include "fish_a/offline/BundleReferences.h"
#include "fish_a/offline/GameObjectManager.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

// Checks how bundle parts find their place: the manager maps a type number to a slot or an action,
// and the placing helpers copy a part's references into the records that BundleScreens points to.
// Those pointers are static, so a test that sets them must clear them again before its local
// records go. Nodes and components are built by hand in each test.
class BundleWiringTest : public Platform::Testing::EngineTest {};

TEST_F(BundleWiringTest, SlotsByReferenceType) {
    auto* root = Platform::GameObject::Create("Manager");
    auto* manager = root->AddComponent<Vurev::GameObjectManager>();
    auto* water = Platform::GameObject::Create("Water", root);
    auto* lobby = Platform::GameObject::Create("MidLobby", root);
    manager->slots[10] = water;
    manager->slots[1] = lobby;
    // Types 10 and 11 share the slot stored at 10. A type with an empty slot gives null, and so
    // does a negative one.
    const struct {
        int32_t type;
        Platform::GameObject* slot;
    } cases[] = {{10, water}, {11, water}, {1, lobby}, {0, nullptr}, {30, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(manager->GetParent(c.type), c.slot) << c.type;
}

TEST_F(BundleWiringTest, ActionsOutsideTheKindsDoNothing) {
    auto* root = Platform::GameObject::Create("Manager");
    auto* manager = root->AddComponent<Vurev::GameObjectManager>();
    auto* part = Platform::GameObject::Create("Part");
    // 63 and -1 lie outside the kinds: the call answers false and stores nothing. True only says
    // that the kind is known, as 57 shows below, where nothing gets filled.
    EXPECT_FALSE(manager->IvokeAction(63, part));
    EXPECT_FALSE(manager->IvokeAction(-1, part));
    EXPECT_EQ(manager->bulletOffline, nullptr);
    EXPECT_TRUE(manager->IvokeAction(10, part));
    EXPECT_EQ(manager->bulletOffline, part);
    EXPECT_TRUE(manager->IvokeAction(57, part));  // no templates: FISH_16 fills nothing
}

TEST_F(BundleWiringTest, HelperSwitchesItselfOffAndChangesNothing) {
    auto* slot = Platform::GameObject::Create("Slot");
    auto* root = Platform::GameObject::Create("Manager");
    // Slot 12 is filled on purpose: when the part stays where it is, that is the helper's doing
    // and not a lack of somewhere to go.
    root->AddComponent<Vurev::GameObjectManager>()->slots[12] = slot;
    Step();
    auto* part = Platform::GameObject::Create("Coin(Clone)");
    auto* helper = part->AddComponent<Vurev::ImportToParentHelper>();
    // Type and isActive are set before the step, in which the helper has its first chance to act.
    helper->type = 12;
    helper->isActive = false;
    Step();
    EXPECT_FALSE(helper->Enabled());
    EXPECT_FALSE(helper->isCreate);
    EXPECT_EQ(part->Name(), "Coin(Clone)");
    EXPECT_EQ(part->Parent(), nullptr);
    // The helper's isActive concerns the helper alone; the part itself stays active and keeps its
    // name, "(Clone)" included.
    EXPECT_TRUE(part->ActiveSelf());
}

// Each placing helper copies its part's marker into the screen's record; with no record or no
// marker it copies nothing.
TEST_F(BundleWiringTest, SetReferenceCopiesTheMarkerIntoItsScreen) {
    using namespace Vurev;
    auto* part = Platform::GameObject::Create("Part");
    auto* label = part->AddComponent<Platform::Text>();
    auto* node = Platform::GameObject::Create("Node", part);
    auto* sync = node->AddComponent<SyncTimeControl>();
    auto* battle = part->AddComponent<ContentBattleIngame>();
    battle->infoLeaderBoard = node;
    auto* row = node->AddComponent<BattleViewUserInfo>();
    // Five rows are given, one more than the board takes, so the copy has to stop by itself.
    battle->userInfoView.assign(5, Platform::Handle<BattleViewUserInfo>(row));
    part->AddComponent<ContentNotify>()->labelNotify = label;
    part->AddComponent<ContentRoomId>()->roomId = label;
    auto* waiting = part->AddComponent<ContentWaitingPanel>();
    waiting->lbMoney = label;
    waiting->countTime = node->AddComponent<UpdateTimeForServer>();
    BattleBoardRefs board;
    NoticeRefs notice;
    RoomTitleRefs title;
    WaitingPanelRefs room;
    room.syncTime = sync;
    // Points the screens at the local records, or at nothing, then adds a fresh set of helpers to
    // the same part and runs them. SetReference is called directly, so no engine step is needed.
    const auto run = [&](bool screensUp) {
        BundleScreens::battleUI = screensUp ? &board : nullptr;
        BundleScreens::globalNofify = screensUp ? &notice : nullptr;
        BundleScreens::titleRoom = screensUp ? &title : nullptr;
        BundleScreens::waitingPanel = screensUp ? &room : nullptr;
        part->AddComponent<ImportParentForBattleUI>()->SetReference();
        part->AddComponent<ImportParentForNotify>()->SetReference();
        part->AddComponent<ImportParentForRoomId>()->SetReference();
        part->AddComponent<ImportParentForWaitingPanel>()->SetReference();
    };
    run(false);  // no screens: nothing to fill, nothing breaks
    // The board existed but was not announced in BundleScreens, so it must still be empty.
    EXPECT_FALSE(board.infoLeaderBoard.Get());
    run(true);
    // The records live on this test's stack; a pointer left behind would dangle for later tests.
    BundleScreens::battleUI = nullptr, BundleScreens::globalNofify = nullptr;
    BundleScreens::titleRoom = nullptr, BundleScreens::waitingPanel = nullptr;
    EXPECT_EQ(board.infoLeaderBoard.Get(), node);
    for (const auto& entry : board.userInfoView) EXPECT_EQ(entry.Get(), row);  // the first four
    EXPECT_EQ(notice.labelNotify.Get(), label);
    EXPECT_EQ(title.roomId.Get(), label);
    EXPECT_EQ(room.lbMoney.Get(), label);
    // The room's own clock was set before the run, and the helper hands it to the part's
    // count-down: here the copy goes from record to part.
    EXPECT_EQ(room.countTime->syncTime.Get(), sync);  // the count-down counts on the room's clock
    // A part without markers copies nothing.
    auto* bare = Platform::GameObject::Create("Bare");
    NoticeRefs untouched;
    // The record is announced this time, so only the missing marker can keep it empty.
    BundleScreens::globalNofify = &untouched;
    bare->AddComponent<ImportParentForNotify>()->SetReference();
    BundleScreens::globalNofify = nullptr;
    EXPECT_FALSE(untouched.labelNotify.Get());
}

}  // namespace
