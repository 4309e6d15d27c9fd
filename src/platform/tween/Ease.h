#pragma once
// Easing curves: how a tween's progress in time (0 to 1) maps to progress in value. Every
// curve starts at exactly 0 and ends at exactly 1, so a tween always lands on its end value;
// back, elastic and bounce curves may leave [0, 1] on the way. A custom curve is any function.

#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curve a tween uses unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// A designer's own curve: progress in time to progress in value.
using EaseCurve = std::function<float(float)>;

// The eased value of `t`; `t` at or below 0 gives 0 and at or above 1 gives 1.
float evaluateEase(Ease ease, float t);

}  // namespace engine
