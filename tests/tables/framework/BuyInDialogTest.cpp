// The buy-in dialog: its opening amount, the snapping of slider amounts to multiples of the
// minimum bet, + and -, what agreeing sends in each mode and when it closes, cancel, and the
// lobby header's hook.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "core/Utils.h"

namespace TableTest {
namespace {

using Strings = std::vector<std::string>;
using Mode = BuyChipManager::GameType;

class BuyInDialogTest : public TableFixture {};

TEST_F(BuyInDialogTest, OpeningAmountsAndOnePressOfPlusAndMinus) {
    struct Case {
        int32_t minBet, min;
        int64_t max;
        std::string opening, afterPlus, afterMinus;
        float ratio;
    };
    const Case cases[] = {
        {1000, 20'000, 150'000, "85.000", "86.000", "85.000", 1000.f / 130'000},
        {1000, 20'000, 155'500, "88.000", "89.000", "88.000", 1000.f / 135'500},
        // No range: the step is the default and the amount stays the minimum.
        {1000, 20'000, 20'000, "20.000", "20.000", "20.000", BuyChipManager::DefaultRatio},
        // No minimum bet: the step is the default and amounts are not snapped.
        {0, 20'000, 150'000, "85.000", "86.300", "85.000", BuyChipManager::DefaultRatio},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " by " + std::to_string(c.minBet));
        dialog->SdBuyChip->SetValue(0.2f);
        dialog->Init(c.minBet, 1, c.min, c.max, 2'500'000, Mode::NONE);
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_FLOAT_EQ(dialog->Ratio(), c.ratio);
        EXPECT_EQ(dialog->TxtMin->GetText(), Utils::NumberGroup(c.min));
        EXPECT_EQ(dialog->TxtMax->GetText(), Utils::NumberGroup(c.max));
        EXPECT_EQ(dialog->TxtChips->GetText(), c.opening);
        EXPECT_EQ(dialog->TxtTotalCoin->GetText(), "<b><color=#fff200>2.500.000</color></b>");
        dialog->BtnAdd->Press();
        EXPECT_EQ(dialog->TxtChips->GetText(), c.afterPlus);
        dialog->BtnSub->Press();
        EXPECT_EQ(dialog->TxtChips->GetText(), c.afterMinus);
    }
}

TEST_F(BuyInDialogTest, AnInitWithTheSliderAlreadyCentredStillComputesTheAmount) {
    dialog->Init(1000, 1, 20'000, 150'000, 0, Mode::NONE);
    ASSERT_FLOAT_EQ(dialog->SdBuyChip->Value(), 0.5f);
    dialog->Init(1000, 1, 40'000, 60'000, 0, Mode::NONE);
    EXPECT_EQ(dialog->BetValue(), 50'000);
    EXPECT_EQ(dialog->TxtChips->GetText(), "50.000");
}

// The slider's knob stands at the chosen amount's place on the track, the whole track high, from
// the opening (the laid-out dialog shown) and as + moves the amount.
TEST_F(BuyInDialogTest, TheKnobStandsAtTheChosenAmount) {
    Platform::Transform* knob = dialog->SdBuyChip->HandleRect();
    ASSERT_NE(knob, nullptr);
    dialog->Init(1000, 1, 20'000, 150'000, 0, Mode::NONE);
    Step();
    EXPECT_FLOAT_EQ(knob->AnchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(knob->AnchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(knob->AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(knob->AnchorMax().y, 1);
    const float middle = knob->LocalPosition().x;
    dialog->BtnAdd->Press();
    Step();
    EXPECT_GT(knob->AnchorMin().x, 0.5f);
    EXPECT_GT(knob->LocalPosition().x, middle) << "the knob moves with the amount";
}

TEST_F(BuyInDialogTest, RawAmountsSnapHalfToEvenAndClampToTheEnds) {
    struct Case {
        double raw;
        int64_t max;
        int32_t minBet;
        int64_t amount;
    };
    const Case cases[] = {
        {86'500, 150'000, 1000, 86'000}, {87'500, 150'000, 1000, 88'000}, {87'499, 150'000, 1000, 87'000},
        {150'000, 150'000, 1000, 150'000}, {160'000, 150'000, 1000, 150'000}, {20'000, 150'000, 1000, 20'000},
        {10'000, 150'000, 1000, 20'000},
        // A maximum off the grid: reached only at the end.
        {155'400, 155'500, 1000, 155'000}, {155'500, 155'500, 1000, 155'500},
        {86'512.7, 150'000, 0, 86'512}, {86'512.7, 150'000, -5, 86'512},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuyChipManager::RoundAmount(c.raw, 20'000, c.max, c.minBet), c.amount) << c.raw << " by " << c.minBet;
}

TEST_F(BuyInDialogTest, PlusAtTheMaximumAndMinusAtTheMinimumDoNothing) {
    dialog->Init(1000, 1, 20'000, 150'000, 0, Mode::NONE);
    dialog->SdBuyChip->SetValue(1);
    EXPECT_EQ(dialog->BetValue(), 150'000);
    dialog->SdBuyChip->SetValue(0.999f);  // below the end, but the amount is the maximum
    dialog->AddChip();
    EXPECT_FLOAT_EQ(dialog->SdBuyChip->Value(), 0.999f);
    dialog->SdBuyChip->SetValue(0);
    dialog->SubChip();
    EXPECT_FLOAT_EQ(dialog->SdBuyChip->Value(), 0);
    EXPECT_EQ(dialog->BetValue(), 20'000);
}

TEST_F(BuyInDialogTest, AgreeSendsByModeAndClosesOnlyOnASentBuyIn) {
    CardGameHub* hub = ConnectCardHub();
    struct Case {
        Mode mode;
        bool autoFlag;
        std::string wire;
        bool openAfter;
    };
    const Case cases[] = {
        {Mode::NONE, false, "PlayNow(1000,1,85000,false)", true},
        {Mode::XITO_LOBBY, true, "PlayNow(1000,1,85000,true)", true},
        {Mode::POKER, false, "BuyIn(1000,1,85000,false)", false},
        {Mode::XITO, true, "BuyIn(1000,1,85000,true)", false},
        {Mode::LIENG, false, "BuyIn(85000,false)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        dialog->Init(1000, 1, 20'000, 150'000, 0, c.mode);
        dialog->TgAuto->SetIsOn(c.autoFlag);
        dialog->BtnAgree->Press();
        EXPECT_EQ(Wire(), (Strings{c.wire}));
        EXPECT_EQ(dialog->IsOpen(), c.openAfter);
    }

    // Not connected: nothing goes out and the dialog stays open.
    hub->Reset();
    dialog->Init(1000, 1, 20'000, 150'000, 0, Mode::POKER);
    dialog->BtnAgree->Press();
    EXPECT_TRUE(Wire().empty());
    EXPECT_TRUE(dialog->IsOpen());
    gm->CurGameHub = {};
    dialog->BtnAgree->Press();
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(BuyInDialogTest, CancelRunsItsActionOnceAndTheHeaderHookCloses) {
    int cancelled = 0;
    dialog->Init(1000, 1, 20'000, 150'000, 0, Mode::POKER, [&] { ++cancelled; });
    dialog->BtnCancel->Press();
    EXPECT_FALSE(dialog->IsOpen());
    dialog->Cancel();
    EXPECT_EQ(cancelled, 1);

    dialog->Init(1000, 1, 20'000, 150'000, 0, Mode::NONE);
    ASSERT_TRUE(LobbyNeighbours::CloseBuyInDialog);
    LobbyNeighbours::CloseBuyInDialog();
    EXPECT_FALSE(dialog->IsOpen());
    // A dialog that goes takes its hook with it.
    Platform::Destroy(dialog->GetGameObject());
    Step();
    EXPECT_FALSE(LobbyNeighbours::CloseBuyInDialog);
}

}  // namespace
}  // namespace TableTest
