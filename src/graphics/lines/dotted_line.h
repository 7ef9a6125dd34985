#pragma once

#include "runtime/base/color.h"
#include "runtime/display/group.h"
#include "runtime/display/snapshot.h"

namespace tw::graphics {

/// A straight dashed line, whose origin is the middle of its dashes. The number of dashes is rounded, so the last
/// may stop short of the end or pass it.
class DottedLine : public Group {
public:
    struct Options {
        Vec2 from;
        Vec2 to;
        double segmentWidth = 0;   ///< the length of a dash
        double interpolation = 0;  ///< the gap between two
        double strokeWidth = 4;
        Color color;
    };

    DottedLine(Parent parent, const Options& options);

    double lineLength() const { return lineLength_; }
    int dashes() const { return dashes_; }

private:
    double lineLength_;
    int dashes_ = 0;
};

/// A dotted line drawn once into a picture, so that it costs one object however many dashes it has.
class VariableDottedLine : public Group {
public:
    using Options = DottedLine::Options;

    VariableDottedLine(Parent parent, const Options& options);

    double lineLength() const { return lineLength_; }
    double percent() const { return percent_; }

    /// Slides the picture along the line: 1 is at rest, 0 a whole length away.
    void shrink(double percent);

private:
    Handle<Snapshot> container_;
    Handle<DottedLine> line_;
    double lineLength_;
    double percent_ = 1;
    bool isVertical_;
};

}  // namespace tw::graphics
