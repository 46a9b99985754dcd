// The multi-slot tiles: states and the status button's faces as one table of operations, the bet
// text, the prize count-up, the jackpot label, the effects and their shared 3 s hiding.

#include <gtest/gtest.h>

#include <functional>

#include "MultiSlotFixture.h"
#include "platform/engine/core/Transform.h"

namespace MultiSlotTest {
namespace {

using Face = ScriptButtonSlot::Face;

class ScriptButtonSlotTest : public MultiSlotFixture {
protected:
    ScriptButtonSlot& tile() { return Tile(SlotGame::DIZUZAD); }
    bool EffectShown(const char* path) {
        auto* go = tile().GetGameObject()->Find(path);
        return go && go->ActiveSelf();
    }
};

TEST_F(ScriptButtonSlotTest, StatesAndFacesFollowTheOperations) {
    struct Case {
        const char* name;
        ESlotState before;
        std::function<void(ScriptButtonSlot&)> op;
        ESlotState after;
        bool statusShown;
        Face face;
        int spins;  // background spins sent at once
    };
    const Case cases[] = {
        {"auto after hiding", ESlotState::Showing, [](auto& t) { t.UpdateBtnStatusAuto(); }, ESlotState::MinimizeAuto, true, Face::Start, 0},
        {"minimise idle", ESlotState::Minimize, [](auto& t) { t.Minimize(); }, ESlotState::Minimize, true, Face::Stop, 0},
        {"minimise auto", ESlotState::MinimizeAuto, [](auto& t) { t.Minimize(); }, ESlotState::MinimizeAuto, true, Face::Start, 0},
        {"minimise never played", ESlotState::NotPlay, [](auto& t) { t.Minimize(); }, ESlotState::NotPlay, false, Face::None, 0},
        {"minimise shown", ESlotState::Showing, [](auto& t) { t.Minimize(); }, ESlotState::Showing, false, Face::None, 0},
        {"tap idle", ESlotState::Minimize, [](auto& t) { t.OnClickBtnStatus(); }, ESlotState::MinimizeAuto, true, Face::Stop, 1},
        {"tap auto", ESlotState::MinimizeAuto, [](auto& t) { t.OnClickBtnStatus(); }, ESlotState::Minimize, true, Face::Start, 0},
        {"tap never played", ESlotState::NotPlay, [](auto& t) { t.OnClickBtnStatus(); }, ESlotState::NotPlay, false, Face::None, 0},
        {"tap shown", ESlotState::Showing, [](auto& t) { t.OnClickBtnStatus(); }, ESlotState::Showing, false, Face::None, 0},
    };
    Join(SlotGame::DIZUZAD, 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptButtonSlot& t = tile();
        t.Show();  // hides the status button
        t.Status = c.before;
        calls->Take();
        c.op(t);
        EXPECT_EQ(t.Status, c.after);
        EXPECT_EQ(t.StatusShown(), c.statusShown);
        if (c.statusShown) EXPECT_EQ(t.StatusFace(), c.face);
        EXPECT_EQ(calls->Take().size(), static_cast<size_t>(c.spins));
    }
}

TEST_F(ScriptButtonSlotTest, BetTextStaysEmptyUntilWrittenAndFollowsFormatMoney) {
    EXPECT_EQ(tile().BetValue, 100);
    EXPECT_EQ(tile().BetText(), "");
    tile().Minimize();  // never played: nothing
    EXPECT_EQ(tile().BetText(), "");
    // Hidden before the theme's first join: the default bet shows.
    tile().Status = ESlotState::Minimize;
    tile().Minimize();
    EXPECT_EQ(tile().BetText(), "100");
    tile().SetBetValue(1000);
    EXPECT_EQ(tile().BetText(), "1K");
}

TEST_F(ScriptButtonSlotTest, PrizeCountsUpToThirtyOverTwoSecondsThenClears) {
    Platform::Transform* prize = tile().GetGameObject()->Find("TxtPrizeValue")->GetTransform();
    prize->SetLocalPosition({5, -30, 0});
    tile().SetPrizeValue(0);
    Step();
    EXPECT_EQ(tile().PrizeText(), "+0");
    RunFor(1.9);
    EXPECT_EQ(tile().PrizeText(), "+0");
    EXPECT_GT(prize->LocalPosition().y, 20);
    RunFor(0.2);
    EXPECT_EQ(tile().PrizeText(), "");
    EXPECT_FLOAT_EQ(prize->LocalPosition().y, -30);
    EXPECT_FLOAT_EQ(prize->LocalPosition().x, 5);
    tile().SetPrizeValue(1234567);
    Step();
    EXPECT_EQ(tile().PrizeText(), "+1.234.567");
}

TEST_F(ScriptButtonSlotTest, JackpotOfZeroOrBelowKeepsTheLabel) {
    screen->DizuzadUpdateJackpot(5000);
    RunFor(2);
    EXPECT_NE(tile().Describe().find("jackpot=5000"), std::string::npos) << tile().Describe();
    for (int64_t value : {0, -7}) {
        DizuzadHub::DizuzadJackpot.Raise(value);
        RunFor(2);
        EXPECT_NE(tile().Describe().find("jackpot=5000"), std::string::npos) << value;
    }
}

TEST_F(ScriptButtonSlotTest, EffectsShowOnlyWhileAutoSpinningAndTheFirstHidingEndsAll) {
    tile().Status = ESlotState::Minimize;
    tile().EffectJackpot(9000);
    tile().EffecBonus();
    EXPECT_FALSE(EffectShown("Effect/ImgEffectJackpot"));
    EXPECT_FALSE(EffectShown("Effect/ImgEffectBonus"));

    tile().Status = ESlotState::MinimizeAuto;
    tile().EffectBigwin(12000);
    RunFor(1);
    tile().EffectFreeSpin(7);
    EXPECT_TRUE(EffectShown("Effect/ImgEffectBigwin"));
    EXPECT_TRUE(EffectShown("Effect/ImgEffectFree"));
    EXPECT_EQ(tile().GetGameObject()->Find("Effect/ImgEffectBigwin/TxtBigwin")->GetComponent<Platform::Text>()->GetText(), "12.000");
    EXPECT_EQ(tile().GetGameObject()->Find("Effect/ImgEffectFree/TxtFreeCount")->GetComponent<Platform::Text>()->GetText(), "7");
    RunFor(2.1);  // 3 s after the first
    EXPECT_FALSE(EffectShown("Effect/ImgEffectBigwin"));
    EXPECT_FALSE(EffectShown("Effect/ImgEffectFree"));
}

TEST_F(ScriptButtonSlotTest, TwoQuickTapsSendOneSpinAndStopAgain) {
    Hidden(SlotGame::DIZUZAD, 100, false);
    tile().OnClickBtnStatus();
    tile().OnClickBtnStatus();
    EXPECT_EQ(calls->Take(), (Strings{"dizuzad.Spin room=2 lines=25 merchant=999"}));
    EXPECT_EQ(tile().Status, ESlotState::Minimize);
    RunFor(5);
    EXPECT_TRUE(calls->Take().empty());
}

}  // namespace
}  // namespace MultiSlotTest
