#pragma once

#include <optional>
#include <string_view>

namespace tw::inline runtime {

// clang-format off
enum class Easing {
    InSine,    OutSine,    InOutSine,    OutInSine,
    InQuad,    OutQuad,    InOutQuad,    OutInQuad,
    InCubic,   OutCubic,   InOutCubic,   OutInCubic,
    InQuart,   OutQuart,   InOutQuart,   OutInQuart,
    InQuint,   OutQuint,   InOutQuint,   OutInQuint,
    InExpo,    OutExpo,    InOutExpo,    OutInExpo,
    InCirc,    OutCirc,    InOutCirc,    OutInCirc,
    InBack,    OutBack,    InOutBack,    OutInBack,
    InElastic, OutElastic, InOutElastic, OutInElastic,
    InBounce,  OutBounce,  InOutBounce,  OutInBounce,
    Linear,
    ContinuousLoop,  ///< there and back again, evenly
};
// clang-format on

/// How far along the way a value is when the fraction `t` of its time has passed.
double ease(Easing easing, double t);

/// For level data: "linear", "outQuad", "inOutCirc"...
std::optional<Easing> easingNamed(std::string_view name);

}  // namespace tw::inline runtime
