#pragma once
// ElementBotMenuLabel: the fish lobby's bottom bar, as large as the canvas, with its shop, rank,
// history and help buttons.

#include "platform/engine/core/Component.h"

namespace Vurev {

class ElementBotMenuLabel : public Platform::Component {
public:
    // The shop with both sides of the exchange open.
    void ShowShop();
    void ShowRank();
    void ShowHistory();
    void ShowHelp();

protected:
    void Start() override;
};

}  // namespace Vurev
