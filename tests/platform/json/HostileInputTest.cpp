/*
 * Feeds broken, mistyped and very deeply nested JSON to the readers and checks both the refusal
 * and its wording. A failed ReadInto must leave its target as it was, and a failed Read must
 * report through the error string. Messages give a path to the bad value but must not carry text
 * from the input. The last test moves the nesting limit through ReadOptions, including for a
 * record with a before-read hook.
 */
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace Platform::Json::Testing {
namespace {

// One rejected input. The text is an owning string because the nesting cases are built at run time
// by concatenation.
struct BadCase {
    std::string name;
    std::string text;
    const char* errorPart;  // a part the error text must contain
};

TEST(HostileInputTest, MalformedTextIsAClearErrorAndChangesNothing) {
    // The rows cover syntax, number overflow, text encoding, wrong types and nesting. Seventy
    // brackets are enough to pass the default limit of 64, and 100000 put the same check under a
    // far heavier load. The limit holds under an unknown key too, so skipped values still count.
    const BadCase cases[] = {
        {"empty", "", "syntax error"},
        {"truncated object", R"({"c":0,"d":{"AccountID":)", "syntax error"},
        {"truncated string", R"({"m":"abc)", "syntax error"},
        {"trailing text", R"({"c":0} {"c":1})", "syntax error"},
        {"comment", "{/*x*/}", "syntax error"},
        {"bare word", "{\"c\":NaN}", "syntax error"},
        {"huge float", R"({"c":1e400})", "number overflow"},
        {"invalid utf-8", "{\"m\":\"\xff\xfe\"}", "UTF-8"},
        {"overlong utf-8", "{\"m\":\"\xc0\xaf\"}", "UTF-8"},
        {"lone surrogate escape", R"({"m":"\ud800"})", "surrogate"},
        {"control character", "{\"m\":\"a\x01\"}", "syntax error"},
        {"array for record", "[1,2]", "expected an object, got an array"},
        {"null for record", "null", "expected an object, got null"},
        {"number for record", "12", "expected an object, got an integer"},
        {"object for int", R"({"c":{}})", "at $.c: expected a 32-bit integer, got an object"},
        {"string for list", R"({"p":"x"})", "at $.p: expected an array, got a string"},
        {"huge integer", R"({"c":99999999999999999999999})", "at $.c: number out of range"},
        {"deep nesting", "{\"zz\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nesting deeper"},
        {"deep nesting in unknown key",
         "{\"zz\":" + std::string(70, '[') + std::string(70, ']') + "}", "nesting deeper"},
        {"deep nesting in raw", "{\"p\":" + std::string(70, '[') + std::string(70, ']') + "}",
         "nesting deeper"},
    };
    for (const auto& c : cases) {
        // The target starts with values that differ from its defaults, so both a partial write and
        // a reset to defaults would show up below.
        ClientMessage<AccountModel> message;
        message.Code = 3;
        message.Data.Nickname = "kept";
        const ReadResult r = ReadInto(c.text, message);
        EXPECT_FALSE(r.Ok()) << c.name;
        EXPECT_NE(r.Error().find(c.errorPart), std::string::npos)
            << c.name << ": " << r.Error();
        EXPECT_EQ(message.Code, 3) << c.name;
        EXPECT_EQ(message.Data.Nickname, "kept") << c.name;
    }
}

TEST(HostileInputTest, ErrorsNameThePlaceButNeverEchoTheInput) {
    std::string error;
    EXPECT_FALSE(Read<ClientMessage<GameSession>>(
        R"({"d":{"Players":{"7:1":{"Position":1},"8:1":{"HandCards":[1,"x2"]}}}})", &error));
    // The path joins member names, map keys and list indexes. The first player reads without
    // error, so the path has to name the second one, and [1] is the second card counted from zero.
    EXPECT_EQ(error, "at $.d.Players.8:1.HandCards[1]: expected a 32-bit integer, got a string");

    // A broken token next to a secret: the secret never reaches the message.
    const std::string secret = "eyJhbGciOiJIUzI1NiJ9.secret-part";
    // Four ways to fail near the secret: a bad token after it, a string that never closes, a
    // string where an integer belongs, and the secret without quotes.
    for (const std::string& text :
         {R"({"m":")" + secret + R"(" tru})", R"({"m":")" + secret, R"({"c":")" + secret + "\"}",
          R"({"m":)" + secret + "}"}) {
        EXPECT_FALSE(Read<ClientMessage<Raw>>(text, &error));
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
        EXPECT_EQ(error.find("eyJ"), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostileInputTest, DepthLimitIsAnOption) {
    std::string deep;
    EXPECT_FALSE(Read<Raw>(std::string(100000, '[') + std::string(100000, ']'), &deep));
    EXPECT_NE(deep.find("nesting deeper than 64 levels"), std::string::npos) << deep;

    const std::string nested = R"({"p":[[[[1]]]]})";
    // The object is level 1 and the four arrays are levels 2 to 5: within the default limit, but
    // past the limit of 3 set below.
    EXPECT_TRUE(Read<ClientMessage<Raw>>(nested).has_value());
    ReadOptions tight;
    tight.maxDepth = 3;
    std::string error;
    EXPECT_FALSE(Read<ClientMessage<Raw>>(nested, &error, tight));
    EXPECT_NE(error.find("nesting deeper than 3 levels"), std::string::npos) << error;
    // The hook's nested read counts from where the object starts.
    ReadOptions two;
    two.maxDepth = 2;
    // The outer object and DomainConfig use up both levels. The empty array in the next line would
    // be a third, so even a container with nothing in it counts.
    EXPECT_TRUE(Read<PortalConfig>(R"({"DomainConfig":{"type":1}})", nullptr, two));
    EXPECT_FALSE(Read<PortalConfig>(R"({"DomainConfig":{"type":1,"x":[]}})", nullptr, two));
}

}  // namespace
}  // namespace Platform::Json::Testing
