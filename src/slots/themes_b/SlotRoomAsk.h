#pragma once
// The room the player asked to play ("PlayNow") until it is entered: by the call's answer or by
// the room's join, whichever comes first, and once. An answer lost or late must not leave the room
// screen standing over a game the server has already joined; the other one then changes nothing.

#include <cstdint>
#include <utility>

class SlotRoomAsk {
public:
    void Asked(int32_t room) { room_ = room; }
    // The room to enter now: the one asked, once (0 when none is asked or it was entered).
    int32_t Enter() { return std::exchange(room_, 0); }
    // The same for the answer of the ask of `room`: nothing for a refusal (the ask ends) or an
    // earlier ask's answer.
    int32_t Answered(int32_t room, bool accepted) {
        if (room != room_) return 0;
        const int32_t asked = Enter();
        return accepted ? asked : 0;
    }

private:
    int32_t room_ = 0;
};
