#pragma once
// AutoSlotMiniGame: the auto-spin settings of one spin mini game (Mini Poker, Phuc Sinh, Lucky
// Wild), kept by the app core for the whole run so that they outlive the game's window.

#include <cstdint>
#include <string>

struct AutoSlotMiniGame {
    AutoSlotMiniGame() = default;
    AutoSlotMiniGame(int32_t numberSlot, bool isAutoSlot, bool isFastSlot, uint8_t betType, uint8_t roomId,
                     int32_t autoTimes, std::string dataLine)
        : NumberSlot(numberSlot), IsAutoSlot(isAutoSlot), IsFastSlot(isFastSlot), BetType(betType), RoomId(roomId),
          DataLine(std::move(dataLine)), AutoSpinTimes(autoTimes) {}

    int32_t NumberSlot = 0;
    bool IsAutoSlot = false;
    bool IsFastSlot = false;
    uint8_t BetType = 1;  // 1 gold (Zul), 2 coin (Xu)
    uint8_t RoomId = 1;   // stake level, 1 the lowest
    std::string DataLine = "1";
    int32_t AutoSpinTimes = 0;
};
