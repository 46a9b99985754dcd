#pragma once
// RouletteWheel: the numbers of the single-zero wheel as the table draws them: the angle of each
// number's pocket on the wheel art (anything outside 0 to 36 sits in the pocket of 17) and the
// badge colour of a number (index into the table's colour sprites: 0 green, 1 red, 2 black;
// anything unknown is red).

#include <cstdint>

namespace RouletteWheel {
inline constexpr int32_t Green = 0, Red = 1, Black = 2;
float Angle(int32_t number);
int32_t ConvertSpriteByValue(int32_t value);
}  // namespace RouletteWheel
