#pragma once
// What the second casino family's tables show alike: the event bar that fills towards the event
// pot's percentage one percent a frame, the dealer's two chat lines of a betting phase, and a
// seat's chat (an emoticon of the table's catalogue, or a bubble).

#include <functional>
#include <string>
#include <vector>

#include "core/FlashMessageManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "tables/framework/CasinoPlayerManager.h"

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

namespace CasinoSeatChat {
inline constexpr float Seconds = 3;
// A text carrying the emoticon marker shows, without it, as an emoticon when the rest names one
// of `emoticons`; any other text shows as a bubble.
void Show(CasinoPlayerManager* seat, const std::string& text, const std::vector<std::string>& emoticons);
}  // namespace CasinoSeatChat
