#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_processing/DspHelper.h"

namespace AudioProcessing {
namespace {

TEST(DspHelper, MeasuresSmallBlocks) {
    const std::vector<int16_t> constant(100, -1234), alternating{1, -1, 1, -1}, pair{3, -4}, extremes{-32768, 32767};
    EXPECT_EQ(DspHelper::GetStandardDeviation(constant), 0.0);
    EXPECT_EQ(DspHelper::GetStandardDeviation(alternating), 1.0);
    EXPECT_EQ(DspHelper::GetRootMeanSquare(pair), std::sqrt(12.5));
    EXPECT_EQ(DspHelper::GetAverage(extremes), 32767.5);
    EXPECT_EQ(DspHelper::GetAverage(constant), 1234.0);
}

TEST(DspHelper, StandardDeviationIsExactAndNeverNaN) {
    // Values near 100,000: the squares do not wrap and the result is the exact population value.
    const std::vector<int32_t> near{100000, 100002, 99998, 100004, 99996};
    EXPECT_DOUBLE_EQ(DspHelper::GetStandardDeviation(near), std::sqrt(8.0));
    // Extreme 32-bit values keep their exact sums.
    const std::vector<int32_t> wide{2147483647, -2147483647 - 1};
    EXPECT_DOUBLE_EQ(DspHelper::GetStandardDeviation(wide), 2147483647.5);
    // A constant near full scale, where q/n - (s/n)^2 in doubles may fall below zero.
    for (int16_t v : {int16_t{32767}, int16_t{-32768}, int16_t{-30001}}) {
        const std::vector<int16_t> block(4801, v);
        EXPECT_EQ(DspHelper::GetStandardDeviation(block), 0.0) << v;
    }
    const std::vector<int32_t> big(777, 1999999999);
    EXPECT_EQ(DspHelper::GetStandardDeviation(big), 0.0);
}

TEST(DspHelper, EmptyBlocksGiveNaN) {
    const std::vector<int16_t> none;
    const std::vector<int32_t> noValues;
    EXPECT_TRUE(std::isnan(DspHelper::GetAverage(none)));
    EXPECT_TRUE(std::isnan(DspHelper::GetStandardDeviation(none)));
    EXPECT_TRUE(std::isnan(DspHelper::GetStandardDeviation(noValues)));
    EXPECT_TRUE(std::isnan(DspHelper::GetRootMeanSquare(none)));
}

}  // namespace
}  // namespace AudioProcessing
