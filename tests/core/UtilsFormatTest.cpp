// Number, money and date texts and the list conversions, from the documented examples.
#include <limits>

#include <gtest/gtest.h>

#include "core/Utils.h"
#include "platform/engine/core/Random.h"

namespace {

// Checks the exact texts and values that the Utils helpers return, mostly as tables of input and
// expected output. The number and countdown formatters share one signature, so their tables go
// through one checking function; text input, timestamps and weeks bring their own case structs
// because their results may be absent or come in pairs. Each test stands alone and calls the
// helpers directly. Only the draw from a pool depends on shared state, the random generator, which
// that test seeds first.
struct IntCase {
    int64_t value;
    const char* text;
};

using Formatter = std::string (*)(int64_t);

// The Formatter parameter also picks the overload: NumberGroup exists for int64_t and for text,
// and taking its address works only because the target type is known. EXPECT_EQ lets the remaining
// cases run after a failure, so the name and value in the message are what identify the bad row.
void ExpectAll(Formatter f, std::initializer_list<IntCase> cases, const char* name) {
    for (const IntCase& c : cases) EXPECT_EQ(f(c.value), c.text) << name << "(" << c.value << ")";
}

TEST(UtilsNumbers, GroupedForms) {
    // Negative amounts are shown as "0" here, and dots separate the groups. The int64_t maximum
    // shows that nothing on the way narrows the value.
    ExpectAll(&Utils::NumberGroup,
              {{0, "0"}, {-5, "0"}, {7, "7"}, {999, "999"}, {1000, "1.000"}, {999999, "999.999"}, {1000000, "1.000.000"},
               {2147483647, "2.147.483.647"}, {std::numeric_limits<int64_t>::max(), "9.223.372.036.854.775.807"}},
              "NumberGroup");
    // This form keeps the sign. The int64_t minimum is the hard case: its magnitude does not fit
    // in int64_t, so plainly negating the value before grouping would overflow.
    ExpectAll(&Utils::NumberGroupAll,
              {{-1234567, "-1.234.567"}, {0, "0"}, {-7, "-7"}, {1234, "1.234"},
               {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808"}},
              "NumberGroupAll");
}

// Text input may already be grouped with dots or commas, and outer spaces are ignored. Text that
// is no whole number gives nullopt, which keeps it apart from a real zero: "-12" gives "0" in the
// first form, while "-" gives nothing.
TEST(UtilsNumbers, GroupedFormsOfTextAndTheirFailures) {
    struct Case {
        const char* in;
        std::optional<std::string> group, all;
    } cases[] = {
        {"1.234.567", "1.234.567", "1.234.567"},
        {"1,234,567", "1.234.567", "1.234.567"},
        {"-12", "0", "-12"},
        {" 42 ", "42", "42"},
        {"", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},  // outside int64
        {"-", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::NumberGroup(std::string_view(c.in)), c.group) << c.in;
        EXPECT_EQ(Utils::NumberGroupAll(std::string_view(c.in)), c.all) << c.in;
    }
}

TEST(UtilsNumbers, ShortForms) {
    // Digits below the unit are cut, not rounded: 1999 / 1000 is 1, so "1K". There is no unit
    // above M, so 5000000000 stays "5000M".
    ExpectAll(&Utils::NumberShort,
              {{999, "999"}, {1000, "1K"}, {1999, "1K"}, {999999, "999K"}, {1000000, "1M"}, {2147483647, "2147M"},
               {5000000000, "5000M"}, {0, "0"}, {-3, "0"}},
              "NumberShort");
    // Shortening starts only at 10000; 9999 is still written out in full. The thousands are
    // grouped in turn: 1234567 / 1000 is 1234, shown as "1.234K".
    ExpectAll(&Utils::NumberShortK, {{9999, "9.999"}, {10000, "10K"}, {1234567, "1.234K"}, {999, "999"}, {0, "0"}},
              "NumberShortK");
}

TEST(UtilsNumbers, ShortFloatRoundsHalfToEvenInDoublePrecision) {
    // Ties go to the even digit: 1125 is 1.125 thousand and becomes 1.12, and 12345 is 12.345
    // thousand and becomes 12.34. Trailing zeros are dropped, so 1999 gives "2K". The unit is
    // chosen before rounding, which is why 999999 reads "1000K" and not "1M".
    ExpectAll(&Utils::NumberShortFloat,
              {{1000, "1K"}, {1125, "1.12K"}, {1234, "1.23K"}, {1999, "2K"}, {12345, "12.34K"}, {999999, "1000K"},
               {1000000, "1M"}, {1500000, "1.5M"}, {1234567, "1.23M"}, {999, "999"}, {0, "0"}},
              "NumberShortFloat");
}

TEST(UtilsNumbers, ShortToFloatUsesSinglePrecisionAndTwoDecimals) {
    // Both decimals are kept even when they are zero. The unit follows the whole number, not the
    // rounded one: 999999999 is below a billion, so it stays in M although it rounds to 1000.00.
    ExpectAll(&Utils::NumberShortToFloat,
              {{1000, "1.00K"}, {1005, "1.01K"}, {1234, "1.23K"}, {999999, "1000.00K"}, {1000000, "1.00M"},
               {999999999, "1000.00M"}, {1000000000, "1.00B"}, {2500000000, "2.50B"}, {0, "0"}, {-7, "0"}, {999, "999"}},
              "NumberShortToFloat");
}

TEST(UtilsNumbers, FormatMoneyUsesSinglePrecisionGeneralForm) {
    // Thousands are cut to whole ones, but millions keep their decimals up to seven significant
    // digits: 123456789 is 123.456789 million and becomes "123.4568M".
    ExpectAll(&Utils::FormatMoney,
              {{-5, "0"}, {0, "0"}, {999, "999"}, {1000, "1K"}, {1999, "1K"}, {999999, "999K"}, {1000000, "1M"},
               {1500000, "1.5M"}, {1234567, "1.234567M"}, {123456789, "123.4568M"}, {10000000, "10M"}},
              "FormatMoney");
}

TEST(UtilsDates, Countdown) {
    // The hours appear only when they are not zero, even after a day count: 86400 gives "1d
    // 00:00", while 90061 = 86400 + 3600 + 60 + 1 gives "1d 01:01:01".
    ExpectAll(&Utils::SecondToDateTime,
              {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {86400, "1d 00:00"},
               {90061, "1d 01:01:01"}, {172800, "2d 00:00"}, {-5, "00:"}, {-65, ""}},
              "SecondToDateTime");
}

TEST(UtilsDates, ServerTimestamps) {
    struct Case {
        const char* in;
        std::optional<std::string> out;
    } cases[] = {
        {"2024-03-07T09:05:33.123", "09:05 07/03"},
        {"2024-12-31T23:59:59", "23:59 31/12"},
        {"2024-12-31 23:59:59", std::nullopt},  // no "T"
        {"2024-12T23:59:59", std::nullopt},     // two date pieces
        {"2024-12-31T23", std::nullopt},        // one time piece
    };
    // Seconds and fractions are read past and left out, and the day comes before the month. A text
    // of the wrong shape gives nullopt, not a partly filled date.
    for (const Case& c : cases) EXPECT_EQ(Utils::FormatDateTime(c.in), c.out) << c.in;
}

TEST(UtilsDates, WeeksStartOnSundayAndWeekOneHoldsJanuaryFirst) {
    using namespace std::chrono;
    struct Case {
        int week, year;
        year_month_day first, last;
    } cases[] = {
        // 1 January 2023 is a Sunday: week 1 starts that day.
        {1, 2023, 2023y / January / 1, 2023y / January / 7},
        {2, 2023, 2023y / January / 8, 2023y / January / 14},
        // 1 January 2020 is a Wednesday (offset -3): week 1 starts the Sunday before.
        {1, 2020, 2019y / December / 29, 2020y / January / 4},
        // 1 January 2021 is a Friday (offset -5): the week number is not reduced.
        {1, 2021, 2021y / January / 3, 2021y / January / 9},
        {0, 2021, 2020y / December / 27, 2021y / January / 2},
    };
    // The first day is 1 January plus the offset plus whole weeks, and the last is six days later.
    // For 2021 the offset -5 leads to 27 December, which is week 0; seven days more give 3 January
    // for week 1. Either end may therefore fall in the neighbouring year.
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::FirstDateOfWeek(c.week, c.year), c.first) << c.week << "/" << c.year;
        EXPECT_EQ(Utils::LastDateOfWeek(c.week, c.year), c.last) << c.week << "/" << c.year;
    }
}

TEST(UtilsLists, ChipsSlotsAndSafeIndex) {
    // 300 is not a chip value and falls back to index 0, the same answer as for the real chip 1,
    // so the index alone does not tell them apart.
    EXPECT_EQ(Utils::ConvertChipIndex(300), 0);
    EXPECT_EQ(Utils::ConvertChipIndex(1), 0);
    EXPECT_EQ(Utils::ConvertChipIndex(200000), 12);
    EXPECT_EQ(Utils::ConvertChipIndex(1000000000), 18);
    // Nineteen images cover the indices 0 to 18, 18 being the one for the largest chip tested
    // above.
    std::vector<std::string> chips(19);
    for (int i = 0; i < 19; ++i) chips[i] = "chip" + std::to_string(i);
    EXPECT_EQ(*Utils::ConvertChip(10000000, chips), "chip16");
    EXPECT_EQ(Utils::ConvertChip(10, std::vector<std::string>(3)), nullptr);  // images not in place

    // The cells hold 100 to 114, so the fallback value 1 for a position outside the grid cannot be
    // mistaken for a cell. Position (1, 2) is element 7, hence 107.
    std::vector<int32_t> grid(15);
    for (int i = 0; i < 15; ++i) grid[i] = 100 + i;
    EXPECT_EQ(Utils::GetSlot(1, 2, grid), 107);
    EXPECT_EQ(Utils::GetSlot(3, 0, grid), 1);
    EXPECT_EQ(Utils::GetSlot(-1, 0, grid), 1);

    // An index out of range goes to 0 and not to the nearest bound: 5 gives 0, not 3. The upper
    // bound itself is a valid index.
    EXPECT_EQ(Utils::GetSafeIndex(5, 0, 3), 0);
    EXPECT_EQ(Utils::GetSafeIndex(-1, 0, 3), 0);
    EXPECT_EQ(Utils::GetSafeIndex(3, 0, 3), 3);
}

TEST(UtilsLists, CommaSeparatedConversions) {
    std::vector<int32_t> list;
    // Only the number before the comma is taken from each piece between semicolons.
    EXPECT_TRUE(Utils::ConvertListLine("1,5;2,7;3,9", list));
    EXPECT_EQ(list, (std::vector<int32_t>{1, 2, 3}));
    list.clear();
    // Results are appended, so the list is cleared first. The fourth piece is ignored because
    // three were asked for.
    EXPECT_TRUE(Utils::ConvertSlot("4,5,6,7", list, 3));
    EXPECT_EQ(list, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_FALSE(Utils::ConvertSlot("8,9", list, 3));  // too few pieces; what came before stays
    EXPECT_EQ(list, (std::vector<int32_t>{4, 5, 6, 8, 9}));
    // Conversion stops at "x": the 1 before it has been appended, the 3 after it has not.
    EXPECT_FALSE(Utils::ConvertListLine("1;x;3", list));
    EXPECT_EQ(list.back(), 1);

    bool ok = true;
    // An empty text also gives nullopt but leaves ok true; the flag is what separates "no list"
    // from a malformed one.
    EXPECT_EQ(Utils::ConvertLines("", &ok), std::nullopt);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Utils::ConvertLines(" 1, -2 ,+3", &ok), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(Utils::ConvertLines("1,2,", &ok), std::nullopt);  // an empty trailing piece
    EXPECT_FALSE(ok);
    EXPECT_EQ(Utils::ConvertLines("2147483648", &ok), std::nullopt);  // outside int32
    EXPECT_FALSE(ok);

    EXPECT_EQ(Utils::ConvertToString({1, -2, 30}), "1,-2,30");
    EXPECT_EQ(Utils::ConvertToString({}), "");
}

TEST(UtilsLists, GroupRandDrawsFromThePool) {
    Platform::Random::Seed(7);
    std::vector<int32_t> pool{1, 2};
    // Asking for more than the pool holds draws nothing and leaves the pool as it was, instead of
    // giving a short result.
    EXPECT_TRUE(Utils::GetGroupRand(3, pool).empty());
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_TRUE(Utils::GetGroupRand(0, pool).empty());

    pool = {10, 20, 30, 40, 50};
    auto drawn = Utils::GetGroupRand(2, pool);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(pool.size(), 3u);
    // Drawn values leave the pool. Joining both parts and sorting them must give back the five
    // originals, which proves that none was lost or drawn twice, whatever the order of the draw.
    std::vector<int32_t> all = pool;
    all.insert(all.end(), drawn.begin(), drawn.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int32_t>{10, 20, 30, 40, 50}));
}

TEST(UtilsColours, HexTexts) {
    // The leading # is optional and letter case does not matter. An alpha pair is accepted but not
    // used: "AA" still gives alpha 1.
    for (const char* text : {"#FF8000", "ff8000", "#ff8000AA"}) {
        auto c = Utils::HexToColor(text);
        ASSERT_TRUE(c) << text;
        EXPECT_FLOAT_EQ(c->r, 1.0f);
        EXPECT_FLOAT_EQ(c->g, 128 / 255.0f);
        EXPECT_FLOAT_EQ(c->b, 0.0f);
        EXPECT_FLOAT_EQ(c->a, 1.0f);
    }
    EXPECT_FALSE(Utils::HexToColor("#FF80"));
    EXPECT_FALSE(Utils::HexToColor("#GG8000"));
    // This has the right length, and a number parser that accepts signs would take it, so every
    // character has to be checked as a hex digit.
    EXPECT_FALSE(Utils::HexToColor("+F8000"));
    EXPECT_EQ(Utils::ColorToHex({255, 128, 0, 7}), "FF8000");
}

}  // namespace
