#pragma once
// FishTimer: the component that runs a room's fish: every 0.5 s the status check (views made
// when due, dead fish removed), and every frame each fish's step along its course. It reads the
// server clock for the check.

#include <functional>
#include <string>

#include "platform/engine/core/Component.h"

namespace Vantora {

class FishCollection;

class FishTimer : public Platform::Component {
public:
    static constexpr double kCheckSeconds = 0.5;

    // Keeps the collection and starts the check.
    void SetFishCollection(FishCollection* collection);
    // Forgets the collection and stops the check.
    void ClearFishTimer();
    void HandleCheckListFish();
    // Runs every frame after the fish's step with the frame time and the game time (the room's
    // bullets and chains).
    std::function<void(float dt, double now)> onFrame;

    std::string TypeName() const override { return "FishTimer"; }

protected:
    void Update() override;

private:
    FishCollection* collection_ = nullptr;
};

}  // namespace Vantora
