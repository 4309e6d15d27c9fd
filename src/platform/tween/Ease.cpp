/*
 * Turns a tween's linear progress into eased progress with pure functions that keep no state.
 * evaluateEase settles both ends first, so the formulas below it see progress strictly between 0
 * and 1. The bounce curves are built from outBounce by mirroring and scaling, and the elastic ones
 * from a pair of sine waves with an exponential envelope. In-out curves run an in shape at double
 * speed over the first half and an out shape over the second, meeting at 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Math.h"

namespace engine {

namespace {

// Sets how far back curves leave the range: with this value InBack dips to about -0.1 near t =
// 0.42.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
constexpr float kBounceScale = 7.5625f;
constexpr float kBounceSpan = 2.75f;

// Four parabolas with one curvature, each shifted to its own low point. As 2.75 squared is 7.5625,
// the first reaches 1 at t = 1 / 2.75; the second is centred at 1.5 / 2.75 and meets its
// neighbours at 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1. Changing one constant alone opens a jump at
// these joints.
float outBounce(float t) {
    if (t < 1 / kBounceSpan) return kBounceScale * t * t;
    if (t < 2 / kBounceSpan) {
        t -= 1.5f / kBounceSpan;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceSpan) {
        t -= 2.25f / kBounceSpan;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceSpan;
    return kBounceScale * t * t + 0.984375f;
}

float inElastic(float t, float period) {
    // A quarter period of phase puts the sine at -1 when u is 0, so the negated product ends at
    // exactly 1.
    float s = period / 4;
    float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / period);
}

float outElastic(float t, float period) {
    float s = period / 4;
    // At t = 0 the same phase shift gives -1 + 1 = 0.
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    // These guards give exact ends where a formula only comes close: InExpo at 0 would yield
    // 2^-10, about 0.001. They also keep the square roots of the circular curves in range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            // Both halves give 0.5 at the middle and mirror each other: 0.25 gives 0.0625 and 0.75
            // gives 0.9375.
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Ease::InOutBack: {
            float c = kBackInOutOvershoot;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2;
            float u = 2 * t - 2;
            return (u * u * ((c + 1) * u + c) + 2) / 2;
        }
        case Ease::InElastic:
            return inElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return outElastic(t, kElasticPeriod);
        case Ease::InOutElastic:
            return t < 0.5f ? inElastic(2 * t, kElasticInOutPeriod) / 2
                            : (outElastic(2 * t - 1, kElasticInOutPeriod) + 1) / 2;
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
