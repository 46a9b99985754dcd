#pragma once
// BauCuaStakes: what a chip of the Bau Cua selector is worth. Chip i (1 to 5) has a base value of
// 1K, 5K, 10K, 50K or 100K; a room multiplies it by its factor: gold rooms 1, 10, 100, coin rooms
// 10, 100, 1,000. Outside rooms 1 to 3 the factor is 1, which is also how a stake is brought
// back to the room-1 gold scale that the chip stacks are drawn in.

#include <array>
#include <cstdint>

namespace BauCuaStakes {

inline constexpr int32_t Gold = 1;
inline constexpr int32_t Coin = 2;
inline constexpr int Chips = 5;
inline constexpr std::array<int64_t, Chips> ChipBase{1000, 5000, 10000, 50000, 100000};

// The base value of chip `chip` (1 to 5); 0 for any other number.
constexpr int64_t Base(int32_t chip) { return chip >= 1 && chip <= Chips ? ChipBase[chip - 1] : 0; }

constexpr int64_t RoomFactor(int32_t betType, int32_t room) {
    if (room < 1 || room > 3) return 1;
    constexpr std::array<int64_t, 3> gold{1, 10, 100}, coin{10, 100, 1000};
    return betType == Coin ? coin[room - 1] : gold[room - 1];
}

// The stake chip `chip` places in `room` of the money kind `betType`.
constexpr int64_t Stake(int32_t betType, int32_t room, int32_t chip) { return Base(chip) * RoomFactor(betType, room); }

}  // namespace BauCuaStakes
