#pragma once
// TweenPosition: a move of the local position to `to`.
#include "fish_a/screens/MyTween.h"

namespace Vurev {
class TweenPosition : public SingleTween<TweenType::localPosition> {};
}  // namespace Vurev
