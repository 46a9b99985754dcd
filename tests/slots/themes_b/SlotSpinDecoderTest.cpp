// The second slot family's result decoding and checks, the chosen pay lines and the value picker.

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/SlotPayLines.h"
#include "slots/themes_b/SlotSpinDecoder.h"
#include "slots/engine/TextValueUpDown.h"
#include "support/EngineTest.h"

namespace {

using Ints = std::vector<int32_t>;

// Only the three raw texts are set, so whatever a test later finds in `listSlot` or `PrizeInfos`
// was put there by the decoder.
SlotModel::LineListSpinData Spin(std::string slots, std::string prizes = "", std::string positions = "") {
    SlotModel::LineListSpinData spin;
    spin.SlotsData = std::move(slots);
    spin.PrizesData = std::move(prizes);
    spin.PositionData = std::move(positions);
    return spin;
}

// Ids 1 to 7 twice and then 1 again: fifteen ids, one per cell, all inside the accepted range.
// Cases build on it, for example by appending ",3" for a sixteenth id.
const std::string Fifteen = "1,2,3,4,5,6,7,1,2,3,4,5,6,7,1";

// A sound result needs at least fifteen ids, each from 1 to 7, and as many position entries as
// prize entries. A refused result must leave both decoded lists empty, even when only the prize
// text was bad and the fifteen ids could be read.
TEST(SlotSpinDecoder, ChecksTheWholeResult) {
    struct Case {
        const char* name;
        std::string slots, prizes, positions;
        bool sound;
        // Expected size of `PrizeInfos`. Empty pieces count too: "2,1,500;" splits into "2,1,500"
        // and "", which gives 2. An empty prize text beside the positions "1,2" still pairs one
        // empty piece with one entry, which gives 1.
        size_t prizeLines;
    };
    const Case cases[] = {
        {"fifteen ids", Fifteen, "", "", true, 0},
        {"fourteen ids", "1,2,3,4,5,6,7,1,2,3,4,5,6,7", "", "", false, 0},
        {"sixteen ids use the first fifteen", Fifteen + ",3", "", "", true, 0},
        {"id 0", "0,2,3,4,5,6,7,1,2,3,4,5,6,7,1", "", "", false, 0},
        {"id 8", "1,2,3,4,5,6,7,1,2,3,4,5,6,7,8", "", "", false, 0},
        {"a piece that is no number", "1,2,3,4,5,6,7,1,2,x,4,5,6,7,1", "", "", false, 0},
        {"empty slot text", "", "", "", false, 0},
        {"two winning lines", Fifteen, "2,1,500;7,4,1000000", "1,2,3;11,7,3,9,15", true, 2},
        {"a trailing semicolon is a line of zeros", Fifteen, "2,1,500;", "1,2,3;", true, 2},
        {"an empty prize text with positions", Fifteen, "", "1,2", true, 1},
        {"a prize entry without its position entry", Fifteen, "2,1,500;7,4,100", "1,2,3", false, 0},
        {"a prize entry of two fields", Fifteen, "2,1", "1,2", false, 0},
        {"a prize value that is no number", Fifteen, "2,1,lots", "1,2", false, 0},
        // A position outside the grid keeps the result (its display shows the first cell).
        {"cell 16", Fifteen, "2,1,500", "1,2,16", true, 1},
        {"cell 0", Fifteen, "2,1,500", "0,1,2", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto spin = Spin(c.slots, c.prizes, c.positions);
        EXPECT_EQ(SlotSpinDecoder::DecodeSpinResult(spin), c.sound);
        EXPECT_EQ(spin.listSlot.size(), c.sound ? 15u : 0u);
        EXPECT_EQ(spin.PrizeInfos.size(), c.prizeLines);
    }
}

// The sixteenth id is dropped, and the semicolons that end both texts add one empty entry each, so
// the two sent lines decode to three entries that still pair up.
TEST(SlotSpinDecoder, KeepsCellOrderAndTheLinesAsSent) {
    auto spin = Spin(Fifteen + ",3", "2,1,500;7,4,1000000;", "1,2,3;11,7,3,9,15;");
    ASSERT_TRUE(SlotSpinDecoder::DecodeSpinResult(spin));
    EXPECT_EQ(spin.listSlot, (Ints{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1}));
    ASSERT_EQ(spin.PrizeInfos.size(), 3u);
    EXPECT_EQ(spin.PrizeInfos[0].LineID, 2);
    EXPECT_EQ(spin.PrizeInfos[0].PrizeValue, 500);
    // Items hold the cell numbers as sent, counted from 1 and in the order of the text, not
    // sorted: the second line stays 11, 7, 3, 9, 15.
    EXPECT_EQ(spin.PrizeInfos[0].Items, (Ints{1, 2, 3}));
    EXPECT_EQ(spin.PrizeInfos[1].PrizeID, 4);
    EXPECT_EQ(spin.PrizeInfos[1].PrizeValue, 1000000);
    EXPECT_EQ(spin.PrizeInfos[1].Items, (Ints{11, 7, 3, 9, 15}));
    // This is the piece after the last semicolon: zeros for its numbers and no items. Code that
    // walks `PrizeInfos` has to cope with such an entry.
    EXPECT_EQ(spin.PrizeInfos[2].LineID, 0);
    EXPECT_TRUE(spin.PrizeInfos[2].Items.empty());
}

// Called alone, the two converters accept empty texts, whereas `DecodeSpinResult` refuses an empty
// slot text.
TEST(SlotSpinDecoder, SingleDecodersOnEmptyTexts) {
    SlotModel::LineListSpinData spin;
    EXPECT_TRUE(SlotSpinDecoder::ConvertSlot(spin, ""));
    EXPECT_TRUE(spin.listSlot.empty());
    // With both texts empty there is no line at all, unlike the case above where a non-empty
    // position text yields one line of zeros.
    EXPECT_TRUE(SlotSpinDecoder::ConvertPrizeData(spin, "", ""));
    EXPECT_TRUE(spin.PrizeInfos.empty());
    // A short text keeps what it read.
    EXPECT_FALSE(SlotSpinDecoder::ConvertSlot(spin, "1,2,3"));
    // A false return here does not mean an empty list, so a caller of `ConvertSlot` must check the
    // result before it uses the ids.
    EXPECT_EQ(spin.listSlot, (Ints{1, 2, 3}));
}

// Pieces that are no number or lie outside 1 to 20 are dropped, and `text` is rebuilt from what is
// left: "1,x,25,3" becomes "1,3". When nothing is left, as with "0,21,abc", the choice falls back
// to all twenty lines, so it is never empty. `text` and `lines` must describe the same choice.
TEST(SlotPayLines, KeepsLinesOneToTwentyElseAll) {
    const Ints all = [] {
        Ints lines;
        for (int i = 1; i <= 20; ++i) lines.push_back(i);
        return lines;
    }();
    struct Case {
        std::string text;
        std::string kept;
        Ints lines;
    };
    const Case cases[] = {
        {"", SlotPayLines::AllLines(), all},
        {"1,3,5", "1,3,5", {1, 3, 5}},
        {"1,x,25,3", "1,3", {1, 3}},
        {"0,21,abc", SlotPayLines::AllLines(), all},
        {"20", "20", {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto chosen = SlotPayLines::FromText(c.text);
        EXPECT_EQ(chosen.text, c.kept);
        EXPECT_EQ(chosen.lines, c.lines);
    }
    EXPECT_EQ(SlotPayLines::AllLines(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
}

class TextValueUpDownTest : public Platform::Testing::EngineTest {
protected:
    // Puts the label and the picker on one object and fills the values before the first frame
    // runs. `text` is null until this has been called. The picker starts at index 0, the value
    // "10".
    TextValueUpDown* Picker() {
        auto* go = Platform::GameObject::Create("Picker");
        text = go->AddComponent<Platform::Text>();
        auto* picker = go->AddComponent<TextValueUpDown>();
        picker->baseContent = "x";
        picker->values = {"10", "50", "100"};
        Step();
        return picker;
    }
    Platform::Text* text = nullptr;
};

// Going down from index 0 wraps to 2, and going up from 2 wraps to 0. Each shown text is
// `baseContent` followed by the value, such as "x100".
TEST_F(TextValueUpDownTest, WrapsBothWaysAndACustomValueKeepsTheIndex) {
    TextValueUpDown* picker = Picker();
    picker->setValueDown();
    EXPECT_EQ(picker->curIndex, 2);
    EXPECT_EQ(text->GetText(), "x100");
    picker->setValueUp();
    EXPECT_EQ(picker->curIndex, 0);
    EXPECT_EQ(text->GetText(), "x10");
    picker->setValueUp();
    // The index is 1 here, on "50". The custom value replaces only the shown text, so the next
    // step up goes to index 2 and shows "x100".
    picker->setCustomValue("7");
    EXPECT_EQ(text->GetText(), "x7");
    EXPECT_EQ(picker->curIndex, 1);
    picker->setValueUp();
    EXPECT_EQ(text->GetText(), "x100");
    picker->setValueMin();
    EXPECT_EQ(text->GetText(), "x10");
    picker->setValueMax();
    EXPECT_EQ(picker->curIndex, 2);
    picker->setValue(9);  // outside the list: nothing changes
    EXPECT_EQ(picker->curIndex, 2);
    picker->setCustomValue("1");
    // Drops the custom text and shows the value at the kept index 2 again.
    picker->setToCurIndex();
    EXPECT_EQ(text->GetText(), "x100");
}

}  // namespace
