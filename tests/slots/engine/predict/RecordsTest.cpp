// Predict's records read from hub JSON: letter case, exact rate digits, 64-bit money, the failure
// code of a step, and the drawn numbers' text.

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "slots/engine/predict/PredictRecords.h"

namespace {

// Hands JSON text straight to the record reader and plain strings to the number parser, with no
// hub or table in between, and checks the typed values that come out. A record that does not read
// tests as false, so a test asserts the result before looking inside it. Optional parts such as
// the slot info and the spin data are asserted the same way before use.
TEST(PredictRecords, ReadIgnoringLetterCaseWithExactRatesAndWideMoney) {
    const auto player = Platform::Json::Read<Predict::GamePlayer>(R"({
        "account": {"GoldBalance": 2500000}, "BETVALUE": 10000, "roomId": 3,
        "slotInfo": {"currentTurnId": 9007199254740993, "NumberData": "12,3", "betValue": 3000000000,
                     "SafeBet": 4294967296, "dumpCart": 5, "bankHalf": 1, "ResponseStatus": 0},
        "locations": [{"locationId": 1, "rate": 1.900}, {"LocationID": 6, "Rate": 0}, {"LocationID": 2, "Rate": 12.5}],
        "spinData": {"prizeValue": 5000000000, "number": 48, "step": 3, "JackPotStatus": 1, "JackPotPrizeValue": 7}})");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Account.GoldBalance, 2'500'000);
    EXPECT_EQ(player->BetValue, 10'000);
    EXPECT_EQ(player->RoomID, 3);
    ASSERT_TRUE(player->SlotInfo);
    // This is 2^53 + 1, which a double cannot hold, so a turn ID passing through floating point
    // would come out as ...992.
    EXPECT_EQ(player->SlotInfo->CurrentTurnID, 9007199254740993);
    EXPECT_EQ(player->SlotInfo->BetValue, 3'000'000'000);
    // 2^32 has all its low 32 bits clear: cut to 32 bits it would read as 0.
    EXPECT_EQ(player->SlotInfo->SafeBet, 4'294'967'296);
    EXPECT_FALSE(player->SlotInfo->Failed());
    ASSERT_EQ(player->Locations.size(), 3u);
    // The trailing zeros must survive, so the rate keeps its written digits; a plain number would
    // print 1.9.
    EXPECT_EQ(player->Locations[0].Rate.ToString(), "1.900");
    EXPECT_TRUE(player->Locations[1].Rate.IsZero());
    EXPECT_EQ(player->Locations[2].Rate.ToString(), "12.5");
    ASSERT_TRUE(player->SpinData);
    EXPECT_EQ(player->SpinData->PrizeValue, 5'000'000'000);
    EXPECT_EQ(player->SpinData->Number, 48);
    EXPECT_EQ(player->SpinData->JackPotStatus, 1);
}

TEST(PredictRecords, AFailedStepCarriesItsCodeInTheLowBitsAndBadRecordsDoNotRead) {
    struct Row {
        const char* status;
        bool failed;
        int32_t code;
    };
    // Failure follows the sign of the full 64-bit status, while the code is its low 32 bits:
    // -4294967247 is -2^32 + 49, so it fails with the positive code 49.
    for (const Row& row : {Row{"-51", true, -51}, Row{"-9999", true, -9999}, Row{"0", false, 0},
                           Row{"-4294967247", true, 49}, Row{"7", false, 7}}) {
        const auto info = Platform::Json::Read<PredictAccountInfo>(std::string(R"({"ResponseStatus":)") + row.status + "}");
        ASSERT_TRUE(info) << row.status;
        EXPECT_EQ(info->Failed(), row.failed) << row.status;
        EXPECT_EQ(info->FailureCode(), row.code) << row.status;
    }
    // One bad field, even nested, refuses the whole record: a fraction is not rounded, nor an
    // oversized integer cut to fit.
    for (const char* bad : {R"({"RoomID": "x"})", R"({"Locations": [{"Rate": "many"}]})", R"({"SpinData": {"Number": 1.5}})",
                            R"({"SlotInfo": {"DumpCart": 99999999999}})"})
        EXPECT_FALSE(Platform::Json::Read<Predict::GamePlayer>(bad)) << bad;
}

TEST(PredictRecords, NumberDataKeepsOnlyNumbersOfTheGame) {
    EXPECT_EQ(Predict::ParseNumbers("3,,x,49,12"), (std::vector<int32_t>{3, 12}));
    // Spaces around a number are ignored, but "7a" is dropped whole, not read as 7; 1 and 48 are
    // both kept, 0 and 49 are not.
    EXPECT_EQ(Predict::ParseNumbers(" 1, 48 ,0,-3,7a"), (std::vector<int32_t>{1, 48}));
    EXPECT_TRUE(Predict::ParseNumbers("").empty());
    EXPECT_EQ(PredictColor(1), EPredictColor::Red);
    EXPECT_EQ(PredictColor(2), EPredictColor::Yellow);
    EXPECT_EQ(PredictColor(48), EPredictColor::Green);
}

}  // namespace
