#pragma once
// The numbers the game's tweens are configured with: which property a tween drives, how it
// loops, and its ease curve. Loop modes 0 to 2 and ease numbers 0 to 35 are the engine tween
// library's own numbers; NONE (3) plays once.

#include <cstdint>

#include "platform/engine/animation/Ease.h"
#include "platform/engine/animation/Tween.h"

namespace Vantora {

enum class TWEEN_TYPE : int32_t { none = 0, localPosition = 1, position = 2, localScale = 3, rotation = 4 };

enum class TWEEN_LOOP : int32_t { Restart = 0, Yoyo = 1, Incremental = 2, NONE = 3 };

// The property names of the tween components, numbered apart from TWEEN_TYPE.
enum class TweenType : int32_t { localPosition = 0, position = 1, localScale = 2, rotation = 3 };

enum class EASE_TYPE : int32_t {
    UNSET = 0, LINEAR,
    EASE_IN_SINE, EASE_OUT_SINE, EASE_IN_OUT_SINE,
    EASE_IN_QUAD, EASE_OUT_QUAD, EASE_IN_OUT_QUAD,
    EASE_IN_CUBIC, EASE_OUT_CUBIC, EASE_IN_OUT_CUBIC,
    EASE_IN_QUART, EASE_OUT_QUART, EASE_IN_OUT_QUART,
    EASE_IN_QUINT, EASE_OUT_QUINT, EASE_IN_OUT_QUINT,
    EASE_IN_EXPO, EASE_OUT_EXPO, EASE_IN_OUT_EXPO,
    EASE_IN_CIRC, EASE_OUT_CIRC, EASE_IN_OUT_CIRC,
    EASE_IN_ELASTIC, EASE_OUT_ELASTIC, EASE_IN_OUT_ELASTIC,
    EASE_IN_BACK, EASE_OUT_BACK, EASE_IN_OUT_BACK,
    EASE_IN_BOUNCE, EASE_OUT_BOUNCE, EASE_IN_OUT_BOUNCE,
    ANIMATION_CURVE, EASE_IN_STRONG, EASE_OUT_STRONG, EASE_IN_OUT_STRONG,
};

struct SwitchTween {
    // The library's curve of the same number (0, unset, is evaluated as quadratic out).
    static Platform::Ease SwitchEaseType(EASE_TYPE ease) { return Platform::Easing::FromNumber(static_cast<int>(ease)); }
    static Platform::LoopType SwitchLoopType(TWEEN_LOOP loop) { return static_cast<Platform::LoopType>(static_cast<int>(loop)); }
    static const char* PropName(TweenType type) {
        switch (type) {
            case TweenType::localPosition: return "localPosition";
            case TweenType::position: return "position";
            case TweenType::localScale: return "localScale";
            case TweenType::rotation: return "rotation";
        }
        return "";
    }
};

}  // namespace Vantora
