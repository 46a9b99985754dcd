#pragma once
// LoadingPanel: the fish game's loading overlay, a turning spinner with a text. Shown for
// Config TIMEOUT_LOADING seconds at most: then it runs its time-out action once and hides itself.
// A second show while it is up replaces the text and the action but keeps the running time.

#include <functional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class LoadingPanel : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> loadingImage;
    Platform::Handle<Platform::Text> description, progressLoaded;  // progressLoaded may be absent
    std::function<void()> callBackTimeOut;
    bool isCountTimeOut = false;
    float countTimeOut = 0;

    void ShowLoading(const std::string& text, std::function<void()> timeOut);
    void HideLoading();
    bool IsShown() const { return GetGameObject()->ActiveSelf(); }

    std::string Describe() const override;

protected:
    void Update() override;
};

}  // namespace Vurev
