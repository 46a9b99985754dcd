#include "fish_a/screens/TweenType.h"

#include "platform/engine/animation/Tweens.h"

namespace Vurev {

Platform::LoopType EngineLoopKind(int kind) {
    if (kind <= 0) return Platform::LoopType::Restart;
    if (kind == 1) return Platform::LoopType::Yoyo;
    return Platform::LoopType::Incremental;
}

Platform::Tween TweenOf(Platform::Transform* trans, TweenType type, Platform::Vector3 to, float seconds) {
    using Platform::Tweens;
    switch (type) {
        case TweenType::localPosition: return Tweens::LocalMove(trans, to, seconds);
        case TweenType::position: return Tweens::Move(trans, to, seconds);
        case TweenType::localScale: return Tweens::Scale(trans, to, seconds);
        case TweenType::rotation: return Tweens::LocalRotate(trans, to, seconds, Platform::RotateMode::Fast);
    }
    return {};
}

std::string PropertyName(TweenType type) {
    switch (type) {
        case TweenType::localPosition: return "localPosition";
        case TweenType::position: return "position";
        case TweenType::localScale: return "localScale";
        case TweenType::rotation: return "rotation";
    }
    return {};
}

}  // namespace Vurev
