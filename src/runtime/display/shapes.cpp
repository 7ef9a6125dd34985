/*
 * Implements the forms of the basic shapes; whatever alters a form calls `reshape`, so that its
 * cached figures are rebuilt.
 */
#include "runtime/display/shapes.h"

namespace tw::inline runtime {

void Rect::setSize(Size size) {
    if (std::exchange(size_, size) != size) reshape();
}

Figure Rect::makeFill() const {
    return cornerRadius_ > 0 ? Figure::inside(ringAround(extent(), cornerRadius_)) : Figure::box(extent());
}

Figure Rect::makeStroke() const {
    return Figure::band(ringAround(extent(), cornerRadius_), strokeWidth(), true);
}

void Circle::setRadius(double radius) {
    radius_ = std::abs(radius);
    reshape();
}

// `extent_` is measured from the member, which is declared first and so already holds the moved
// vertices.
FilledPolygon::FilledPolygon(Parent parent, std::vector<Vec2> vertices)
    : Shape(parent), vertices_(std::move(vertices)), extent_(boundsOf(vertices_)) {}

bool FilledPolygon::covers(Vec2 point) const {
    // From the object's coordinates to those of the vertices.
    const Vec2 p = point + origin();
    bool inside = false;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vec2 a = vertices_[i];
        const Vec2 b = vertices_[(i + 1) % vertices_.size()];
        // Counts edges crossed to the right of the point; an odd count means inside. The first
        // test also skips level edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < lerp(a, b, (p.y - a.y) / (b.y - a.y)).x) inside = !inside;
    }
    return inside;
}

Line::Line(Parent parent, std::vector<Vec2> points) : Shape(parent), points_(std::move(points)) {
    setStrokeWidth(1);
}

void Line::append(Vec2 point) {
    points_.push_back(point);
    reshape();
}

}  // namespace tw::inline runtime
