#pragma once
// UpdateLengthWaitingRoom: stretches a bar each frame towards a moving target: its width is
// startValue + heso x (the target's local x - the bar's local x) - extraValue, its height 34.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

class UpdateLengthWaitingRoom : public Platform::Component {
public:
    static constexpr float Height = 34;

    Platform::Handle<Platform::GameObject> target;
    Platform::Handle<Platform::Image> cur;
    float startValue = 0, heso = 1, extraValue = 0;

    std::string TypeName() const override { return "UpdateLengthWaitingRoom"; }

protected:
    void Update() override {
        Platform::GameObject* t = target.Get();
        Platform::Image* bar = cur.Get();
        if (!t || !bar) return;
        const float width = startValue + heso * (t->GetTransform()->LocalPosition().x - bar->GetTransform()->LocalPosition().x) - extraValue;
        bar->GetTransform()->SetSizeDelta({width, Height});
    }
};
