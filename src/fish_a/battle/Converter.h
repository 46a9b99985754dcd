#pragma once
// Converter: between the 1280 x 720 design space and the canvas. Sending divides by the canvas
// scale (the server and the other clients speak design units); receiving multiplies.

#include <vector>

#include "platform/engine/core/Math.h"

namespace Vurev {

class Converter {
public:
    static float ConvertFollowScaleX(float posX, bool isSend);
    static float ConvertFollowScaleY(float posY, bool isSend);
    static Platform::Vector2 ConvertPointFollowScale(Platform::Vector2 pos, bool isSend);
    static std::vector<Platform::Vector2> ConvertMutilPointFollowScale(const std::vector<Platform::Vector2>& pos,
                                                                      bool isSend);
    // Both sides scaled by the width's scale, keeping the aspect ratio.
    static Platform::Vector2 ScaleFollowWidth(float witdh, float height);
    static float GetUpValueFollowRatio(float numberDown, float numberTargetUp, float numberTargetDown);
    static float GetDownValueFollowRatio(float numberUp, float numberTargetUp, float numberTargetDown);
};

}  // namespace Vurev
