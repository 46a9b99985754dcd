// Where a table message kept from before the join stands against the hand joined: hand numbers
// sent as text order as the numbers they spell, then the phase decides within one hand.
#include <gtest/gtest.h>

#include <compare>
#include <string>

#include "tables/framework/HandOrder.h"

namespace {

struct HandOrderCase {
    const char* what;
    std::string earlyHand;
    int earlyPhase;
    std::string joinedHand;
    int joinedPhase;
    std::strong_ordering expected;
};

TEST(HandOrderTest, TextHandNumbersOrderAsNumbersThenThePhase) {
    const HandOrderCase cases[] = {
        {"a longer number is a later hand, though it sorts first as text", "10", 0, "9", 5, std::strong_ordering::greater},
        {"a shorter number is an earlier hand", "999", 9, "1000", 0, std::strong_ordering::less},
        {"same length: the greater", "4802", 0, "4801", 3, std::strong_ordering::greater},
        {"same length: the smaller", "4801", 3, "4802", 0, std::strong_ordering::less},
        {"the same hand at a later phase", "57", 2, "57", 1, std::strong_ordering::greater},
        {"the same hand at an earlier phase", "57", 1, "57", 2, std::strong_ordering::less},
        {"the same hand at the same phase", "57", 2, "57", 2, std::strong_ordering::equal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HandOrder(c.earlyHand, c.earlyPhase, c.joinedHand, c.joinedPhase), c.expected) << c.what;
}

TEST(HandOrderTest, NumericHandNumbersOrderAsNumbersThenThePhase) {
    EXPECT_EQ(HandOrder<int64_t>(10, 0, 9, 4), std::strong_ordering::greater);
    EXPECT_EQ(HandOrder<int64_t>(9001, 1, 9001, 2), std::strong_ordering::less);
    EXPECT_EQ(HandOrder<int64_t>(9001, 2, 9001, 2), std::strong_ordering::equal);
}

}  // namespace
