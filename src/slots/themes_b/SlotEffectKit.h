#pragma once
// SlotEffectKit: the small steps the win banners of the second family's themes share: counting an
// amount up or emptying it, putting the flying-money effect and the win field's plate out, and
// the banners' description for screen dumps.

#include <cstdint>
#include <string>
#include <utility>

#include "core/TextNumberHelper.h"
#include "slots/themes_b/SlotViewContainer.h"

namespace SlotEffectKit {

using Object = Platform::Handle<Platform::GameObject>;

inline void CountUp(const Platform::Handle<TextNumberHelper>& text, int64_t value) {
    if (auto* t = text.Get()) t->IncreaseFromZeroTo(value);
}
inline void Empty(const Platform::Handle<TextNumberHelper>& text) {
    if (auto* t = text.Get()) t->SetToNull();
}

// The flying money out: the win field's plate and count-up emptied (the win text keeps the prize).
inline void HideMoney(const Object& effect, const Object& plate, const Platform::Handle<TextNumberHelper>& prize) {
    SlotViewContainer::Show(plate, false);
    Empty(prize);
    SlotViewContainer::Show(effect, false);
}

// "banners [<the shown ones>]"; `money` names the flying-money effect.
inline std::string Describe(const Object& bigwin, const Object& jackpot, const Object& bonus, const Object& free, const char* moneyName,
                            const Object& money) {
    std::string s;
    for (auto [name, o] : {std::pair{"bigwin", &bigwin}, {"jackpot", &jackpot}, {"bonus", &bonus}, {"free", &free}, {moneyName, &money}})
        if (SlotViewContainer::Shown(*o)) s += std::string(s.empty() ? "" : " ") + name;
    return "banners [" + s + "]";
}

}  // namespace SlotEffectKit
