#pragma once

#include <vector>

#include "runtime/render/figure.h"
#include "runtime/render/gpu.h"
#include "runtime/render/paint.h"

namespace tw::inline runtime {

/// Turns figures into vertices. Edges are smoothed by a rim, one pixel wide, that fades to nothing: it costs a few
/// triangles where multisampling would cost every pixel.
class Tessellator {
public:
    explicit Tessellator(Gpu& gpu) : gpu_(gpu) {}

    /// Takes the figure that the calls below speak of. It has to outlive them.
    void place(const Figure& figure, const Placement& placement);
    /// Whether its edges would look ragged or uneven without a rim.
    bool needsRim(bool isPicture) const;
    /// Adds its triangles to the GPU's current batch.
    void emit(const Paint& paint, const Transform& pixelsToTarget, bool withRim);

private:
    /// The outward normals of the two border edges that meet at a vertex.
    struct Corner {
        Vec2 incoming;
        Vec2 outgoing;
    };

    void findCorners();

    Gpu& gpu_;
    const Figure* figure_ = nullptr;
    Placement placement_;
    // By vertex, in pixels. Kept to spare the allocations.
    std::vector<Vec2> points_;
    std::vector<Corner> corners_;
};

/// Premultiplied, and within range.
Pixel toPixel(Color color);

}  // namespace tw::inline runtime
