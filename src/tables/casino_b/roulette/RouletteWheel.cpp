/*
 * Answers two questions about a number from fixed tables: where its pocket lies and which colour
 * its badge has.
 */
#include "tables/casino_b/roulette/RouletteWheel.h"

#include <algorithm>
#include <array>

namespace {
// Pocket angles in degrees, by number; they match the pocket art (34 is one turn past 2.4).
constexpr std::array<float, 37> kAngles = {
    89.96757f,  226.18378f, 31.58919f,  109.427025f, 51.04865f,  265.1027f,  352.67026f, 148.34593f,
    294.29187f, 187.26486f, 274.83243f, 313.75134f,  128.88649f, 333.21082f, 206.72432f, 70.50811f,
    245.64323f, 12.12973f,  167.8054f,  60.77838f,   216.45404f, 41.31892f,  177.53513f, 284.56216f,
    255.37297f, 21.859459f, 99.697296f, 342.94052f,  138.61621f, 158.07567f, 304.0216f,  196.99458f,
    80.23784f,  235.91351f, 362.4f,     119.15676f,  323.48108f};
constexpr std::array<int32_t, 18> kBlack = {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};
}  // namespace

float RouletteWheel::Angle(int32_t number) {
    // The range is checked before the cast, so -1 or 37 never indexes the table and gets 167.8054
    // instead.
    return number >= 0 && number <= 36 ? kAngles[static_cast<size_t>(number)] : kAngles[17];
}

int32_t RouletteWheel::ConvertSpriteByValue(int32_t value) {
    // Zero is tested first because it is not in the black list and would otherwise come out red;
    // 17 gives Black and 18 gives Red.
    if (value == 0) return Green;
    return std::find(kBlack.begin(), kBlack.end(), value) != kBlack.end() ? Black : Red;
}
