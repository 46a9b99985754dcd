#pragma once
// TweenPathRotation: shortest-way turns through `points`.
#include "fish_a/screens/MyTween.h"

namespace Vurev {
class TweenPathRotation : public PathTween<TweenType::rotation> {};
}  // namespace Vurev
