/*
 * Computes easing curves and finds them by name. The number of an Easing splits into a family and
 * one of four forms, so ease needs only the family's "in" curve, and easingNamed counts through
 * the same two lists. The enum, `families` and `forms` must therefore keep the same order.
 */
#include "runtime/time/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tw::inline runtime {
namespace {

using std::numbers::pi;

/// Four ever lower parabolas, counted back from the end.
double bounce(double t) {
    // u runs from 2.75 at the start to 0 at the end. The arcs meet at zero where u is 1, 2 and
    // 2.5, and peak at 1, 1/4, 1/16 and 1/64.
    const double u = (1 - t) * 2.75;
    const auto hop = [u](double middle, double halfWidth) {
        return halfWidth * halfWidth - (u - middle) * (u - middle);
    };
    if (u < 1) return hop(0, 1);
    if (u < 2) return hop(1.5, 0.5);
    return u < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

/// A family is given by its "in" curve; the other three forms follow from it.
struct Family {
    std::string_view name;
    double (*in)(double);
};

constexpr double overshoot = 1.70158;  // a tenth of the way

// Both in the order of `Easing`.
constexpr std::array families{
    Family{"Sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
    Family{"Quad", [](double t) { return t * t; }},
    Family{"Cubic", [](double t) { return t * t * t; }},
    Family{"Quart", [](double t) { return std::pow(t, 4); }},
    Family{"Quint", [](double t) { return std::pow(t, 5); }},
    Family{"Expo", [](double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }},
    Family{"Circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    Family{"Back", [](double t) { return t * t * ((overshoot + 1) * t - overshoot); }},
    Family{"Elastic", [](double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3); }},
    Family{"Bounce", bounce},
};
constexpr std::array<std::string_view, 4> forms{"in", "out", "inOut", "outIn"};
enum class Form { In, Out, InOut, OutIn };

}  // namespace

double ease(Easing easing, double t) {
    // These two stand after the families in the enum and must leave first, or families.at would
    // throw.
    if (easing == Easing::Linear) return t;
    if (easing == Easing::ContinuousLoop) return 1 - std::abs(2 * t - 1);
    // Keeps t within the curves' range: past 1, Circ would take the root of a negative number.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;

    const auto number = static_cast<size_t>(easing);
    // OutQuad is 5: 5 / 4 picks Quad and 5 % 4 picks Out, so t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    const auto in = families.at(number / forms.size()).in;
    const auto out = [in](double u) { return 1 - in(1 - u); };
    switch (static_cast<Form>(number % forms.size())) {
        case Form::In: return in(t);
        case Form::Out: return out(t);
        case Form::InOut: return t < 0.5 ? in(2 * t) / 2 : (1 + out(2 * t - 1)) / 2;
        case Form::OutIn: return t < 0.5 ? out(2 * t) / 2 : (1 + in(2 * t - 1)) / 2;
    }
    return t;
}

std::optional<Easing> easingNamed(std::string_view name) {
    if (name == "linear") return Easing::Linear;
    if (name == "continuousLoop") return Easing::ContinuousLoop;
    int number = 0;
    for (const Family& family : families) {
        for (const std::string_view form : forms) {
            // "inOutQuad" starts with "in" too, but the rest, "OutQuad", is no family, so the
            // search goes on to "inOut".
            if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Easing>(number);
            ++number;
        }
    }
    return std::nullopt;
}

}  // namespace tw::inline runtime
