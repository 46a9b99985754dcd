// The letter of a kill at the real battle table: it flies from the fish, or from the origin once
// the fish is gone, to the shooter's seat, and only for a seated shooter.
#include <gtest/gtest.h>

#include "fish_a/battle/BattleFixture.h"
#include "fish_a/battle/EffectManager.h"
#include "fish_a/screens/ItemEvenScript.h"
#include "platform/engine/core/Transform.h"

namespace {

class EventLetterTableTest : public FishTesting::BattleFixture {};

TEST_F(EventLetterTableTest, ALetterFliesToItsShootersSeatFromTheFishOrTheOrigin) {
    Open({FishText(7, 1, 0, 301)});
    Vurev::Fish* fish = Live(7);
    ASSERT_NE(fish, nullptr);
    const auto fishAt = fish->GetTransform()->LocalPosition();
    const auto seatAt = SeatOf(kMe)->GetTransform()->LocalPosition();

    auto* letter = Vurev::ItemEvenScript::LaunchAtTable(kMe, 1, 7);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->GetGameObject()->Parent(), Vurev::EffectManager::instance->boomEffectParent.Get());
    EXPECT_FLOAT_EQ(letter->startPos.x, fishAt.x);
    EXPECT_FLOAT_EQ(letter->startPos.y, fishAt.y);
    EXPECT_FLOAT_EQ(letter->endPos.x, seatAt.x);
    EXPECT_FLOAT_EQ(letter->endPos.y, seatAt.y);

    auto* gone = Vurev::ItemEvenScript::LaunchAtTable(kOther, 1, 99);  // the fish has left
    ASSERT_NE(gone, nullptr);
    EXPECT_FLOAT_EQ(gone->startPos.x, 0);
    EXPECT_FLOAT_EQ(gone->startPos.y, 0);

    EXPECT_EQ(Vurev::ItemEvenScript::LaunchAtTable("9999:1", 1, 7), nullptr);  // not seated
}

}  // namespace
