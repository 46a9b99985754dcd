#pragma once
// CountDownPopup: a question that answers itself with its cancel action when its seconds run
// out. Each frame it counts down and shows the whole seconds left; below 0 it takes the cancel
// path once. OK also restarts the game screen's idle counter.

#include <functional>
#include <string>

#include "fish_b/views/popups/BasePopup.h"

namespace Platform {
class Text;
}

namespace Vantora {

class CountDownPopup : public BasePopup {
public:
    void Show(const std::string& textContents, int timeCountDown, std::function<void()> okDelegate,
              std::function<void()> cancalDelegate);
    void OnHide() override;
    void ClickOkHandle();
    void ClickCancelHandle();

    float timeCountDown = 0;
    std::function<void()> callBackOK, callBackCancel;

    std::string TypeName() const override { return "CountDownPopup"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Clear();
    Platform::Text* textContent = nullptr;
    Platform::Text* textTime = nullptr;
};

}  // namespace Vantora
