#pragma once
// StandInScreen: a screen whose view is the stand-in screens' (lobby, table, waiting room), which
// follow every switch on their own; it gives the screen manager the screen's code and its table's
// shot stop.

#include <functional>

#include "fish_a/screens/BaseScreen.h"

namespace Vurev {

class StandInScreen : public BaseScreen {
public:
    void Show(LOBBY_TYPE) override {}
    void Hide() override {}
    void CancelShoot() override {
        if (cancelShoot) cancelShoot();
    }

    std::function<void()> cancelShoot;
};

}  // namespace Vurev
