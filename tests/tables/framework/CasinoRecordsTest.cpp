// The casino envelope, the shared records, card codes and the casino error texts.
#include <gtest/gtest.h>

#include "core/PhraseFixture.h"
#include "core/Utils.h"
#include "platform/json/Json.h"
#include "tables/framework/CasinoCard.h"
#include "tables/framework/CasinoPlayerLeave.h"
#include "tables/framework/CasinoResponse.h"
#include "tables/framework/JackpotDTO.h"
#include "tables/framework/Room.h"

namespace {

// Feeds literal JSON and numbers to the casino's shared helpers and compares the results with
// tables of expected values. Envelope replies are read by the short keys c, m and r in either
// letter case; a full field name such as ErrorCode is ignored, so its 5 leaves the code at 0. The
// remaining tests turn codes into phrases, cards and rate text, where input with no answer gives
// an empty result instead of an exception. The tests share no state with each other, and the
// phrase tests install their own English texts first.
TEST(CasinoResponse, KeysInAnyCaseFillTheFieldsAndFieldNamesFillNothing) {
    struct Case {
        const char* json;
        int64_t code;
        bool hasRoom;
        int64_t sessionId;
    } cases[] = {
        {R"({"c": -20021, "m": "x", "r": null})", -20021, false, 0},
        {R"({"C": 1, "M": "x", "R": {"sessionId": 77, "VALUE": 1000}})", 1, true, 77},
        {R"({"c": 0})", 0, false, 0},
        {R"({"ErrorCode": 5, "Result": {"SessionId": 9}})", 0, false, 0},
    };
    for (const auto& c : cases) {
        std::string error;
        auto reply = Platform::Json::Read<CasinoResponse<Room>>(c.json, &error);
        ASSERT_TRUE(reply) << c.json << ": " << error;
        EXPECT_EQ(reply->ErrorCode, c.code) << c.json;
        EXPECT_EQ(reply->Result.has_value(), c.hasRoom) << c.json;
        if (c.hasRoom) {
            EXPECT_EQ(reply->Result->SessionId, c.sessionId);
            // The 1000 is fixed here and not taken from the row, so a further row with a room must
            // also send VALUE 1000.
            EXPECT_EQ(reply->Result->Value, 1000);
        }
    }
    auto plain = Platform::Json::Read<CasinoResponse<>>(R"({"c": -1, "m": "server text"})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Messenger, "server text");
    auto leave = Platform::Json::Read<CasinoResponse<CasinoPlayerLeave>>(R"({"c": -20021, "r": {"Id": "5:1", "status": true}})");
    ASSERT_TRUE(leave && leave->Result);
    EXPECT_TRUE(leave->Result->status);
    // A default record still writes its status key, in lower case, so false is sent explicitly and
    // not left out.
    EXPECT_NE(Platform::Json::Write(CasinoPlayerLeave{}).find("\"status\""), std::string::npos);
}

class CasinoErrors : public PhraseFixture {};

TEST_F(CasinoErrors, CodesToPhrasesNeverThrowing) {
    English({{"ca-20023", "The bet limit is {0} for {1}."}, {"me8", "leave"}, {"me9", "stay"}});
    EXPECT_FALSE(Utils::ConvertCasinoError(0));
    // Surplus arguments do no harm: the phrase for -20021 is the same with one argument as with
    // none.
    EXPECT_EQ(Utils::ConvertCasinoError(-20021), Utils::ConvertCasinoError(-20021, nlohmann::json::array({1})));
    EXPECT_NE(Utils::ConvertCasinoError(-20021), Utils::ConvertCasinoError(-20022));
    // Without parameters the formatted phrase comes back unformatted rather than failing.
    const auto bare = Utils::ConvertCasinoError(-20023);
    // The array fills the placeholders by position: 1000000 goes to {0} and is grouped with dots
    // as 1.000.000, while ZUL goes to {1} unchanged.
    const auto formatted = Utils::ConvertCasinoError(-20023, nlohmann::json::array({1000000, "ZUL"}));
    ASSERT_TRUE(bare && formatted);
    EXPECT_NE(*bare, *formatted);
    EXPECT_NE(formatted->find("1.000.000"), std::string::npos) << *formatted;
    EXPECT_NE(formatted->find("ZUL"), std::string::npos) << *formatted;
}

TEST(CasinoCard, CodesSuitsRanksAndBaccaratPoints) {
    struct Case {
        int32_t code;
        Casino::Suite suit;
        int32_t rank, point;
    } cases[] = {{0, Casino::Suite::Clobes, 0, 2},   {7, Casino::Suite::Clobes, 7, 9},   {8, Casino::Suite::Clobes, 8, 0},
                 {11, Casino::Suite::Clobes, 11, 0}, {12, Casino::Suite::Clobes, 12, 1}, {13, Casino::Suite::Hearts, 0, 2},
                 {38, Casino::Suite::Spades, 12, 1}, {51, Casino::Suite::Diamonds, 12, 1}};
    // Each suit spans 13 codes, so 38 = 2 * 13 + 12 is the third suit, Spades, with rank 12.
    // Points do not follow rank directly: rank 0 gives 2 and rank 7 gives 9, ranks 8 and 11 give
    // 0, and rank 12 gives 1.
    for (const auto& c : cases) {
        EXPECT_EQ(Casino::SuitOf(c.code), c.suit) << c.code;
        EXPECT_EQ(Casino::RankOf(c.code), c.rank) << c.code;
        EXPECT_EQ(Casino::BaccaratPoint(c.code), c.point) << c.code;
        EXPECT_EQ(Casino::CardOf(c.code)->OrdinalValue, c.code);
    }
    // Valid codes run from 0 to 51; -1 and 52 are the nearest values outside, and they yield an
    // empty result, not a wrapped suit or point.
    for (int32_t bad : {-1, 52, 1000}) {
        EXPECT_FALSE(Casino::SuitOf(bad));
        EXPECT_FALSE(Casino::BaccaratPoint(bad));
        EXPECT_FALSE(Casino::CardOf(bad));
    }
}

TEST(JackpotDTO, RateIsInTenthsOfAPercent) {
    // Only the first pair names its type; the braced ones after it convert to that type. A whole
    // percent drops its decimal, so 20 reads 2% while 15 reads 1.5%.
    for (auto [rate, text] : {std::pair{15, "1.5%"}, {20, "2%"}, {0, "0%"}, {5, "0.5%"}}) {
        JackpotDTO j;
        j.Rate = rate;
        EXPECT_EQ(j.RateText(), text);
    }
}

}  // namespace
