#pragma once
// TweenScale: a scaling to `to`.
#include "fish_a/screens/MyTween.h"

namespace Vurev {
class TweenScale : public SingleTween<TweenType::localScale> {};
}  // namespace Vurev
