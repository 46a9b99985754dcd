#pragma once
// EWCountTimeUI: the letter event's clock. It fetches the three tiers' event times, counts them
// down every frame and raises a tick every second; when a waiting or running window's count
// reaches zero it stops and fetches the times again, once, and the answer restarts it. It
// counts only while its object is active, which the game data's event switch decides.

#include <vector>

#include "fish_a/core/model/ResponseData.h"
#include "fish_a/screens/EventWordRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

namespace Vurev {

class EWCountTimeUI : public Platform::Component {
public:
    // The last clock awoken; null when none.
    static EWCountTimeUI* Instance() { return _instance.Get(); }
    static inline Platform::Handle<EWCountTimeUI> _instance;

    // The one-second tick with the times as counted now.
    Platform::Event<const std::vector<EWCollectTimeData>&> OnUpdateTime;
    std::vector<EWCollectTimeData> listTime;
    bool isCountTime = false;
    float timeUpdate = 1;
    // A running window's count reached zero on this clock since the last answer (one the server
    // already gave at zero does not count, or the clock would ask again every second).
    bool windowRanOut = false;

    // The game data has arrived: the clock shows when the event switch is on, and the times are
    // asked for whenever the endpoint is known.
    void SetActiveFunction();
    // Asks for the times unless the clock runs.
    void GetTime();
    void StopTime() { isCountTime = false; }
    void CallBackGetTime(const ResponseData& answer);

protected:
    void Awake() override;
    void Update() override;

private:
    void Request();
};

}  // namespace Vurev
