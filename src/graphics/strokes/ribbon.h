#pragma once

#include <array>
#include <optional>
#include <span>

#include "runtime/display/mesh.h"

namespace tw::graphics {

/// An unbroken band through points, with a soft edge on either side. It can be made piece by piece.
class Ribbon {
public:
    double overDraw = 3;  ///< the width of a soft edge

    /// The next piece, joined to the last. Its body has the texture coordinate (1, 1) and its outer edges (0, 0).
    Mesh::Options extend(std::span<const Vec2> points, double halfWidth);
    /// The next piece starts a new band.
    void breakOff() { end_.reset(); }

private:
    /// A cut across the band: outer edge, body, body, outer edge.
    using Rung = std::array<Vec2, 4>;

    std::optional<Rung> end_;
};

}  // namespace tw::graphics
