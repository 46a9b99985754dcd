#pragma once
// TweenAlpha: a pulsing transparency of an image while playing: the alpha falls and rises by
// frame time / `duration` a frame, turning once it passes 0 or 1 (it may pass by one step). A
// pulse begins by fading out. Hide stops it where it stands.

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class TweenAlpha : public Platform::Component {
public:
    void Show() { isPlay = true; }
    void Hide() { isPlay = false; }

    Platform::Handle<Platform::Image> image;
    float duration = 1;
    float ratio = 1;
    bool isPlay = false;
    bool isScale = false;  // the alpha rises

protected:
    void Start() override { isScale = false; }
    void Update() override;
};

}  // namespace Vurev
