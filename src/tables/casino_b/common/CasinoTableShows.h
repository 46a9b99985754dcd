#pragma once
// What the second casino design's tables show alike: the event bar that fills towards the event
// pot's percentage one percent a frame, the dealer's two chat lines of a betting phase, and the
// table event's payout with each winner's show on his seat.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/FlashMessageManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/EventPrizeDTO.h"

namespace CasinoEventBar {
inline constexpr double HighlightPercent = 90;
// Fills `fill` from where it stands up to `percent` (one percent a frame; 0 empties it; a lower
// value leaves it), then lights `highlight` at 90 % or more.
Platform::Routine Fill(Platform::Handle<Platform::Image> fill, Platform::Handle<Platform::GameObject> highlight,
                       double percent);
}  // namespace CasinoEventBar

namespace CasinoDealerChat {
// Waits time x `share` s, shows `first` in the table toast for `lineSeconds`, waits 5 s, runs
// `beforeSecond` when given (a table's dealer gesture), shows `second` for `lineSeconds`; nothing
// when `first` is empty.
Platform::Routine Run(Platform::Handle<FlashMessageManager> toast, std::string first, std::string second, int time,
                      std::function<void()> beforeSecond = {}, double share = 0.25, float lineSeconds = 5);
}  // namespace CasinoDealerChat

namespace CasinoSeatEvent {
// The better-luck line of an event without a prize, in the player's language.
inline constexpr const char* NoPrizeKey = "vqmm_rw12";
// A seat's event corner: the corner, the event chip (under the corner's active part), the event
// mark and the prize text.
struct Parts {
    Platform::Handle<Platform::GameObject> corner, chip, symbol;
    Platform::Handle<Platform::Text> text;
};
// The event prize on a seat: the chip starts on `dealer` at half size and flies to `target` while
// it grows (0.8 s), the event mark shows for 3 s, then the prize ("+" grouped, or the better-luck
// line for nothing) for 3 s, and the corner hides. Nothing without chip, corner or target; ends
// quietly once `seat` is gone.
Platform::Routine Show(Platform::Handle<Platform::Component> seat, Parts parts, Platform::Handle<Platform::GameObject> target,
                       Platform::Handle<Platform::GameObject> dealer, int64_t prize);
}  // namespace CasinoSeatEvent

namespace CasinoEventPayout {
// The table event's payout: waits `delay` s, shows the event popup and the dealer's event chip,
// waits 1 s, then starts on every seated winner (the first entry of his key) his event show from
// `dealer` (Seat::ShowWinEvent). Ends quietly once `table` is gone; popup and chip stay shown.
template <class Seat>
Platform::Routine Run(Platform::Handle<Platform::Component> table, std::vector<Platform::Handle<Seat>> seats,
                      Platform::Handle<Platform::GameObject> popup, Platform::Handle<Platform::GameObject> chip,
                      Platform::Handle<Platform::GameObject> dealer, std::vector<EventPrizeDTO> prizes, float delay) {
    co_await Platform::WaitForSeconds(delay);
    if (!table.Get()) co_return;
    for (const auto* shown : {&popup, &chip})
        if (auto* o = shown->Get()) o->SetActive(true);
    co_await Platform::WaitForSeconds(1);
    Platform::Component* host = table.Get();
    if (!host) co_return;
    for (const auto& seatHandle : seats) {
        Seat* seat = seatHandle.Get();
        if (!seat || seat->IsEmpty()) continue;
        for (const EventPrizeDTO& prize : prizes)
            if (prize.AccountId == seat->AccountId) {
                host->StartCoroutine(seat->ShowWinEvent(prize.PrizeValue, dealer));
                break;
            }
    }
}
}  // namespace CasinoEventPayout
