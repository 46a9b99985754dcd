#pragma once
// Easing curves of the tweens, numbered as the scenes and the game code give them: 0 unset (the
// default ease), 1 linear, 2 to 31 sine, quad, cubic, quart, quint, expo, circ, elastic, back and
// bounce, each as in, out and in-out, 32 to 35 the flash kinds, 36 an instant jump to the end and
// 37 a custom curve (linear here, as no curve asset exists). Each maps time 0..1 to progress, 0 at
// the start and 1 at the end; elastic and back overshoot.
//
// Back takes its overshoot (1.70158 by default). Elastic takes an amplitude (at least 1) and a
// period (0 means 0.3, or 0.45 for in-out). The flash kinds blink: the overshoot is the number of
// flashes (rounded up to an odd count so the curve ends at 1) and the period is ignored.

namespace Platform {

enum class Ease {
    Unset = 0, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    InternalZero, InternalCustom,
};

namespace Easing {
constexpr float DefaultOvershoot = 1.70158f;
// The curve of a number; numbers outside 0..37 give Unset.
Ease FromNumber(int number);
// Progress at time t (0..1) of a curve other than Unset (Unset is treated as linear here).
float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot, float period = 0);
}  // namespace Easing

}  // namespace Platform
