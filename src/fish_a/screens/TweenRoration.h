#pragma once
// TweenRoration: a turn of the local Euler angles to `to` the shortest way.
#include "fish_a/screens/MyTween.h"

namespace Vurev {
class TweenRoration : public SingleTween<TweenType::rotation> {};
}  // namespace Vurev
