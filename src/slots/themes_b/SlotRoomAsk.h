#pragma once
// The room the player asked to play ("PlayNow") until it is entered: by the call's answer or by
// the room's join, whichever comes first, and once. An answer lost or late must not leave the room
// screen standing over a game the server has already joined; the other one then changes nothing.

#include <cstdint>
#include <utility>

class SlotRoomAsk {
public:
    void Asked(int32_t room) { room_ = room; }
    void Refused() { room_ = 0; }
    // The room to enter now: the one asked, once (0 when none is asked or it was entered).
    int32_t Enter() { return std::exchange(room_, 0); }
    // The same for the answer of the ask of `room` (an earlier ask's answer enters nothing).
    int32_t Enter(int32_t room) { return room == room_ ? Enter() : 0; }

private:
    int32_t room_ = 0;
};
