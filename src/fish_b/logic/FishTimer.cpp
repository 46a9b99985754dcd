/*
 * Drives a fish collection on two clocks: a repeating invoke runs the status check on server time,
 * while Update steps the fish by frame time and then calls onFrame.
 */
#include "fish_b/logic/FishTimer.h"

#include "fish_b/logic/Fish.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "platform/engine/core/Engine.h"

namespace Vantora {

void FishTimer::SetFishCollection(FishCollection* collection) {
    collection_ = collection;
    // Ends the check of an earlier collection before the new one starts.
    CancelInvoke("CheckFish");
    InvokeRepeating("CheckFish", kCheckSeconds, kCheckSeconds, [this] { HandleCheckListFish(); });
}

void FishTimer::ClearFishTimer() {
    collection_ = nullptr;
    onFrame = nullptr;
    CancelInvoke("CheckFish");
}

void FishTimer::HandleCheckListFish() {
    if (!collection_) return;
    const SyncTimeControl* clock = SyncTimeControl::Instance;
    // Without a clock the time is 0, so later entry times are not yet due.
    collection_->HandleCheckListFish(clock ? clock->GetCurrentTimeServer() : 0);
}

void FishTimer::Update() {
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    if (collection_) collection_->Step(dt);
    if (onFrame) onFrame(dt, Platform::Time::time());
}

}  // namespace Vantora
