#pragma once
// JackPotEntry: one row of the Gold Kingdom jackpot list, with the room and the reels' text kept
// for the replay too.

#include <cstdint>
#include <string>

#include "slots/themes_b/SlotHistoryEntry.h"

namespace RoruDozadodOvo {

class JackPotEntry : public SlotJackPotEntry {
public:
    int32_t RoomId = 0;
    std::string SlotData;

    void Reset() override {
        SlotJackPotEntry::Reset();
        RoomId = 0;
        SlotData.clear();
    }
};

}  // namespace RoruDozadodOvo
