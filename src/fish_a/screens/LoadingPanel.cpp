/*
 * Shows an overlay with a text and one deadline. ShowLoading opens a wait under a new key;
 * HideLoading ends it early, or TimedOut runs the stored action and then hides the panel. A show
 * during a running wait keeps its key: two shows in a row share key 1, and a show after the hide
 * gets key 2.
 */
#include "fish_a/screens/LoadingPanel.h"

#include "fish_a/core/model/Config.h"
#include "fish_a/screens/ScreenManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

namespace {

void ShowText(const Platform::Handle<Platform::Text>& label, bool shown, const std::string& text) {
    auto* t = label.Get();
    if (!t) return;
    t->GetGameObject()->SetActive(shown);
    if (shown) t->SetText(text);
}

}  // namespace

void LoadingPanel::ShowLoading(const std::string& text, std::function<void()> timeOut) {
    GetGameObject()->SetActive(true);
    isCountTimeOut = true;
    const bool progress = Config::isBuildBundle && !text.empty() && progressLoaded.Get();
    ShowText(progressLoaded, progress, text);
    ShowText(description, !progress, text);
    callBackTimeOut = std::move(timeOut);
    if (wait_.Waiting("loading")) return;
    wait_.Begin(++shows_);
    wait_.Wait(*this, "loading",
               {.seconds = Config::GetInstance()->TIMEOUT_LOADING, .wayOn = [this] { TimedOut(); }});
}

void LoadingPanel::TimedOut() {
    // Recorded before the action, so RanOut is already true for this key while the action runs.
    ranOut_.First(shows_);
    // Moved out first, so the action runs at most once and stays alive even if it calls
    // HideLoading, which clears the member.
    std::function<void()> action = std::move(callBackTimeOut);
    callBackTimeOut = nullptr;
    if (action) action();
    HideLoading();
}

void LoadingPanel::HideLoading() {
    GetGameObject()->SetActive(false);
    if (ScreenManager* screens = ScreenManager::getInst()) screens->SetStateHidePopup();
    callBackTimeOut = nullptr;
    isCountTimeOut = false;
    wait_.End();
}

void LoadingPanel::Update() {
    if (auto* spinner = loadingImage.Get()) {
        Platform::Transform* t = spinner->GetTransform();
        Platform::Vector3 angles = t->LocalEulerAngles();
        angles.z -= 4;
        t->SetLocalEulerAngles(angles);
    }
}

std::string LoadingPanel::Describe() const {
    return std::string("loading") + (isCountTimeOut ? ", counting" : "");
}

}  // namespace Vurev
