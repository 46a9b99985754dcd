/*
 * Converts coordinates by the two canvas scales in Constant, dividing when a value is sent and
 * multiplying when it is received. The point and list versions go through the per-axis functions,
 * so the direction rule has one place per axis.
 */
#include "fish_a/battle/Converter.h"

#include "fish_a/core/model/Config.h"

namespace Vurev {

float Converter::ConvertFollowScaleX(float posX, bool isSend) {
    return isSend ? posX / Constant::scaleX : posX * Constant::scaleX;
}

float Converter::ConvertFollowScaleY(float posY, bool isSend) {
    return isSend ? posY / Constant::scaleY : posY * Constant::scaleY;
}

Platform::Vector2 Converter::ConvertPointFollowScale(Platform::Vector2 pos, bool isSend) {
    return {ConvertFollowScaleX(pos.x, isSend), ConvertFollowScaleY(pos.y, isSend)};
}

std::vector<Platform::Vector2> Converter::ConvertMutilPointFollowScale(const std::vector<Platform::Vector2>& pos,
                                                                      bool isSend) {
    std::vector<Platform::Vector2> out;
    out.reserve(pos.size());
    for (const auto& p : pos) out.push_back(ConvertPointFollowScale(p, isSend));
    return out;
}

// With a scaleX of 1.5, 100 by 40 becomes 150 by 60. The width must not be zero, since the height
// is divided by it.
Platform::Vector2 Converter::ScaleFollowWidth(float witdh, float height) {
    return {Constant::scaleX * witdh, height / witdh * Constant::scaleX * witdh};
}

// Cross-multiplies: 50 with targets 200 up and 100 down gives 100.
float Converter::GetUpValueFollowRatio(float numberDown, float numberTargetUp, float numberTargetDown) {
    return numberDown * numberTargetUp / numberTargetDown;
}

float Converter::GetDownValueFollowRatio(float numberUp, float numberTargetUp, float numberTargetDown) {
    return numberUp * numberTargetDown / numberTargetUp;
}

}  // namespace Vurev
