/*
 * Checks decimal arithmetic by comparing printed results, so that a wrong scale fails a test just
 * as a wrong value does. Operands come from text through one small helper, and Multiply and Divide
 * hand back an optional that is empty when no result can be given. The limits exercised are 96
 * bits of magnitude and 28 decimal places, with ties rounded to the even digit. The last test
 * covers the way out to 64-bit integers and doubles.
 */
#include "platform/json/Decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace Platform::Json {
namespace {

// Text that does not parse is recorded as a failure, and zero is returned, so the calling test
// runs on instead of dereferencing an empty optional.
Decimal D(const char* text) {
    auto d = Decimal::Parse(text);
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

TEST(DecimalTest, ParsesKeepingDigitsAndScale) {
    // An exponent moves the scale: 1.50e1 has 2 - 1 = 1 place and prints 15.0, while 1.5e3 would
    // need a negative scale and is written out as 1500. Zero loses its sign but keeps its places.
    const std::pair<const char*, const char*> cases[] = {
        {"1.900", "1.900"},
        {"0", "0"},
        {"-0.00", "0.00"},
        {"+12", "12"},
        {"-0.05", "-0.05"},
        {"1.5e3", "1500"},
        {"1.50e1", "15.0"},
        {"15E-1", "1.5"},
        {"0.000", "0.000"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},  // 2^96 - 1
        {"0.1234567890123456789012345678", "0.1234567890123456789012345678"},
        // Beyond 28 places: rounded half to even.
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000250001", "0.0000000000000000000000000003"},
        {"1e-40", "0.0000000000000000000000000000"},
        // Beyond 96 bits of magnitude with places to spare: fewer places.
        {"7922816251426433759354395033.56", "7922816251426433759354395034"},
        {"7922816251426433759354395033.14", "7922816251426433759354395033.1"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(D(text).ToString(), expected) << text;
    EXPECT_EQ(D("1.900").Scale(), 3);
    // 2^96 and 1e29 are well formed but too large, and they have no decimal places to give up,
    // unlike the last rows above.
    for (const char* bad : {"", "-", ".5", "5.", "1e", "1e+", "0x10", "1,5", " 1", "1 ", "--1",
                            "79228162514264337593543950336", "1e29", "NaN"}) {
        EXPECT_FALSE(Decimal::Parse(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(DecimalTest, ComparesByValue) {
    EXPECT_EQ(D("1.9"), D("1.900"));
    // Equality ignores trailing zeros, so telling 1.9 from 1.900 takes SameDigits.
    EXPECT_FALSE(D("1.9").SameDigits(D("1.900")));
    EXPECT_LT(D("-2.5"), D("-2.49"));
    EXPECT_LT(D("-0.01"), D("0"));
    EXPECT_EQ(D("-0"), D("0.000"));
    EXPECT_GT(D("10"), D("9.999999999999999999999999999"));
    EXPECT_LT(D("0.0000000000000000000000000001"), D("0.0000000000000000000000000002"));
}

TEST(DecimalTest, MultipliesExactly) {
    // The scales of the factors add up: 1.900 has three places and 100000 none, giving 190000.000.
    // In the last two rows the exact products are 0.5 and 1.5 units of the 28th place, so the ties
    // go to 0 and 2.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1.900", "100000", "190000.000"},
        {"0.97", "3", "2.91"},
        {"-1.5", "1.5", "-2.25"},
        {"0.1", "0.1", "0.01"},
        {"9223372036854775807", "10", "92233720368547758070"},
        // Scale would pass 28: rounded half to even.
        {"0.00000000000001", "0.000000000000005", "0.0000000000000000000000000000"},
        {"0.00000000000003", "0.000000000000005", "0.0000000000000000000000000002"},
    };
    for (const auto& [a, b, expected] : cases) {
        auto p = Decimal::Multiply(D(a), D(b));
        ASSERT_TRUE(p.has_value()) << a << " * " << b;
        EXPECT_EQ(p->ToString(), expected) << a << " * " << b;
    }
    EXPECT_FALSE(Decimal::Multiply(D("79228162514264337593543950335"), D("2")).has_value());
    // The same large operand succeeds here because the product, 39614081257132168796771975167.5,
    // fits once its one decimal place is rounded away.
    auto big = Decimal::Multiply(D("79228162514264337593543950335"), D("0.5"));
    ASSERT_TRUE(big.has_value());
    EXPECT_EQ(big->ToString(), "39614081257132168796771975168");  // .5 rounds to even
}

TEST(DecimalTest, DividesAndRoundsHalfToEven) {
    // An exact quotient stops at the places it needs, yet 1.00 / 1 keeps the two places of the
    // dividend. Endless quotients run to 28 places: 2 / 3 ends in 7.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "4", "0.25"},
        {"1.00", "1", "1.00"},
        {"1", "0.001", "1000"},
        {"1", "3", "0.3333333333333333333333333333"},
        {"2", "3", "0.6666666666666666666666666667"},
        {"48", "7", "6.8571428571428571428571428571"},
        {"0.97", "6.8571428571428571428571428571", "0.1414583333333333333333333333"},
        {"-7", "2", "-3.5"},
    };
    for (const auto& [a, b, expected] : cases) {
        auto q = Decimal::Divide(D(a), D(b));
        ASSERT_TRUE(q.has_value()) << a << " / " << b;
        EXPECT_EQ(q->ToString(), expected) << a << " / " << b;
    }
    // A zero divisor gives no result even when written with decimal places.
    EXPECT_FALSE(Decimal::Divide(D("1"), D("0.00")).has_value());
    EXPECT_FALSE(Decimal::Divide(D("79228162514264337593543950335"), D("0.1")).has_value());

    // With three places asked for, 1.9005 is a tie and goes down to the even 0, whereas 1.90051
    // lies above the tie and goes up. Shorter values are not padded.
    const std::pair<const char*, const char*> rounding[] = {
        {"1.9005", "1.900"}, {"1.9015", "1.902"}, {"1.90051", "1.901"},
        {"-1.9015", "-1.902"}, {"1.9", "1.9"}, {"2.5", "2.5"},
    };
    for (const auto& [text, expected] : rounding) EXPECT_EQ(D(text).Round(3).ToString(), expected);
    EXPECT_EQ(D("2.5").Round(0).ToString(), "2");
    EXPECT_EQ(D("3.5").Round(0).ToString(), "4");
}

TEST(DecimalTest, ConvertsToIntegersAndDoubles) {
    EXPECT_EQ(D("2.7").Floor(), 2);
    EXPECT_EQ(D("-2.1").Floor(), -3);
    EXPECT_EQ(D("-2.1").Truncate(), -2);
    EXPECT_EQ(D("-3.000").Floor(), -3);
    // The range check applies to the integer result, not the input: this floors to exactly the
    // maximum, while -9223372036854775808.5 floors to one below the minimum and fails.
    EXPECT_EQ(D("9223372036854775807.9").Floor(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(D("-9223372036854775808").Floor(), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(D("-9223372036854775808.5").Floor().has_value());
    EXPECT_FALSE(D("9223372036854775808").Truncate().has_value());
    EXPECT_EQ(Decimal::FromInt64(std::numeric_limits<int64_t>::min()).ToString(),
              "-9223372036854775808");
    EXPECT_DOUBLE_EQ(D("1.900").ToDouble(), 1.9);
}

}  // namespace
}  // namespace Platform::Json
