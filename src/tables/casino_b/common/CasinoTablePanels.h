#pragma once
// What the second casino family's tables do alike around the table: find a seat by index or by
// player key, show the room picker with the lobby header, open the first-time guide and the
// ranking panel, write the three room texts, and answer a leave the server put off.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/CasinoPlayerLeave.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/CasinoResponse.h"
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
// Shows the guide panel on its second page.
void ShowGuide(Platform::GameObject* panel);
// Shows the ranking panel of `currency` and closes the menu drop-down.
void ShowRank(Platform::GameObject* rankPanel, Platform::GameObject* menu, int currency);
void MapRoomTexts(Platform::Text* id, Platform::Text* value, Platform::Text* session, const Room& room);
// An "ExitRoom" refused with the leave registered for the round's end ("me8") or withdrawn
// ("me9"): the app toast for 3.5 s and the seat's leave mark.
void LeavePutOff(const CasinoResponse<CasinoPlayerLeave>& reply, CasinoPlayerManager* seat);

}  // namespace CasinoTablePanels
