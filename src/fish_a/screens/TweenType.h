#pragma once
// The tween settings the fish game's scenes and code give as numbers: the animated property
// (Vurev::TweenType), the loop setting (Vurev::TWEEN_LOOP) and how each becomes an engine loop
// kind. The ease is the engine's own curve number (Platform::Ease, Easing::FromNumber).

#include <string>

#include "fish_a/battle/EffectCollection.h"
#include "fish_a/battle/ITweenService.h"
#include "platform/engine/animation/Tween.h"

namespace Vurev {

// The engine's loop kind of a number: 0 restart, 1 yoyo, 2 incremental. A tween component set to
// Incremental hands over 3, which the engine has no kind for; it plays as incremental, as does
// any larger number, and a negative one plays as restart.
Platform::LoopType EngineLoopKind(int kind);
// The manager hands TWEEN_LOOP n to the engine as kind n - 1, so the names match.
inline Platform::LoopType ManagerLoopKind(TWEEN_LOOP loop) { return EngineLoopKind(static_cast<int>(loop) - 1); }
// An engine tween of the property of `trans` to `to` over `seconds`, from the value it has when
// the tween begins; a turn goes to the local Euler angles the shortest way.
Platform::Tween TweenOf(Platform::Transform* trans, TweenType type, Platform::Vector3 to, float seconds);
// The property name of a tween type: "localPosition", "position", "localScale", "rotation".
std::string PropertyName(TweenType type);

}  // namespace Vurev
