#pragma once
// LoadingPopup: dims the screen while a request is under way. Its wait has a deadline of
// CONFIG::TIMEOUT_LOADING seconds from the first Show: then the player is told the server did not
// answer ("me12", through the discipline's notice like every other wait), the popup hides (the
// screen under it is usable again) and its time-out action, if any, runs once. A second Show before
// a Hide keeps counting from the first and replaces the action; Hide ends the wait and forgets the
// action.

#include <functional>

#include "core/MessageContext.h"
#include "fish_b/views/popups/BasePopup.h"

namespace Vantora {

class LoadingPopup : public BasePopup {
public:
    void Show(std::function<void()> callBackTimeOut);
    void Hide();
    bool Waiting() const { return wait_.Waiting(kWait); }

    std::function<void()> callBackTimeOut;

    std::string TypeName() const override { return "LoadingPopup"; }

private:
    static constexpr const char* kWait = "loading";
    void TimedOut();
    MessageContext wait_{"fish b loading"};
};

}  // namespace Vantora
