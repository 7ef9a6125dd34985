#include "frame/display/zoom.h"

namespace tw::inline frame {
namespace {

Vec2 factorsFor(ScaleType type, double xs, double ys) {
    const auto evenly = [](double factor) { return Vec2{factor, factor}; };
    switch (type) {
        case ScaleType::LetterBox: return evenly(std::min(xs, ys));
        case ScaleType::ZoomEven: return evenly(std::max(xs, ys));
        case ScaleType::Clamp: return evenly(std::min({1.0, xs, ys}));
        case ScaleType::ClampToWidth: return evenly(std::min(1.0, xs));
        case ScaleType::ClampToHeight: return evenly(std::min(1.0, ys));
        case ScaleType::ZoomStretch: break;
    }
    return {xs, ys};
}

}  // namespace

ScaleValue getObjectScaleValue(const DisplayObject& object, Size box, ScaleType type) {
    const Size size = object.contentBounds().size();
    const Vec2 factor = factorsFor(type, box.width / size.width, box.height / size.height);
    if (!factor.isFinite()) return {};
    return {factor, type != ScaleType::Clamp || factor.x < 1};
}

}  // namespace tw::inline frame
