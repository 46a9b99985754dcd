#pragma once
// What the second casino family's tables do alike around the table: find a seat by index or by
// player key, show the room picker with the lobby header, open the first-time guide and the
// ranking panel, write the three room texts, answer a leave the server put off, and take the
// players the server removes off their seats.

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

template <class Seat>
Seat* SeatAt(const std::vector<Platform::Handle<Seat>>& seats, size_t index) {
    return index < seats.size() ? seats[index].Get() : nullptr;
}
// The first seat of `key`; none for an empty key.
template <class Seat>
Seat* SeatOfKey(const std::vector<Platform::Handle<Seat>>& seats, const std::string& key) {
    if (key.empty()) return nullptr;
    for (const auto& seat : seats)
        if (Seat* s = seat.Get(); s && s->AccountId == key) return s;
    return nullptr;
}

void ShowPickerAndHeader();
// Back from the table to the room picker: the menu drop-down, game, guide and chat panels hidden,
// the picker's panel, the room picker and the lobby header shown.
void ShowPickerOverTable(Platform::GameObject* menu, Platform::GameObject* game, Platform::GameObject* guide,
                         Platform::GameObject* chat, Platform::GameObject* chooseRoom);
// Shows the guide panel on its second page.
void ShowGuide(Platform::GameObject* panel);
// Shows the ranking panel of `currency` and closes the menu drop-down.
void ShowRank(Platform::GameObject* rankPanel, Platform::GameObject* menu, int currency);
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
