#pragma once
// ScaleBackGround: scales the lobby's backgrounds and decorations to the canvas: by the width's
// factor while the canvas has the design's height (within 1 %), else by the height's.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

class ScaleBackGround : public Platform::Component {
public:
    // The factor for the canvas factors `scaleX`, `scaleY`.
    static float Factor(float scaleX, float scaleY) { return scaleY >= 0.99f && scaleY <= 1.01f ? scaleX : scaleY; }

    void ScaleBg();

    std::vector<Platform::Handle<Platform::GameObject>> listBackGround, listElement;
    Platform::Handle<Platform::GameObject> clickShot, clickShotOffline;
    float scale = 1;

protected:
    void Start() override { ScaleBg(); }
};

}  // namespace Vurev
