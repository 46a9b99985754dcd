/*
 * Checks the conversions between JSON and C++ values: exact integers, texts, lists, optional
 * values, records and positional argument lists. Two small record types reach the same FromJson
 * and ToJson entry points by different routes, one through free functions and one through a
 * converter specialization. Values that do not fit are expected to surface as ConversionError,
 * while unparsable text comes back from ParseJson as a discarded value. The tests share no state,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include "platform/signalr/JsonConvert.h"

namespace Platform::SignalR {
namespace {

// A record that plugs in through nlohmann's own from_json/to_json, found by ADL.
struct Seat {
    int64_t AccountId = 0;
    std::string Nickname;
};
// The id is required, since at() throws on a missing key, while a missing nickname becomes an
// empty text.
void from_json(const Json& j, Seat& s) {
    j.at("AccountId").get_to(s.AccountId);
    s.Nickname = j.value("Nickname", std::string());
}
void to_json(Json& j, const Seat& s) { j = Json{{"AccountId", s.AccountId}, {"Nickname", s.Nickname}}; }

// A record with a converter of its own (how the project's record mapper will plug in).
struct Chip {
    int64_t Value = 0;
};

}  // namespace

// A specialization must stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed around it. It also has to come before the first conversion of a Chip.
template <>
struct JsonConverter<Chip> {
    static Chip FromJson(const Json& j) { return Chip{JsonConverter<int64_t>::FromJson(j.at("v"))}; }
    static Json ToJson(const Chip& c) { return Json{{"v", c.Value}}; }
};

namespace {

TEST(JsonConvertTest, IntegersAreExactAndRangeChecked) {
    struct Case {
        const char* json;
        bool int32Ok;
        bool int64Ok;
    };
    // Several rows sit at the limits: 2147483648 is one past int32_t and 9223372036854775808 one
    // past int64_t. A number written with a fraction passes only when it is whole, so 5.0 converts
    // and 5.5 does not.
    const Case cases[] = {
        {"0", true, true},
        {"-2147483648", true, true},
        {"2147483648", false, true},
        {"9007199254740993", false, true},  // not representable as a double
        {"9223372036854775807", false, true},
        {"9223372036854775808", false, false},
        {"-9223372036854775808", false, true},
        {"5.0", true, true},
        {"5.5", false, false},
        {"1e300", false, false},
        {"\"5\"", false, false},
        {"true", false, false},
        {"null", false, false},
    };
    for (const auto& c : cases) {
        const Json j = Json::parse(c.json);
        // stoll stops at the first character that cannot belong to an integer, so "5.0" yields the
        // expected 5. It runs for accepted rows only, as it would throw on "true".
        if (c.int32Ok) EXPECT_EQ(FromJson<int32_t>(j), static_cast<int32_t>(std::stoll(c.json))) << c.json;
        else EXPECT_THROW(FromJson<int32_t>(j), ConversionError) << c.json;
        if (c.int64Ok) EXPECT_EQ(FromJson<int64_t>(j), static_cast<int64_t>(std::stoll(c.json))) << c.json;
        else EXPECT_THROW(FromJson<int64_t>(j), ConversionError) << c.json;
    }
    EXPECT_EQ(FromJson<int64_t>(Json::parse("9007199254740993")), 9007199254740993LL);
    EXPECT_THROW(FromJson<uint8_t>(Json(256)), ConversionError);
    EXPECT_THROW(FromJson<uint64_t>(Json(-1)), ConversionError);
    EXPECT_EQ(ToJson(int64_t{9007199254740993}).dump(), "9007199254740993");
}

TEST(JsonConvertTest, TextsBoolsListsAndAbsentValues) {
    EXPECT_EQ(FromJson<std::string>(Json("xin chào")), "xin chào");
    // Null counts as an absent value and gives an empty text, but a number is not turned into one.
    EXPECT_EQ(FromJson<std::string>(Json()), "");
    EXPECT_THROW(FromJson<std::string>(Json(5)), ConversionError);
    EXPECT_TRUE(FromJson<bool>(Json(true)));
    EXPECT_THROW(FromJson<bool>(Json(1)), ConversionError);

    EXPECT_EQ(FromJson<std::optional<Seat>>(Json()), std::nullopt);
    EXPECT_EQ(FromJson<std::optional<int32_t>>(Json(3)), 3);
    EXPECT_TRUE(FromJson<std::vector<int32_t>>(Json()).empty());
    EXPECT_EQ(FromJson<std::vector<int64_t>>(Json::parse("[1, 9007199254740993]")),
              (std::vector<int64_t>{1, 9007199254740993LL}));
    try {
        // Elements count from 0, so the text in second place is reported as element 1.
        FromJson<std::vector<int32_t>>(Json::parse("[1, \"x\"]"));
        FAIL() << "a bad element converted";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("element 1"), std::string::npos) << e.what();
    }
    const Json raw = Json::parse(R"({"any":[1,{"x":null}]})");
    EXPECT_EQ(FromJson<Json>(raw), raw);
}

TEST(JsonConvertTest, RecordsPlugInThroughAdlOrAConverter) {
    const Seat seat = FromJson<Seat>(Json::parse(R"({"AccountId": 9007199254740993, "Nickname": "Tí"})"));
    EXPECT_EQ(seat.AccountId, 9007199254740993LL);
    EXPECT_EQ(seat.Nickname, "Tí");
    // The exception nlohmann throws for the missing key has to arrive as a ConversionError.
    EXPECT_THROW(FromJson<Seat>(Json::parse(R"({"Nickname": "no id"})")), ConversionError);
    EXPECT_EQ(FromJson<std::vector<Chip>>(Json::parse(R"([{"v": 5}, {"v": 7}])"))[1].Value, 7);
    // An empty optional is written as null, not left out, which keeps the later arguments in their
    // positions.
    EXPECT_EQ(Arguments(Chip{3}, std::optional<Seat>{}, "text", 7).dump(), R"([{"v":3},null,"text",7])");
}

TEST(JsonConvertTest, PositionalArgumentsConvertInOrderWithAPolicyForMissingOnes) {
    const Json args = Json::parse(R"([7, 9007199254740993, true, "x", null])");
    auto [a, b, c, d, e] = ConvertArguments<int32_t, int64_t, bool, std::string, std::optional<Seat>>(
        args, MissingArguments::Refuse);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 9007199254740993LL);
    EXPECT_TRUE(c);
    EXPECT_EQ(d, "x");
    EXPECT_FALSE(e.has_value());

    const Json one = Json::parse("[5]");
    // The inner parentheses keep the comma in the template list from splitting the macro's
    // arguments.
    EXPECT_THROW((ConvertArguments<int32_t, int32_t>(one, MissingArguments::Refuse)), ConversionError);
    // With AsNull the absent second argument converts as if it were null, so [5] gives 5 and an
    // empty text.
    auto [x, y] = ConvertArguments<int32_t, std::string>(one, MissingArguments::AsNull);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, "");
    try {
        ConvertArguments<int32_t, int32_t>(Json::parse("[1, \"two\"]"), MissingArguments::Refuse);
        FAIL() << "a text converted to an integer";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("argument 1"), std::string::npos) << e.what();
    }
}

TEST(JsonConvertTest, HostileJsonIsRefusedWithoutThrowing) {
    EXPECT_TRUE(ParseJson(std::string(10000, '[')).is_discarded());
    EXPECT_TRUE(ParseJson("{\"a\":").is_discarded());
    EXPECT_FALSE(ParseJson("[[[1]]]").is_discarded());
    EXPECT_FALSE(ParseJson(R"({"s":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})").is_discarded());
    // Invalid UTF-8 in a text to send is replaced, not thrown.
    EXPECT_NO_THROW(DumpJson(Json(std::string("\xff\xfe"))));
}

}  // namespace
}  // namespace Platform::SignalR
