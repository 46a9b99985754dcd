/*
 * Counts event times down between server answers. Request leads to CallBackGetTime, which fills
 * listTime and decides whether the clock runs; Update then counts, raises the tick, and asks again
 * after a window has run out.
 */
#include "fish_a/screens/EWCountTimeUI.h"

#include <algorithm>

#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/screens/EventWordKit.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

void EWCountTimeUI::Awake() {
    _instance = this;
    GetGameObject()->SetActive(false);
}

void EWCountTimeUI::SetActiveFunction() {
    const auto& config = RivuDazaruApiConfig::Instance();
    if (config.gameData) GetGameObject()->SetActive(config.gameData->LockFunction.GetFunction(FUNCTION_NAME::EVENT_CHAR));
    if (config.apiUrlConfig && !config.apiUrlConfig->GET_EVENT_CHARACTER_TIME_CONFIG.empty()) Request();
}

void EWCountTimeUI::GetTime() {
    if (!isCountTime) Request();
}

void EWCountTimeUI::Request() {
    // The answer can come after the clock is gone; the handle then drops it.
    Platform::Handle<EWCountTimeUI> self(this);
    EventWordKit::GetTimeCountDownEventWord([self](const ResponseData& answer) {
        if (EWCountTimeUI* clock = self.Get()) clock->CallBackGetTime(answer);
    });
}

void EWCountTimeUI::CallBackGetTime(const ResponseData& answer) {
    StopTime();
    std::string error;
    auto times = Platform::Json::Read<std::vector<EWCollectTimeData>>(answer.data, &error);
    if (!times) {
        // The previous times stay; the clock stays stopped.
        Platform::Log::Info("fish event: event times that do not read: " + error);
        return;
    }
    listTime = std::move(*times);
    windowRanOut = false;
    for (auto& entry : listTime) entry.timeCountDown = static_cast<float>(entry.TimeCountdown);
    // With no entry counting, the clock stays stopped and Update does nothing.
    isCountTime = std::any_of(listTime.begin(), listTime.end(), [](const auto& e) { return e.IsCounting(); });
}

void EWCountTimeUI::Update() {
    if (!isCountTime) return;
    const auto dt = static_cast<float>(GetEngine().DeltaTime());
    timeUpdate -= dt;
    for (auto& entry : listTime)
        if (entry.timeCountDown > 0) {
            entry.timeCountDown -= dt;
            // Set only in the frame that crosses zero, and kept until the next tick: a window
            // ending 0.4 seconds before it is reported and refetched then.
            windowRanOut |= entry.IsCounting() && entry.timeCountDown <= 0;
        }
    if (timeUpdate > 0) return;
    // Set to 1, not increased by 1, so a frame of three seconds raises one tick, not three.
    timeUpdate = 1;
    OnUpdateTime.Raise(listTime);
    if (!windowRanOut) return;
    // Stopping comes first, so an answer delivered during Request could still restart the clock.
    StopTime();
    Request();
}

}  // namespace Vurev
