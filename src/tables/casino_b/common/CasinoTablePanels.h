#pragma once
// What the second casino design's tables do alike around the table (over what CasinoTableBase
// does for every casino table): open the guide, write the three room texts, answer a leave the
// server put off, and take the players the server removes off their seats.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/CasinoPlayerLeave.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/casino_b/common/CasinoSeating.h"
#include "tables/framework/CasinoResponse.h"
#include "tables/framework/ICasinoTable.h"
#include "tables/framework/Room.h"

namespace CasinoTablePanels {

// The first seat of `key`; none for an empty key.
template <class Seat>
Seat* SeatOfKey(const std::vector<Platform::Handle<Seat>>& seats, const std::string& key) {
    if (key.empty()) return nullptr;
    for (const auto& seat : seats)
        if (Seat* s = seat.Get(); s && s->AccountId == key) return s;
    return nullptr;
}

// Shows the guide panel on its second page.
void ShowGuide(Platform::GameObject* panel);
void MapRoomTexts(Platform::Text* id, Platform::Text* value, Platform::Text* session, const Room& room);
// An "ExitRoom" refused with the leave registered for the round's end ("me8") or withdrawn
// ("me9"): the app toast for 3.5 s and the seat's leave mark.
void LeavePutOff(const CasinoResponse<CasinoPlayerLeave>& reply, CasinoPlayerManager* seat);

// "leaveRoom", entry by entry: another player's seat is cleared by `clearSeat` (when given) and
// emptied; the local player's entry empties every seat, runs `leaveTable` and shows a negative
// reason's casino text in the app toast.
template <class Seat>
void PlayerLeave(const std::vector<CasinoPlayerLeave>& leavers, const std::vector<Platform::Handle<Seat>>& seats,
                 const CasinoSeating& seating, const std::function<void()>& leaveTable,
                 const std::function<void(Seat&)>& clearSeat = {}) {
    for (const CasinoPlayerLeave& leave : leavers) {
        if (!seating.IsMe(leave.Id)) {
            if (Seat* seat = SeatOfKey(seats, leave.Id)) {
                if (clearSeat) clearSeat(*seat);
                seat->RemovePlayer();
            }
            continue;
        }
        for (const auto& seat : seats)
            if (Seat* s = seat.Get()) s->RemovePlayer();
        if (leaveTable) leaveTable();
        if (leave.Reason < 0) ICasinoTableBase::ShowCasinoMessage(leave.Reason);
    }
}

}  // namespace CasinoTablePanels
