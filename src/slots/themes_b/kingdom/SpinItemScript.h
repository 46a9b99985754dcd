#pragma once
// SpinItemScript: one reel cell; its animator's "isRun" plays the cell's win highlight.

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace RoruDozadodOvo {

class SpinItemScript : public Platform::Component {
public:
    int32_t itemIndex = 0;
    Platform::Handle<Platform::Animator> Anim;

    // The highlight: "isRun" true, 0.75 s later false.
    void RunEffect() { StartCoroutine(IESetEffect()); }
    Platform::Routine IESetEffect();
    void ResetEffect();
    // A random picture of the current set (no caller).
    void SetItem();

    std::string TypeName() const override { return "SpinItemScript"; }

protected:
    void Start() override;
};

}  // namespace RoruDozadodOvo
