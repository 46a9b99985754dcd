/*
 * Turns normalised time into progress along an easing curve, with no state kept between calls.
 * Evaluate picks the formula: the sine, polynomial, exponential, circular and back curves are
 * written out in its switch, while bounce, elastic and flash go to the helpers above it. The
 * argument s serves as overshoot, amplitude or number of flashes, depending on the curve. Several
 * in-out forms join two half-size curves at t = 0.5.
 */
#include "platform/engine/animation/Ease.h"

#include <algorithm>
#include <cmath>

namespace Platform::Easing {

namespace {
constexpr float Pi = 3.14159265358979323846f;

// Four parabolas share the factor 7.5625, which is 2.75 squared, so neighbours meet at 1. At t = 2
// / 2.75 the second one is 0.5 / 2.75 from its centre and gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The phase shift of an elastic curve; an amplitude below 1 counts as 1 (a quarter period).
float ElasticShift(float& a, float p) {
    // The amplitude is raised through the reference, so a caller must take the shift before it
    // uses a. The limit also keeps 1 / a within the domain of asin below.
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / (2 * Pi) * std::asin(1 / a);
}

// Both ends are returned outright, because at t = 0 the exponential is still 2^-10 and not 0. A
// period of 0 or less is replaced before it serves as a divisor.
float InElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.3f;
    const float s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::pow(2.f, 10 * t) * std::sin((t - s) * (2 * Pi) / p));
}

// Its own closed form: the in-curve mirrored equals it only for an amplitude of 1.
float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.3f;
    const float s = ElasticShift(a, p);
    return a * std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * Pi) / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    // Settled before the halves are called, which would otherwise fall back to their own 0.3.
    if (p <= 0) p = 0.45f;
    if (t < 0.5f) return 0.5f * InElastic(2 * t, a, p);
    return 0.5f + 0.5f * OutElastic(2 * t - 1, a, p);
}

// Blinks between 0 and 1 `count` times (odd, so it ends at 1); `shape` bends each half-blink.
float FlashCurve(float t, float flashes, int shape) {
    // Four flashes become 5 half-blinks; the default 1.70158 is rounded up to 2 and then becomes
    // 3.
    int count = std::max(1, static_cast<int>(std::ceil(flashes)));
    if (count % 2 == 0) ++count;
    if (t >= 1) return 1;
    if (t <= 0) return 0;
    const float step = 1.f / static_cast<float>(count);
    // Rounding in t / step could yield count for a t just below 1, so the index is capped.
    const int index = std::min(count - 1, static_cast<int>(t / step));
    float u = (t - static_cast<float>(index) * step) / step;  // 0..1 within the half-blink
    switch (shape) {
        case 1: u = u * u; break;                          // in
        case 2: u = 1 - (1 - u) * (1 - u); break;          // out
        case 3: u = u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u); break;  // in-out
        default: break;
    }
    // Even half-blinks rise and odd ones fall: with 3 of them and shape 0, t = 0.4 has index 1 and
    // u = 0.2, which gives 0.8.
    return index % 2 == 0 ? u : 1 - u;
}
}  // namespace

Ease FromNumber(int number) {
    if (number < 0 || number > static_cast<int>(Ease::InternalCustom)) return Ease::Unset;
    return static_cast<Ease>(number);
}

// t is not clamped here, so the polynomial curves run on beyond their ends when it lies outside
// 0..1.
float Evaluate(Ease ease, float t, float s, float period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
        case Ease::InternalCustom: return t;
        case Ease::InternalZero: return 1;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutCubic: { if (t < 0.5f) return 4 * t * t * t; float u = 2 * t - 2; return 0.5f * u * u * u + 1; }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
        case Ease::InOutQuart: { if (t < 0.5f) return 8 * t * t * t * t; float u = t - 1; return 1 - 8 * u * u * u * u; }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { float u = t - 1; return u * u * u * u * u + 1; }
        case Ease::InOutQuint: { if (t < 0.5f) return 16 * t * t * t * t * t; float u = 2 * t - 2; return 0.5f * u * u * u * u * u + 1; }
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 1 - 0.5f * std::pow(2.f, -20 * t + 10);
        // The max keeps a t slightly above 1 from handing the square root a negative number.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
        case Ease::OutCirc: { float u = t - 1; return std::sqrt(std::max(0.f, 1 - u * u)); }
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t)));
            { float u = 2 * t - 2; return 0.5f * (std::sqrt(std::max(0.f, 1 - u * u)) + 1); }
        case Ease::InElastic: return InElastic(t, s, period);
        case Ease::OutElastic: return OutElastic(t, s, period);
        case Ease::InOutElastic: return InOutElastic(t, s, period);
        // With the default overshoot, t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088: the
        // curve first moves backwards.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
        case Ease::InOutBack: {
            // Each half is drawn at half height, and the larger factor makes up for that: with the
            // default s the dip stays at about 0.1, as in InBack.
            const float k = s * 1.525f;
            if (t < 0.5f) { float u = 2 * t; return 0.5f * u * u * ((k + 1) * u - k); }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case Ease::Flash: return FlashCurve(t, s, 0);
        case Ease::InFlash: return FlashCurve(t, s, 1);
        case Ease::OutFlash: return FlashCurve(t, s, 2);
        case Ease::InOutFlash: return FlashCurve(t, s, 3);
    }
    // Reached by a value that matches no enumerator, which then counts as linear.
    return t;
}

}  // namespace Platform::Easing
