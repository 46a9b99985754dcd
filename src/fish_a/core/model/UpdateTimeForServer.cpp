#include "fish_a/core/model/UpdateTimeForServer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"

namespace Vurev {

const SyncTimeControl* UpdateTimeForServer::Source() const {
    const SyncTimeControl* clock = syncTime.Get();
    return clock ? clock : SyncTimeControl::instance;
}

double UpdateTimeForServer::ServerNow() const {
    const SyncTimeControl* clock = Source();
    return clock ? clock->GetCurrentTimeServer() : 0;
}

double UpdateTimeForServer::Start() const {
    const SyncTimeControl* clock = Source();
    return startTime + (clock ? clock->Shift() - clockShift : 0);
}

void UpdateTimeForServer::SetStartTime(int32_t seconds) {
    GetGameObject()->SetActive(true);
    countTime = seconds;
    // Stamped at once, so the first frame already shows the full count rather than 0.
    startTime = ServerNow();
    const SyncTimeControl* clock = Source();
    clockShift = clock ? clock->Shift() : 0;
    ShowRemaining();
}

void UpdateTimeForServer::CancelCountTime() { GetGameObject()->SetActive(false); }

int32_t UpdateTimeForServer::Remaining() const {
    const double elapsed = std::floor((ServerNow() - Start()) / 1000);
    return static_cast<int32_t>(std::max(static_cast<double>(countTime) - std::max(elapsed, 0.0), 0.0));
}

bool UpdateTimeForServer::Counting() const { return GetGameObject()->ActiveInHierarchy() && Remaining() > 0; }

void UpdateTimeForServer::ShowRemaining() {
    if (Platform::Text* label = lbTime.Get()) label->SetText(std::to_string(Remaining()));
}

void UpdateTimeForServer::Update() {
    // Re-based on the pings since: the start follows the clock's moves.
    startTime = Start();
    if (const SyncTimeControl* clock = Source()) clockShift = clock->Shift();
    // A start still ahead of the clock never makes the count grow past its start.
    startTime = std::min(startTime, ServerNow());
    ShowRemaining();
}

}  // namespace Vurev
