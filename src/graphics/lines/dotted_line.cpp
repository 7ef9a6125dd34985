#include "graphics/lines/dotted_line.h"

#include "runtime/base/units.h"
#include "runtime/display/shapes.h"

namespace tw::graphics {

DottedLine::DottedLine(Parent parent, const Options& options)
    : Group(parent), lineLength_(distance(options.from, options.to)) {
    const double interval = options.segmentWidth + options.interpolation;
    const double count = interval > 0 ? roundHalfUp(lineLength_ / interval) : 0;
    const auto pointAt = [&](double along) { return lerp(options.from, options.to, along / lineLength_); };
    for (int i = 0; i < count; ++i) {
        auto& dash = add<Line>(pointAt(i * interval), pointAt(i * interval + options.segmentWidth));
        dash.setStrokeWidth(options.strokeWidth);
        dash.setStrokeColor(options.color);
    }

    const Vec2 middle = localBounds().center();
    for (DisplayObject* dash : childView()) dash->translate(-middle);
    translate(middle);
}

VariableDottedLine::VariableDottedLine(Parent parent, const Options& options)
    : Group(parent),
      line_(add<DottedLine>(options)),
      lineLength_(line_->lineLength()),
      isVertical_(options.from.x == options.to.x) {
    setPosition(line_->position());
    line_->setPosition({});
    container_ = add<Snapshot>(line_->size());
    container_->canvas().insert(*line_);
    container_->invalidateCanvas();
}

void VariableDottedLine::shrink(double percent) {
    percent_ = percent;
    const double offset = (1 - percent) * lineLength_;
    const Vec2 slide = isVertical_ ? Vec2{0, offset} : Vec2{-offset, 0};
    container_->setPosition(slide);
    line_->setPosition(-slide);
}

}  // namespace tw::graphics
