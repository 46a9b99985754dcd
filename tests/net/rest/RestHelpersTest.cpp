// The small rules the operations stand on: which answer addresses may be opened in a browser,
// how query values are escaped, and how typed amounts are read.

#include <gtest/gtest.h>

#include "net/rest/ConnectorOperationGroup.h"
#include "net/rest/RestAnswer.h"
#include "net/rest/RestQuery.h"

namespace {

TEST(RestHelpersTest, OnlyAbsoluteWebAddressesOpen) {
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://bank.test/pay?order=1&x=%20", true},
        {"HTTP://Bank.Test:8080/pay", true},
        {"https://[::1]:8443/p", true},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"/relative/pay", false},
        {"bank.test/pay", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan#Intent;end", false},
        {" https://bank.test", false},
        {"https://bank.test/pay\r\nX: y", false},
        {"https://user:pw@evil.test/", false},
        {"https://bank.test\\@evil.test", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RestAnswer::IsWebAddress(c.address), c.opens) << c.address;
}

TEST(RestHelpersTest, QueryValuesStayOneValue) {
    // Add takes the separator and key as written and escapes only the value, so "&", "=" and "#"
    // inside it can't start another parameter. A space becomes %20 and a plus sign %2B.
    EXPECT_EQ(RestQuery().Add("?nickName=", "a&b=c#d e+f/").Add("&n=", -5).Text(),
              "?nickName=a%26b%3Dc%23d%20e%2Bf%2F&n=-5");
    EXPECT_EQ(RestQuery::Escape("Trần-Văn_1.~"), "Tr%E1%BA%A7n-V%C4%83n_1.~") << "UTF-8 bytes, unreserved kept";
    EXPECT_EQ(RestQuery().Add("?id=", int64_t{9007199254740993}).Fixed("&x=1").Text(), "?id=9007199254740993&x=1");
}

// Republishes the two parsers as public names, so the test can call them without an object.
struct Numbers : ConnectorOperationGroup {
    using ConnectorOperationGroup::WholeNumber32;
    using ConnectorOperationGroup::WholeNumber64;
};

TEST(RestHelpersTest, TypedWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int64_t> as64;
        std::optional<int32_t> as32;
    };
    // The two columns differ only by range: 2147483648 is one past the 32-bit maximum and is
    // refused there, not wrapped. Separators must split off groups of exactly three digits, so
    // "50.000" is 50000 while "50.00" is no number.
    const Case cases[] = {
        {"1000", 1000, 1000},
        {" 7\t", 7, 7},
        {"+5", 5, 5},
        {"-3", -3, -3},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483648, std::nullopt},
        {"9223372036854775807", INT64_MAX, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"1 000", std::nullopt, std::nullopt},
        // As the screens group amounts: read whole; any other use of the dots is not an amount.
        {"50.000", 50000, 50000},
        {" 1.000.000 ", 1000000, 1000000},
        {"2,500", 2500, 2500},
        {"50.00", std::nullopt, std::nullopt},
        {"1..000", std::nullopt, std::nullopt},
        {".500", std::nullopt, std::nullopt},
    };
    // The same text goes through both parsers, so a format accepted by just one of them shows up
    // at once.
    for (const Case& c : cases) {
        EXPECT_EQ(Numbers::WholeNumber64(c.text), c.as64) << c.text;
        EXPECT_EQ(Numbers::WholeNumber32(c.text), c.as32) << c.text;
    }
}

}  // namespace
