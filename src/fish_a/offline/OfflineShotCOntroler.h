#pragma once
// OfflineShotCOntroler: the offline table's fire area. A press arms it without firing; the shot
// comes in the next frame in which the pointer is over the area and the last manual shot is
// older than the manual period, and once a period while held. Nothing while the seat fires
// automatically or no seat is set.

#include "fish_a/battle/ShotController.h"

namespace Vurev {

class OfflineActor;

class OfflineShotCOntroler : public FireAreaPointer {
public:
    void Init(OfflineActor* actor) { shotActor = actor; }
    // Fires the seat's gun at the pointer when its money covers the price.
    void Shot();
    void CancelShot();
    // One frame with its duration in seconds.
    void Tick(float deltaSeconds);
    void OnPointerDown(Platform::PointerEventData& e) override;

    Platform::Handle<OfflineActor> shotActor;

    std::string Describe() const override;

protected:
    void Update() override;
};

}  // namespace Vurev
