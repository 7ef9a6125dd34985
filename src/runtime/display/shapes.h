#pragma once

#include <vector>

#include "runtime/display/shape.h"

namespace tw::inline runtime {

class Rect : public Shape {
public:
    Rect(Parent parent, Size size, double cornerRadius = 0) : Shape(parent), size_(size), cornerRadius_(cornerRadius) {}
    /// Covers `box` of the parent's coordinates.
    Rect(Parent parent, const Bounds& box) : Rect(parent, box.size()) { setPosition(box.center()); }

    void setSize(Size size);
    void setWidth(double width) { setSize({width, size_.height}); }
    void setHeight(double height) { setSize({size_.width, height}); }
    double cornerRadius() const { return cornerRadius_; }

protected:
    Bounds extent() const override { return {0, 0, std::abs(size_.width), std::abs(size_.height)}; }
    Figure makeFill() const override;
    Figure makeStroke() const override;

private:
    Size size_;
    double cornerRadius_;
};

/// Takes touches on its disc only.
class Circle : public Shape {
public:
    Circle(Parent parent, double radius) : Shape(parent), radius_(std::abs(radius)) {}

    double radius() const { return radius_; }
    void setRadius(double radius);

    bool covers(Vec2 point) const override { return (point + origin()).length() <= radius_ + strokeWidth() / 2; }

protected:
    Bounds extent() const override { return Bounds{}.grown(radius_); }
    Figure makeFill() const override { return Figure::inside(ringAround(extent(), radius_)); }
    Figure makeStroke() const override { return Figure::band(ringAround(extent(), radius_), strokeWidth(), true); }

private:
    double radius_;
};

/// A filled ring of points that does not cross itself. Like any shape it is anchored in the box around them.
class FilledPolygon : public Shape {
public:
    FilledPolygon(Parent parent, std::vector<Vec2> vertices);

    const std::vector<Vec2>& vertices() const { return vertices_; }
    /// The position at which its vertices lie where their numbers say.
    Vec2 centerOffset() const { return extent_.center(); }

    bool covers(Vec2 point) const override;

protected:
    Bounds extent() const override { return extent_; }
    Figure makeFill() const override { return Figure::inside(vertices_); }
    Figure makeStroke() const override { return Figure::band(vertices_, strokeWidth(), true); }

private:
    std::vector<Vec2> vertices_;
    Bounds extent_;
};

/// A stroke, 1 wide at first, through points of its own coordinates. It ignores its anchor.
class Line : public Shape {
public:
    Line(Parent parent, std::vector<Vec2> points);
    Line(Parent parent, Vec2 from, Vec2 to) : Line(parent, std::vector{from, to}) {}

    const std::vector<Vec2>& points() const { return points_; }
    void append(Vec2 point);

protected:
    Bounds extent() const override { return boundsOf(points_); }
    Vec2 origin() const override { return {}; }
    Figure makeFill() const override { return {{}, {}}; }
    Figure makeStroke() const override { return Figure::band(points_, strokeWidth(), false); }

private:
    std::vector<Vec2> points_;
};

}  // namespace tw::inline runtime
