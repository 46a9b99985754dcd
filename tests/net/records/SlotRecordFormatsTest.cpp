// The slot history row's text formats (winning lines, bonus steps, reel window, lines), its
// entry-kind labels, and the free-ticket count and label of the ticket answer.

#include <gtest/gtest.h>

#include "core/VerrinLocalization.h"
#include "net/records/SlotHistoryModel.h"
#include "net/records/TicketBalanceModel.h"
#include "platform/json/Json.h"

namespace {

// Bad JSON is reported as a failure together with its text, and an empty row is returned so that
// callers need not check for a missing one.
SlotHistoryModel Row(const std::string& json) {
    auto row = Platform::Json::Read<SlotHistoryModel>(json);
    EXPECT_TRUE(row) << json;
    return row ? *row : SlotHistoryModel{};
}

// PrizeData holds entries separated by semicolons, each with three numbers separated by commas,
// the last being the prize. The label counts the entries that could be read, not the pieces of
// text.
TEST(SlotHistoryFormats, WinningLinesAndTheirLabel) {
    // The word is looked up and not spelled out here, so the test does not depend on its wording.
    const std::string lines = VerrinLocalization::GetTranslationText("oc7");
    struct Case {
        std::string prizeData;
        std::vector<SlotPrizeEntry> entries;
        std::string label;
    };
    // In "1,4;7,1,30" the first entry has two numbers and is dropped, which leaves one line. In
    // the row with "x" and "abc" two entries are dropped, while the spaces around the 1 in the
    // third do no harm. With no valid entry the label is a bare "0" without the word.
    const std::vector<Case> cases = {
        {"1,4,500;3,1,20", {{1, 4, 500}, {3, 1, 20}}, "2 " + lines},
        {"", {}, "0"},
        {"1,4,500;;3,1,20;", {{1, 4, 500}, {3, 1, 20}}, "2 " + lines},       // empty entries skipped
        {"1,4;7,1,30", {{7, 1, 30}}, "1 " + lines},                            // a short entry
        {"x,1,5;2,1,abc;4, 1 ,9", {{4, 1, 9}}, "1 " + lines},                  // non-numeric tokens
        {"5,1,99999999999", {{5, 1, 99999999999}}, "1 " + lines},              // 64-bit prizes
        {";;;", {}, "0"},
    };
    for (const Case& c : cases) {
        SlotHistoryModel row;
        row.PrizeData = c.prizeData;
        EXPECT_EQ(row.PrizeEntries(), c.entries) << c.prizeData;
        EXPECT_EQ(row.WinningLinesLabel(), c.label) << c.prizeData;
    }
    SlotHistoryModel row;
    row.PrizeData = "1,4,500;3,1,20";
    // Both entries come from the same row, and just the first, 1,4,500, counts as a jackpot.
    const auto entries = row.PrizeEntries();
    EXPECT_TRUE(entries[0].IsJackpot());
    EXPECT_FALSE(entries[1].IsJackpot());
    // A row without PrizeData (a key in other letter case fills it) reads as empty text.
    EXPECT_EQ(Row(R"({"SpinID": 5})").WinningLinesLabel(), "0");
    // The lower-case key is matched ignoring case and fills PrizeData.
    EXPECT_EQ(Row(R"({"prizedata": "2,1,7"})").PrizeEntries(), (std::vector<SlotPrizeEntry>{{2, 1, 7}}));
}

// A bonus step has four numbers, and the last is added to PaylinePrizeValue. With 1000 as the
// base, "1,2,3,100;2,5,1,50" gives 1000 + 100 + 50 = 1150.
TEST(SlotHistoryFormats, BonusStepsAddToThePrize) {
    struct Case {
        std::string bonus;
        size_t steps;
        int64_t total;
    };
    // A short or non-numeric step adds nothing and does not stop the ones after it:
    // "1,2,3;1,2,3,40" still gives 1040.
    const std::vector<Case> cases = {
        {"1,2,3,100;2,5,1,50", 2, 1150}, {"", 0, 1000}, {"1,2,3;1,2,3,40", 1, 1040}, {"1,2,x,9;;", 0, 1000},
    };
    for (const Case& c : cases) {
        SlotHistoryModel row;
        row.PaylinePrizeValue = 1000;
        row.PrizeBonusData = c.bonus;
        EXPECT_EQ(row.BonusEntries().size(), c.steps) << c.bonus;
        EXPECT_EQ(row.TotalPrize(), c.total) << c.bonus;
    }
    SlotHistoryModel row;
    row.PrizeBonusData = "4,7,2,60";
    // The four numbers fill the entry in the order they are written.
    EXPECT_EQ(row.BonusEntries(), (std::vector<SlotBonusEntry>{{4, 7, 2, 60}}));
}

TEST(SlotHistoryFormats, ReelWindowAndLines) {
    struct Case {
        std::string slots;
        std::vector<int32_t> cells;
    };
    // A complete window has 15 cells; further numbers in the text are ignored, and a shorter
    // result means the window is incomplete.
    const std::vector<int32_t> full = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::vector<Case> cases = {
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", full},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17", full},  // the first 15
        {"", {}},
        {"3,4", {3, 4}},                                       // short: incomplete
        {"1,2,x,4,5,6,7,8,9,10,11,12,13,14,15,16", {1, 2}},    // stops at the bad token
    };
    // Reading stops at a bad token because a cell's place in the list matters. If the "x" in the
    // last case were skipped, the other 15 numbers would look like a complete window with its
    // cells shifted.
    for (const Case& c : cases) {
        SlotHistoryModel row;
        row.SlotsData = c.slots;
        EXPECT_EQ(row.ReelCells(), c.cells) << c.slots;
    }
    SlotHistoryModel row;
    // Line numbers are independent of each other, so unlike the reel cells, empty and bad tokens
    // are skipped and reading goes on to 20.
    row.Lines = "1,2, 5,,x,20";
    EXPECT_EQ(row.LineNumbers(), (std::vector<int32_t>{1, 2, 5, 20}));
    row.Lines = "";
    EXPECT_TRUE(row.LineNumbers().empty());
}

// The flag of GameTypeLabel picks one of two label sets, false for the second column and true for
// the third. They differ for kind 5 alone, and the kinds without a label, 0 and 7, give empty
// text.
TEST(SlotHistoryFormats, EntryKindLabels) {
    auto phrase = [](const char* key) { return VerrinLocalization::GetTranslationText(key); };
    const std::vector<std::tuple<int, std::string, std::string>> table = {
        {1, "PayLine", "PayLine"},         {2, "Free Spin", "Free Spin"},   {3, "Bonus Game", "Bonus Game"},
        {4, "X2 Game", "X2 Game"},         {5, phrase("ol35"), "Crazy Game"}, {6, phrase("sl16"), phrase("sl16")},
        {7, "", ""},                       {0, "", ""},
    };
    for (const auto& [kind, dizuzad, dancing] : table) {
        EXPECT_EQ(SlotHistoryModel::GameTypeLabel(static_cast<GameTypeStatus>(kind), false), dizuzad) << kind;
        EXPECT_EQ(SlotHistoryModel::GameTypeLabel(static_cast<GameTypeStatus>(kind), true), dancing) << kind;
    }
    // In the JSON the kind is a plain number; 3 is read as BONUS.
    EXPECT_EQ(Row(R"({"GameType": 3})").GameType, GameTypeStatus::BONUS);
}

TEST(TicketBalance, FreeTicketCountAndLabel) {
    using Rows = std::optional<std::vector<TicketBalanceModel>>;
    // No answer and an answer without rows both give no count, which is different from a count of
    // 0.
    EXPECT_EQ(TicketBalanceModel::FreeTickets(std::nullopt), std::nullopt);
    EXPECT_EQ(TicketBalanceModel::FreeTickets(Rows{std::vector<TicketBalanceModel>{}}), std::nullopt);
    TicketBalanceModel first, second;
    first.Balance = 3;
    second.Balance = 9;
    // The first row alone decides: the result is 3, not 9 and not the sum of 12.
    EXPECT_EQ(TicketBalanceModel::FreeTickets(Rows{{first, second}}), 3);
    // Zero and negative counts have no label at all, so "+0 free" is never produced.
    EXPECT_EQ(TicketBalanceModel::FreeTicketLabel(0), std::nullopt);
    EXPECT_EQ(TicketBalanceModel::FreeTicketLabel(-1), std::nullopt);
    EXPECT_EQ(TicketBalanceModel::FreeTicketLabel(1), "+1 free");
    EXPECT_EQ(TicketBalanceModel::FreeTicketLabel(3), "+3 free");
    // The lower-case key "balance" also fills Balance.
    auto read = Platform::Json::Read<TicketBalanceModel>(R"({"balance": 4, "GameID": 203})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Balance, 4);
}

}  // namespace
