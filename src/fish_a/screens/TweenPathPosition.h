#pragma once
// TweenPathPosition: local moves through `points`.
#include "fish_a/screens/MyTween.h"

namespace Vurev {
class TweenPathPosition : public PathTween<TweenType::localPosition> {};
}  // namespace Vurev
