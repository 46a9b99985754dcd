// The Ocean records beyond the shared decoder: the grid accessor, the bonus steps, and the two
// forms of an honour-ticker line.

#include <gtest/gtest.h>

#include "core/Utils.h"
#include "slots/themes_b/KMXVinhdanhManager.h"
#include "slots/themes_b/SlotSpinDecoder.h"
#include "slots/themes_b/ocean/BonusManager.h"
#include "slots/themes_b/ocean/OceanModels.h"

namespace {

// Checks the plain conversions behind the Ocean screens without a scene or fixture: grid text to a
// symbol lookup, bonus text to step records, and a winner's record to a line of rich text. The
// tests share no state and can run in any order. Unusable input has a fixed outcome here: symbol
// 1, no steps added, or an amount of 0.
TEST(OceanRecords, GetSlotReadsTheGridRowByRowAndGivesOneOutsideIt) {
    Ocean::Model::SpinData spin;
    spin.SlotsData = "1,2,3,4,5,6,7,1,2,3,7,4,5,6,7";
    ASSERT_TRUE(SlotSpinDecoder::DecodeSpinResult(spin));
    struct Case {
        int row, col, symbol;
    };
    // Fifteen symbols make 3 rows of 5, so row 2, column 4 is entry 2 x 5 + 4 = 14, a 7. Column 5
    // of row 0 must give 1, not the 6 at entry 5: an overlong column does not run on into the next
    // row.
    for (const Case& k : {Case{0, 2, 3}, Case{2, 4, 7}, Case{1, 0, 6}, Case{3, 0, 1}, Case{0, 5, 1}, Case{-1, 0, 1}})
        EXPECT_EQ(Ocean::Model::GetSlot(spin, k.row, k.col), k.symbol) << k.row << "," << k.col;
    EXPECT_EQ(Ocean::Model::GetSlot(Ocean::Model::SpinData{}, 0, 0), 1) << "an empty grid";
}

TEST(OceanRecords, BonusStepsAreOneRecordAnEntry) {
    std::vector<Ocean::Model::BonusGameData> steps;
    EXPECT_EQ(Ocean::Managers::BonusManager::ConvertBonusData("1,211,2,800;2,210,3,0;3,212,3,1200", steps), 3);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].Step, 2);
    EXPECT_EQ(steps[1].PrizeID, 210);
    EXPECT_EQ(steps[1].Multiplier, 3);
    EXPECT_EQ(steps[2].PrizeValue, 1200);
    // The vector still holds the three earlier steps, so empty text must return 0 and leave them
    // in place.
    EXPECT_EQ(Ocean::Managers::BonusManager::ConvertBonusData("", steps), 0);
    EXPECT_EQ(steps.size(), 3u) << "nothing appended";
}

// The creation date is fixed because only rows whose last date is the text "null" show it, as
// "08:09 21/12".
KMXVinhdanhModel Row(std::string nick, std::string lastDate, std::string chips) {
    KMXVinhdanhModel row;
    row.accountNick = std::move(nick);
    row.createdDate = "2026-12-21T08:09:00";
    row.lastDate = std::move(lastDate);
    row.result.winChips = std::move(chips);
    return row;
}

// The last date picks the wording and the first flag the nickname's colour. Commas and dots both
// count as digit grouping, and an amount that is no number shows as 0.
TEST(OceanRecords, TickerLinesInBothForms) {
    struct Case {
        KMXVinhdanhModel row;
        bool first;
        std::string line;
    };
    const Case cases[] = {
        {Row("Diver", "5 phút", "1,250,000"), true,
         "TK <color=#019908FF>Diver</color>  thắng <color=#FB0767FF>1.250.000 Zul </color><color=yellow>5 phút</color> trước"},
        {Row("Diver", "5 phút", "1.250.000"), false,
         "TK <color=red>Diver</color>  thắng <color=#FB0767FF>1.250.000 Zul </color><color=yellow>5 phút</color> trước"},
        {Row("Shark", "null", "600000"), true,
         "TK <color=#019908FF>Shark</color> nổ hũ <color=#FB0767FF>600.000 Zul </color>lúc <color=yellow>08:09 21/12</color>"},
        {Row("Shark", "null", "600000"), false,
         "TK <color=red>Shark</color>  nổ hũ <color=#FB0767FF>600.000 Zul </color>lúc <color=yellow>08:09 21/12</color>"},
        // A nickname shows as typed: its markup is plain characters and the line's colours stay.
        {Row("<b>Boss</b></color>", "null", "100"), true,
         "TK <color=#019908FF>" + Utils::EscapeRichText("<b>Boss</b></color>") +
             "</color> nổ hũ <color=#FB0767FF>100 Zul </color>lúc <color=yellow>08:09 21/12</color>"},
        {Row("Eel", "1 phút", "lots"), true,
         "TK <color=#019908FF>Eel</color>  thắng <color=#FB0767FF>0 Zul </color><color=yellow>1 phút</color> trước"},
    };
    for (const Case& k : cases) EXPECT_EQ(KMXVinhdanhManager::LineText(k.row, k.first), k.line) << k.row.accountNick;
    // Whatever markup a nickname carries, none of it opens a tag on the strip.
    const std::string line = KMXVinhdanhManager::LineText(Row("<color=#FF0000FF><size=90>Boss</size>", "x", "1"), true);
    // Searching the whole line works because its own markup has no size tag and uses other
    // colours, so a hit could come only from the nickname.
    EXPECT_EQ(line.find("<size"), std::string::npos) << line;
    EXPECT_EQ(line.find("<color=#FF0000FF>"), std::string::npos) << line;
}

}  // namespace
