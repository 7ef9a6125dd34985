/*
 * Turns outlines into triangular body shapes. An ellipse is first approximated by a polygon and
 * then split in the same way.
 */
#include "attic/physics/shape_helper.h"

#include <numbers>

#include "graphics/polygons/polygon.h"
#include "runtime/base/error.h"

namespace tw::attic {

std::vector<BodyShape> triangulate(std::span<const Vec2> points, const BodyShape& settings) {
    std::vector<BodyShape> shapes;
    for (const graphics::Polygon& triangle : graphics::Polygon(points).triangulate()) {
        // Copies all the settings, then replaces only the geometry.
        shapes.emplace_back(settings).geometry = PolygonShape{triangle.reversedVertices()};
    }
    return shapes;
}

std::vector<BodyShape> newEllipse(Vec2 center, Size size, const EllipseOptions& options) {
    require(options.intensity > 0, "an ellipse needs an angle between its corners");
    // A corner at the full turn would lie on the first.
    const int count = static_cast<int>(std::ceil(2 * std::numbers::pi / options.intensity - 1e-9));
    // The default intensity of 0.5 gives 12.57 rounded up, so 13 corners at angles 0 to 6.
    std::vector<Vec2> corners;
    for (int i = 0; i < count; ++i) {
        const double angle = i * options.intensity;
        // `size` holds full diameters, hence the half.
        corners.push_back(center + Vec2{size.width * std::cos(angle), -size.height * std::sin(angle)} / 2);
    }
    return triangulate(corners, options.physic);
}

}  // namespace tw::attic
