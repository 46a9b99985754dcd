#pragma once
// The buttons of a mini game's top-winner panel: the coin and gold buttons refetch that money
// kind (LoadRankEvent 2 and 1), the close button hides the panel, and the button of the kind
// shown is inert.

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace TopWinnerButtons {

template <class Panel>
void Bind(Panel& panel, const Platform::Handle<Platform::Button>& coin, const Platform::Handle<Platform::Button>& gold,
          const Platform::Handle<Platform::Button>& close) {
    Platform::Handle<Panel> self(&panel);
    auto bind = [&](const Platform::Handle<Platform::Button>& button, auto action) {
        if (auto* b = button.Get()) b->OnClick().AddListener(&panel, [self, action] {
            if (auto* p = self.Get()) action(*p);
        });
    };
    bind(coin, [](Panel& p) { p.LoadRankEvent(2); });
    bind(gold, [](Panel& p) { p.LoadRankEvent(1); });
    bind(close, [](Panel& p) { p.GetGameObject()->SetActive(false); });
}

inline void ShowMoneyKind(const Platform::Handle<Platform::Button>& coin, const Platform::Handle<Platform::Button>& gold,
                          bool goldShown) {
    if (auto* b = gold.Get()) b->SetInteractable(!goldShown);
    if (auto* b = coin.Get()) b->SetInteractable(goldShown);
}

}  // namespace TopWinnerButtons
