#pragma once
// SnareImgControl: a net of a single picture, chosen by number.

#include <cstdint>

#include "fish_a/battle/FrameAnimation.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class SnareImgControl : public Platform::Component {
public:
    // Shows picture `index` - 1 of the net's pictures at 128 x 128.
    void Init(int32_t index);

    SpriteList snareSprite;
    Platform::Handle<Platform::Image> snareImg;
};

}  // namespace Vurev
