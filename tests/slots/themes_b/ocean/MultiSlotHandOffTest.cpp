// The Ocean theme under the multi-slot screen: hiding the theme hands it over minimised (with
// its auto spin when one ran); showing it again joins with the session record the screen kept.

#include <gtest/gtest.h>

#include "OceanScreenFixture.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/ScriptButtonSlot.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"

namespace OceanTest {
namespace {

TEST_F(OceanScreenTest, HidingTheThemeHandsItOverWithItsAutoStateAndShowingItJoinsTheKeptRecord) {
    for (const bool autoSpin : {false, true}) {
        SCOPED_TRACE(autoSpin);
        auto* screen = Platform::GameObject::Create("MultiSlot", nullptr, false);
        auto* multi = screen->AddComponent<MultiSlotManager>();
        multi->BtnOcean = ScriptButtonSlot::Build(screen, "BtnOcean", SlotGame::OCEAN);
        screen->SetActive(true);
        RunFor(0.1, Dt);
        Join();
        if (autoSpin) menu->SetAutoSpin(6);
        root->GetGameObject()->SetActive(false);
        EXPECT_EQ(multi->BtnOcean->Status, autoSpin ? ESlotState::MinimizeAuto : ESlotState::Minimize);
        // Shown again: joined with the screen's record of the theme (its balance and lines).
        Model::GamePlayer stored;
        stored.Account.GoldBalance = 777000;
        stored.RoomID = 2;
        stored.SlotInfo.LastLinesData = "1,2,3";
        multi->OceanData = stored;
        root->GetGameObject()->SetActive(true);
        RunFor(0.1, Dt);
        EXPECT_EQ(view->TopHeader->TxtBalance->GetValue(), 777000);
        EXPECT_EQ(menu->LineNumber, 3);
        EXPECT_TRUE(view->IsJoinGame);
        if (view->IsAutoSpin) view->StopAutoSpin();
        Platform::Destroy(screen);
        RunFor(0.1, Dt);
        IMultiSlotScreen::SetCurrent(nullptr);
    }
}

}  // namespace
}  // namespace OceanTest
