// The wiring of bundle parts, which this build leaves switched off.
#include <gtest/gtest.h>

#include "fish_a/offline/GameObjectManager.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class BundleWiringTest : public Platform::Testing::EngineTest {};

TEST_F(BundleWiringTest, SlotsByReferenceType) {
    auto* root = Platform::GameObject::Create("Manager");
    auto* manager = root->AddComponent<Vurev::GameObjectManager>();
    auto* water = Platform::GameObject::Create("Water", root);
    auto* lobby = Platform::GameObject::Create("MidLobby", root);
    manager->slots[10] = water;
    manager->slots[1] = lobby;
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
    root->AddComponent<Vurev::GameObjectManager>()->slots[12] = slot;
    Step();
    auto* part = Platform::GameObject::Create("Coin(Clone)");
    auto* helper = part->AddComponent<Vurev::ImportToParentHelper>();
    helper->type = 12;
    helper->isActive = false;
    Step();
    EXPECT_FALSE(helper->Enabled());
    EXPECT_FALSE(helper->isCreate);
    EXPECT_EQ(part->Name(), "Coin(Clone)");
    EXPECT_EQ(part->Parent(), nullptr);
    EXPECT_TRUE(part->ActiveSelf());
}

}  // namespace
