#pragma once
// TweenPathScale: scalings through `points`.
#include "fish_a/screens/MyTween.h"

namespace Vurev {
class TweenPathScale : public PathTween<TweenType::localScale> {};
}  // namespace Vurev
