#include "platform/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace Platform::Crypto {
namespace {

TEST(SecureRandomTest, GivesTheAskedSizeAndDistinctDraws) {
    EXPECT_TRUE(SecureRandom::Bytes(0).empty());
    std::set<std::vector<uint8_t>> draws;
    for (int i = 0; i < 50; ++i) {
        auto bytes = SecureRandom::Bytes(16);
        ASSERT_EQ(bytes.size(), 16u);
        draws.insert(bytes);
    }
    EXPECT_EQ(draws.size(), 50u);
    // A large draw uses all byte values: a stuck or zero-filled source would not.
    auto big = SecureRandom::Bytes(1 << 16);
    ASSERT_EQ(big.size(), size_t{1} << 16);
    std::set<uint8_t> values(big.begin(), big.end());
    EXPECT_EQ(values.size(), 256u);
}

}  // namespace
}  // namespace Platform::Crypto
