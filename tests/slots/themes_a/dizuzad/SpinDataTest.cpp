// The Dizuzad records: the symbol and prize strings of a spin, and the player record as the hub
// writes it (keys in any letter case).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "slots/themes_a/dizuzad/GamePlayer.h"

namespace {

using Dizuzad::Model::GamePlayer;
using Dizuzad::Model::SpinData;
using Ids = std::vector<int32_t>;
using Line = SpinData::PrizeLine;

// An id outside 1 to 11 is kept in Slots and only turns the result false, whereas a piece that is
// no number stops the reading there: "1,8,x,..." leaves {1, 8}. Anything after the fifteenth id is
// not looked at.
TEST(DizuzadSpinData, ConvertSlotReadsFifteenValidIdsAndReportsAnythingElse) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        Ids slots;
    };
    const Ids fifteen = {1, 8, 11, 4, 5, 6, 7, 8, 9, 10, 2, 5, 9, 4, 3};
    const std::vector<Case> cases = {
        {"15 ids", "1,8,11,4,5,6,7,8,9,10,2,5,9,4,3", true, fifteen},
        {"16 ids: the last ignored", "1,8,11,4,5,6,7,8,9,10,2,5,9,4,3,7", true, fifteen},
        {"14 ids", "1,8,11,4,5,6,7,8,9,10,2,5,9,4", false, {1, 8, 11, 4, 5, 6, 7, 8, 9, 10, 2, 5, 9, 4}},
        {"empty: nothing to do", "", true, {}},
        {"id 0", "1,8,11,0,5,6,7,8,9,10,2,5,9,4,3", false, {1, 8, 11, 0, 5, 6, 7, 8, 9, 10, 2, 5, 9, 4, 3}},
        {"id 12", "12,8,11,4,5,6,7,8,9,10,2,5,9,4,3", false, {12, 8, 11, 4, 5, 6, 7, 8, 9, 10, 2, 5, 9, 4, 3}},
        {"a word", "1,8,x,4,5,6,7,8,9,10,2,5,9,4,3", false, {1, 8}},
        {"an empty piece", "1,,11,4,5,6,7,8,9,10,2,5,9,4,3", false, {1}},
    };
    for (const auto& c : cases) {
        SpinData spin;
        EXPECT_EQ(spin.ConvertSlot(c.text), c.ok) << c.name;
        EXPECT_EQ(spin.Slots, c.slots) << c.name;
        // Only a full window of symbols reaches the reels.
        EXPECT_EQ(SpinData::IsFullWindow(spin.Slots), c.ok && !c.text.empty()) << c.name;
    }
}

// Segments are split at semicolons, and prizes and positions are paired by their place in the
// text. A skipped segment does not shift the rest: when "3,1" is dropped, the second prize still
// gets 6 and 7 and not 1, 2 and 3.
TEST(DizuzadSpinData, ConvertPrizeDataBuildsLinesAndSkipsMalformedSegments) {
    struct Case {
        const char* name;
        std::string prizes, positions;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        {"a line and a jackpot", "3,1,500;9,4,20000", "1,2,3;6,7,8,9,10",
         {{3, 1, 500, {1, 2, 3}}, {9, 4, 20000, {6, 7, 8, 9, 10}}}},
        {"a trailing separator gives a line of zeros", "5,2,100;", "1,2,3;", {{5, 2, 100, {1, 2, 3}}, {}}},
        {"both empty", "", "", {}},
        {"a short segment is skipped", "3,1;9,4,20000", "1,2,3;6,7", {{9, 4, 20000, {6, 7}}}},
        {"a non-number is skipped", "3,one,500;9,4,20000", "1,2;6,7", {{9, 4, 20000, {6, 7}}}},
        {"no position segment: skipped", "3,1,500;9,4,20000", "1,2,3", {{3, 1, 500, {1, 2, 3}}}},
        {"positions outside 1..15 dropped", "3,1,500", "0,1,16,15", {{3, 1, 500, {1, 15}}}},
        {"a position that is no number: skipped", "3,1,500;9,4,20000", "1,x;6", {{9, 4, 20000, {6}}}},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh record, so no lines carry over from the case before.
        SpinData spin;
        spin.ConvertPrizeData(c.prizes, c.positions);
        EXPECT_EQ(spin.PrizeLines, c.lines) << c.name;
    }
}

TEST(DizuzadGamePlayer, ReadsKeysInAnyLetterCaseWithTheSlotStateToResume) {
    // The keys mix lower case, capitals and camel case on purpose. The slot state and the spin
    // each have a gameStatus, 2 and 3 here, which must not be confused.
    const auto player = Platform::Json::Read<GamePlayer>(
        R"({"account":{"goldBalance":2500000},"roomid":1,"TOTALLINE":20,"slotInfo":{"gameStatus":2,"betValue":100,"roomId":1,"ticketBalance":3},)"
        R"("spinData":{"spinId":9007199254740993,"slotsData":"1,2,3","payLinePrizeValue":12000,"gameStatus":3},"accumulateGame":{"items":4}})");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Account.GoldBalance, 2500000);
    EXPECT_EQ(player->TotalLine, 20);
    EXPECT_EQ(player->SlotInfo.GameStatus, Dizuzad::Model::SlotAccountInfo::StatusX2Game);
    EXPECT_EQ(player->SlotInfo.TicketBalance, 3);
    // This is 2 to the power 53 plus 1, the first whole number a double cannot hold; read through
    // one it would end in 992.
    EXPECT_EQ(player->SpinData.SpinID, 9007199254740993);  // exact, never through a double
    // The symbols stay raw text at this stage: three ids are too few for the reels, yet reading
    // the record does not refuse them.
    EXPECT_EQ(player->SpinData.SlotsData, "1,2,3");
    EXPECT_EQ(player->SpinData.GameStatus, 3);
    EXPECT_EQ(player->AccumulateGame.Items, 4);
    EXPECT_FALSE(player->X2Game);
    // A null sub-record is as good as none; a wrong kind of value is refused whole.
    EXPECT_TRUE(Platform::Json::Read<GamePlayer>(R"({"AccumulateGame":null,"X2Game":null})"));
    // One text where a number belongs fails the whole read, so a caller gets no half-filled
    // record.
    EXPECT_FALSE(Platform::Json::Read<GamePlayer>(R"({"SlotInfo":{"GameStatus":"open"}})"));
}

}  // namespace
