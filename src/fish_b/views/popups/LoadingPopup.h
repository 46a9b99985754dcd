#pragma once
// LoadingPopup: covers the screen while a request is under way. Shown, it counts the frame time
// and gives up after CONFIG::TIMEOUT_LOADING seconds: it calls its time-out action once and
// hides. A second Show before a Hide keeps counting from the first; Hide forgets the action.

#include <functional>

#include "fish_b/views/popups/BasePopup.h"

namespace Vantora {

class LoadingPopup : public BasePopup {
public:
    void Show(std::function<void()> callBackTimeOut);
    void Hide();

    std::function<void()> callBackTimeOut;
    bool isCountTimeOut = false;
    float countTimeOut = 0;

    std::string TypeName() const override { return "LoadingPopup"; }

protected:
    void Update() override;
};

}  // namespace Vantora
