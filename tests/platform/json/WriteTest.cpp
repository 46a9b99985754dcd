/*
 * Pins down the exact text Write and WriteRestBody produce, since field order, number digits and
 * escapes are all part of the result. SampleAccount supplies edge values that must also survive
 * the way back through Read. Write is called plainly, where valid UTF-8 stays as it is, and with
 * asciiOnly, where it is escaped. WriteRestBody is held to the ASCII form for a table built at run
 * time.
 */
#include "TestRecords.h"

#include "platform/json/RestBody.h"

#include <gtest/gtest.h>

#include <limits>

namespace Platform::Json::Testing {
namespace {

AccountModel SampleAccount() {
    AccountModel a;
    a.AccountID = 5512;
    a.Username = "teo";
    a.SecurityStatus = ESecurityType::CONFIRM_ALL;
    // Seven fraction digits go in and the expected text ends in .123, because trailing zeros are
    // dropped on writing.
    a.LastChange = *DateTime::Parse("2024-03-07T09:05:33.1230000");
    a.PortalID = 1;
    a.VIPPoint = 150;
    a.GoldBalance = std::numeric_limits<int64_t>::max();
    // This is -(2^53 + 1), which a double cannot hold: a detour through one would end in 992.
    a.CoinBalance = -9007199254740993LL;
    return a;
}

TEST(WriteTest, WritesRecordsInDeclarationOrderAndReadsThemBack) {
    const AccountModel a = SampleAccount();
    const std::string text = Write(a);
    EXPECT_EQ(text,
              R"({"AccountID":5512,"Username":"teo","Nickname":null,"SecurityStatus":7,)"
              R"("LastChange":"2024-03-07T09:05:33.123","PortalID":1,"VIPPoint":150,)"
              R"("GoldBalance":9223372036854775807,"CoinBalance":-9007199254740993})");
    auto back = Read<AccountModel>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, a);

    GameSession s;
    s.Phase = EPhase::Result;
    // Key b is touched before a and comes out first, so Players keeps insertion order rather than
    // sorting.
    s.Players["b"].HandCards = {1, 2};
    s.Players["a"].Balance = 3;
    s.Extra = Raw(nlohmann::ordered_json{{"z", 1}, {"a", "é"}});
    EXPECT_EQ(Write(s),
              R"({"SessionId":0,"Phase":-100,"Players":{"b":{"AccountId":"","Position":0,)"
              R"("Balance":0,"HandCards":[1,2]},"a":{"AccountId":"","Position":0,"Balance":3,)"
              R"("HandCards":[]}},"Banker":null,"Extra":{"z":1,"a":"é"}})");

    LocationInfo gate;
    // Decimal keeps its scale: 1.900 is written with both zeros.
    gate.Rate = *Decimal::Parse("1.900");
    EXPECT_EQ(Write(gate), R"({"LocationID":0,"LocationName":"","Rate":1.900,"PrizeValue":0})");
    GameConfig config;
    EXPECT_NE(Write(config).find(R"("CasinoNormalConfig":{"1000":[{"Number":"1K","Value":1000})"),
              std::string::npos);
}

TEST(WriteTest, EscapesTextForBothOutputs) {
    const std::string text = "Xin chào \"bạn\"\\\n\t\x01\x7f\xf0\x9f\x8e\xb2/";
    EXPECT_EQ(Write(text), "\"Xin chào \\\"bạn\\\"\\\\\\n\\t\\u0001\x7f\xf0\x9f\x8e\xb2/\"");
    // The last character, U+1F3B2, lies above U+FFFF and so needs the surrogate pair d83c dfb2.
    // Byte 0x7f is escaped only in this form.
    EXPECT_EQ(Write(text, {.asciiOnly = true}),
              R"("Xin ch\u00e0o \"b\u1ea1n\"\\\n\t\u0001\u007f\ud83c\udfb2/")");
    // Bytes that are not UTF-8 become U+FFFD rather than corrupt output.
    EXPECT_EQ(Write(std::string("a\xff" "b\xc3")), "\"a\xef\xbf\xbd" "b\xef\xbf\xbd\"");
    EXPECT_EQ(Write(std::string("a\xff"), {.asciiOnly = true}), R"("a\ufffd")");
    // A raw value with non-ASCII text is re-escaped for the ASCII output.
    ClientMessage<Raw> m;
    m.Data = Raw(nlohmann::ordered_json{{"n", "Tèo"}});
    EXPECT_EQ(Write(m, {.asciiOnly = true}), R"({"c":0,"d":{"n":"T\u00e8o"},"m":"","p":[]})");
}

TEST(WriteTest, RestBodyIsPureAsciiWithExactIntegersInTableOrder) {
    nlohmann::ordered_json table;
    table["UserName"] = "Nguyễn Văn A";
    table["Amount"] = int64_t{9007199254740993};
    table["Verify"] = "tok\"en";
    table["IsBot"] = false;
    table["Rate"] = 0.1;
    table["Note"] = nullptr;
    const std::string body = WriteRestBody(table);
    EXPECT_EQ(body,
              R"({"UserName":"Nguy\u1ec5n V\u0103n A","Amount":9007199254740993,)"
              R"("Verify":"tok\"en","IsBot":false,"Rate":0.1,"Note":null})");
    // Whether char is signed or not, a byte from 0x80 up fails this range.
    for (char c : body) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << int(c);
    EXPECT_EQ(WriteRestBody(nullptr), "null");
    EXPECT_EQ(WriteRestBody(nlohmann::ordered_json::object()), "{}");
}

}  // namespace
}  // namespace Platform::Json::Testing
