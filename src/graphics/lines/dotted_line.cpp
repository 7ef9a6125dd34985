/*
 * Builds a dashed line as one triangle mesh, and a variant that holds such a line in a snapshot
 * and slides it. The variant takes over the line's position and zeroes the line's own before
 * putting it in the canvas, so the offset is not applied twice.
 */
#include "graphics/lines/dotted_line.h"

#include "runtime/base/units.h"
#include "runtime/display/mesh.h"

namespace tw::graphics {

DottedLine::DottedLine(Parent parent, const Options& options)
    : Group(parent), lineLength_(distance(options.from, options.to)) {
    const double interval = options.segmentWidth + options.interpolation;
    // Too short a line leaves the group empty, and the early return keeps a length of 0 from
    // dividing below. A length of 100 with dashes of 10 and gaps of 5 gives 6.67, so 7 dashes, the
    // last from 90 to 100.
    const double count = interval > 0 ? roundHalfUp(lineLength_ / interval) : 0;
    if (count < 1) return;
    dashes_ = static_cast<int>(count);

    // One mesh, because the editor's board alone has six thousand dashes.
    const Vec2 along = (options.to - options.from) / lineLength_;
    const Vec2 across = along.rotated(90) * (options.strokeWidth / 2);
    std::vector<Vec2> corners;
    for (int i = 0; i < count; ++i) {
        const Vec2 start = options.from + along * (i * interval);
        const Vec2 end = start + along * options.segmentWidth;
        corners.insert(corners.end(),
                       {start - across, end - across, end + across, start - across, end + across, start + across});
    }

    auto& dashes = add<Mesh>({.vertices = std::move(corners)});
    dashes.setFillColor(options.color);
    setPosition(dashes.centerOffset());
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
    // With `percent` 0.25 and a length of 200 the offset is 150, in y for an exactly vertical line
    // and in negative x for any other.
    const Vec2 slide = isVertical_ ? Vec2{0, offset} : Vec2{-offset, 0};
    container_->setPosition(slide);
    line_->setPosition(-slide);
}

}  // namespace tw::graphics
