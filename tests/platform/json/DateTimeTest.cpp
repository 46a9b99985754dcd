/*
 * Parses date-times from text, then checks the text written back and the parts and tick counts
 * behind it. One table pairs accepted spellings with their normal form, and a second lists
 * spellings that Parse must turn down. The last test ties tick counts to known dates and checks
 * that they sort in time order.
 */
#include "platform/json/DateTime.h"

#include <gtest/gtest.h>

namespace Platform::Json {
namespace {

TEST(DateTimeTest, ParsesTheServersFormsAndWritesThemBack) {
    // Fractions are cut at seven digits, not rounded: .123456789 comes back as .1234567, where
    // rounding would give .1234568. A zero fraction vanishes, and missing time parts become zeros.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-07T09:05:33.123", "2024-03-07T09:05:33.123"},
        {"2024-03-07T09:05:33", "2024-03-07T09:05:33"},
        {"2024-03-07T09:05:33.1234567", "2024-03-07T09:05:33.1234567"},
        {"2024-03-07T09:05:33.123456789", "2024-03-07T09:05:33.1234567"},
        {"2024-03-07T09:05:33.000", "2024-03-07T09:05:33"},
        {"2024-03-07 09:05", "2024-03-07T09:05:00"},
        {"2024-03-07", "2024-03-07T00:00:00"},
        {"2024-12-31T23:59:59Z", "2024-12-31T23:59:59Z"},
        {"2024-12-31T23:59:59.5+07:00", "2024-12-31T23:59:59.5+07:00"},
        {"2024-12-31T23:59:59-0530", "2024-12-31T23:59:59-05:30"},
        {"2024-12-31T23:59:59+07", "2024-12-31T23:59:59+07:00"},
        {"2024-02-29T00:00:00", "2024-02-29T00:00:00"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
    };
    for (const auto& [text, expected] : cases) {
        auto t = DateTime::Parse(text);
        ASSERT_TRUE(t.has_value()) << text;
        EXPECT_EQ(t->ToString(), expected) << text;
    }
    auto zoned = *DateTime::Parse("2024-12-31T23:59:59.5+07:00");
    EXPECT_EQ(zoned.Hour(), 23) << "no time-zone conversion";
    EXPECT_EQ(zoned.GetZone(), DateTime::Zone::Offset);
    // +07:00 is 7 * 60 = 420 minutes; the half second below is 5,000,000 ticks of 100 ns.
    EXPECT_EQ(zoned.OffsetMinutes(), 420);
    EXPECT_EQ(zoned.FractionTicks(), 5000000);
    EXPECT_TRUE(DateTime().IsMinValue());

    for (const char* bad :
         {"", "2024-3-07", "2023-02-29T00:00:00", "2024-13-01", "2024-04-31", "2024-03-07T24:00",
          "2024-03-07T09:60", "2024-03-07T09:05:61", "2024-03-07T09:05:33.", "2024-03-07T",
          "2024-03-07T09:05:33+25:00", "2024-03-07T09:05:33 ", "07/03/2024 09:05:33",
          "0000-01-01", "2024-03-07X09:05"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(DateTimeTest, CountsTicksSinceYearOne) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    // 2000-01-01 is 730119 days after 0001-01-01.
    EXPECT_EQ(DateTime::Parse("2000-01-01")->Ticks(), 730119LL * 86400 * 10'000'000);
    // 738951 whole days plus 32733.123 seconds, at 10,000,000 ticks a second.
    EXPECT_EQ(DateTime::Parse("2024-03-07T09:05:33.123")->Ticks(), 638453991331230000LL);
    // The last tick of 28 February must sort before the leap day's midnight.
    EXPECT_LT(DateTime::Parse("2024-02-28T23:59:59.9999999")->Ticks(),
              DateTime::Parse("2024-02-29")->Ticks());
}

}  // namespace
}  // namespace Platform::Json
