// The shared account and answer records: how they read from the servers' JSON and how the
// account is written for fish game A.

#include <gtest/gtest.h>

#include "net/records/AccountModel.h"
#include "net/rest/ClientMessage.h"
#include "net/records/CurrencyModel.h"
#include "net/rest/FBLoginResult.h"
#include "net/records/ResponseImage.h"
#include "net/rest/ResponseModel.h"
#include "net/records/StockAccount.h"
#include "net/records/StockBalance.h"

namespace {

using Platform::Json::Read;

// An exact key beats one that differs in letter case, even when the other comes first: "accountid"
// gives 1001, yet AccountID ends as 7. NICKNAME has no exact rival and so fills Nickname. Unknown
// keys are skipped together with their nested values.
TEST(SharedRecordsTest, AccountReadsExactNamesFirstThenIgnoringCase) {
    auto a = Read<AccountModel>(R"({"accountid":1001,"AccountID":7,"NICKNAME":"Tí","Username":null,
        "GoldBalance":9223372036854775807,"CoinBalance":"9007199254740993","SecurityStatus":5,
        "LastChange":"2024-03-07T09:05:33.12","VIPPoint":150,"Unknown":{"x":[1,2]},"CurrencyID":2})");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->AccountID, 7) << "the exact name wins wherever it stands";
    EXPECT_EQ(a->Nickname, "Tí");
    EXPECT_FALSE(a->Username) << "null leaves a text absent";
    EXPECT_FALSE(a->Avatar);
    // The largest 64-bit value must come through unchanged.
    EXPECT_EQ(a->GoldBalance, INT64_MAX);
    // This number arrives as quoted text and is still read as an integer, with no loss above 2^53.
    EXPECT_EQ(a->CoinBalance, 9007199254740993);
    EXPECT_EQ(a->SecurityStatus, ESecurityType::CONFIRM_TAVLO_AND_MOBILE);
    EXPECT_EQ(a->LastChange.Day(), 7);
    EXPECT_EQ(a->VIPPoint, 150);
    EXPECT_EQ(a->CurrencyID, 2);
    EXPECT_EQ(a->PortalID, 0);
    EXPECT_EQ(a->PlayerKey(), "7:0");

    // One bad field makes the whole read fail; the caller gets no half-filled record. Here a
    // fraction is given for an integer.
    EXPECT_FALSE(Read<AccountModel>(R"({"GoldBalance":1.5})"));
    // 4294967296 is 2^32, which would turn into account 0 if it were cut to 32 bits.
    EXPECT_FALSE(Read<AccountModel>(R"({"AccountID":4294967296})")) << "out of range is an error, not a wrap";
    EXPECT_FALSE(Read<AccountModel>(R"({"LastChange":"yesterday"})"));
}

// Compares the full text, so adding, renaming or moving a field of AccountModel changes the
// result. Absent texts are written as null, unset numbers as 0 and an unset date as the first day
// of year 1.
TEST(SharedRecordsTest, AccountSerialisesEveryFieldInOrder) {
    AccountModel a;
    a.AccountID = 12;
    a.Username = "tester";
    a.GoldBalance = 9007199254740993;
    // Enums are written as numbers, so this one appears as 7.
    a.SecurityStatus = ESecurityType::CONFIRM_ALL;
    EXPECT_EQ(Platform::Json::Write(a),
              R"({"AccountID":12,"Username":"tester","Nickname":null,"Avatar":null,"Email":null,"Passport":null,)"
              R"("Mobile":null,"Tavlo":null,"ConfirmStatus":0,"SecurityStatus":7,"LastChange":"0001-01-01T00:00:00",)"
              R"("SourceID":0,"ClientIP":null,"PortalID":0,"VIPLevel":0,"VIPPoint":0,"VPMin":0,"VPMax":0,)"
              R"("GoldBalance":9007199254740993,"CoinBalance":0,"CurrencyID":0})");
}

TEST(SharedRecordsTest, SecurityStatusCombinations) {
    struct Case {
        ESecurityType type;
        bool email, mobile, tavlo;
    };
    // The last row uses 9, a value outside the named ones, and must count as nothing confirmed.
    // Reading single bits could go wrong there, since 9 is 8 + 1 and has its lowest bit set.
    const Case cases[] = {
        {ESecurityType::NONE, false, false, false},
        {ESecurityType::CONFIRM_MOBILE, false, true, false},
        {ESecurityType::CONFIRM_EMAIL, true, false, false},
        {ESecurityType::CONFIRM_TAVLO, false, false, true},
        {ESecurityType::CONFIRM_EMAIL_AND_MOBILE, true, true, false},
        {ESecurityType::CONFIRM_TAVLO_AND_MOBILE, false, true, true},
        {ESecurityType::CONFIRM_TAVLO_AND_EMAIL, true, false, true},
        {ESecurityType::CONFIRM_ALL, true, true, true},
        {static_cast<ESecurityType>(9), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsEmailConfirmed(c.type), c.email) << static_cast<int>(c.type);
        EXPECT_EQ(IsMobileConfirmed(c.type), c.mobile) << static_cast<int>(c.type);
        EXPECT_EQ(IsTavloConfirmed(c.type), c.tavlo) << static_cast<int>(c.type);
    }
}

TEST(SharedRecordsTest, AvatarIndex) {
    struct Case {
        // Absent and empty are separate inputs here, and both must give index 0.
        std::optional<std::string> avatar;
        int index;
    };
    // The whole text has to be a number, apart from spaces around it: " 3 " gives 3, but "7x"
    // gives 0 and not 7. Negative numbers and values too large for an int, such as 99999999999,
    // also fall back to 0.
    for (const Case& c : {Case{"12", 12}, Case{" 3 ", 3}, Case{std::nullopt, 0}, Case{"", 0}, Case{"abc", 0},
                          Case{"7x", 0}, Case{"-2", 0}, Case{"99999999999", 0}}) {
        AccountModel a;
        a.Avatar = c.avatar;
        EXPECT_EQ(a.AvatarIndex(), c.index) << c.avatar.value_or("(absent)");
    }
}

// The odd spellings, such as Descripton, Respose and ImgeUrl, are the keys in the JSON. Correcting
// a member's name would stop it from being filled.
TEST(SharedRecordsTest, AnswerRecordsKeepTheirWireNames) {
    // ResponseStatus and responseStatus differ only in the case of one letter, so each must be
    // filled by its exact key.
    auto r = Read<ResponseModel>(R"({"ResponseStatus":1,"responseStatus":0,"Descripton":"d","Respose":-3,"QEB":5})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ResponseStatus, 1);
    EXPECT_EQ(r->responseStatus, 0);
    EXPECT_EQ(r->Descripton, "d");
    EXPECT_EQ(r->Respose, -3);
    EXPECT_EQ(r->QEB, 5);
    auto lower = Read<ResponseModel>(R"({"responsestatus":4})");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->ResponseStatus, 4) << "without an exact match, the first member ignoring case";
    EXPECT_EQ(lower->responseStatus, 0);

    auto image = Read<ResponseImage>(R"({"ImgeUrl":"https://img.test/1.jpg","AppID":""})");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->ErrorCode, 0) << "no ErrorCode counts as a successful upload";
    EXPECT_EQ(image->ImgeUrl, "https://img.test/1.jpg");

    // The payload sits under the short key "d" and is read into Data. A row may leave out
    // UpdateTime, as the first one does.
    auto balances = Read<ClientMessage<std::vector<CurrencyModel>>>(
        R"({"c":0,"d":[{"CurrencyID":1,"GoldBalance":100},{"CurrencyID":2,"GoldBalance":200,"UpdateTime":"2024-01-02T03:04:05Z"}]})");
    ASSERT_TRUE(balances && balances->Data);
    ASSERT_EQ(balances->Data->size(), 2u);
    EXPECT_EQ((*balances->Data)[1].GoldBalance, 200);

    // 8589934592 is 2^33, so the account id of this record needs 64 bits, while AccountModel
    // rejects ids of that size.
    auto stock = Read<StockBalance>(R"({"Amount":500,"Balance":1500,"Stock":2500,"AccountID":8589934592})");
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->AccountID, 8589934592);
    EXPECT_EQ(stock->Stock, 2500);
    EXPECT_TRUE(Read<StockAccount>(R"({"StockBalance":1,"UserName":"u"})"));

    auto fb = Read<FBLoginResult>(R"({"is_logged_in":true,"user_id":"42","access_token":"t"})");
    ASSERT_TRUE(fb);
    EXPECT_TRUE(fb->is_logged_in);
    EXPECT_EQ(fb->user_id, "42");
    // The constructor takes the login flag, then the user id, then the token.
    const FBLoginResult made(true, "1", "x");
    EXPECT_EQ(made.access_token, "x");
}

}  // namespace
