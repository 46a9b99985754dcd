#pragma once
// SpinCardRunning: one card strip of the Mini Poker window. While running it moves 30 units down
// a frame (per frame, not per second) and wraps from -548 to 548; SetBlur shows its blur exactly
// while it runs.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

class SpinCardRunning : public Platform::Component {
public:
    static constexpr float Step = 30;
    static constexpr float Bottom = -548;
    static constexpr float Top = 548;

    bool IsRunning = true;
    Platform::Handle<Platform::GameObject> Blur;

    void SetBlur();
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(Blur); }
    std::string TypeName() const override { return "SpinCardRunning"; }

protected:
    void Update() override;
};
