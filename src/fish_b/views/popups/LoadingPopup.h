#pragma once
// LoadingPopup: dims the screen while a request is under way. Its wait has a deadline of
// CONFIG::TIMEOUT_LOADING seconds from the first Show: then it hides and runs its time-out action
// once, or, shown without one, tells the player the server did not answer (the screen under it is
// usable again). A second Show before a Hide keeps counting from the first and replaces the
// action; Hide ends the wait and forgets the action.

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
