#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graphics/polygons/outlines.h"
#include "graphics/polygons/polygon.h"
#include "runtime/base/color.h"
#include "runtime/display/display_object.h"

namespace tw::graphics {

/// An outline bound to a display object, in whose own coordinates it lies: for touches and for physics shapes.
class Poly {
public:
    /// Where a segment meets the edge from vertex `indexA` to vertex `indexB`, both counted from 1.
    struct Intersection {
        Vec2 point;  ///< in the target's coordinates
        int indexA;
        int indexB;
    };

    struct MeshData {
        Points coordinates;
        std::vector<int> indices;  ///< from 1
        Points uvs;
    };

    Poly(Points vertices, DisplayObject& target);

    static Poly createByImage(App& app, const std::string& filePath, double coarseness, DisplayObject& target,
                              double scale = 1);
    static Poly createBySprite(App& app, const std::string& framePath, double coarseness, DisplayObject& target,
                               double scale = 1);
    static Poly createByPSD(App& app, const std::string& dataFilePath, DisplayObject& target, double scale = 1);
    /// The box of a registered image, or of a sheet's frame.
    static Poly createByBox(App& app, const std::string& filePath, DisplayObject& target, double scale = 1);
    static Poly createByWH(Size size, DisplayObject& target, double scale = 1);
    /// One for each polygon of an offset file; none when there is no such file.
    static std::vector<Poly> createOffset(App& app, const std::string& dataFilePath, DisplayObject& target,
                                          double scale = 1);

    Points vertices;  ///< as they were given
    Polygon polygon;
    /// What some factories know of the picture.
    std::optional<Size> wh;
    std::string filePath;

    DisplayObject& target() const { return *target_; }
    void attachTo(DisplayObject& target) { target_ = target; }

    /// The centroid; absent when the polygon is not legal.
    std::optional<Vec2> getCenter() const;
    const Points& getPolygonVertices() const { return polygon.vertices(); }
    Bounds getBounds() const { return polygon.bbox(); }

    // These take points in content coordinates.
    bool contains(Vec2 point) const { return polygon.contains(target_->contentToLocal(point)); }
    std::optional<Intersection> findIntersection(Vec2 a, Vec2 b) const;
    std::optional<Vec2> detectIntersect(Vec2 a, Vec2 b) const;

    /// Whether every vertex of the other, scaled about its origin, lies in this one.
    bool containsPolygon(const Poly& other, double scale = 1) const;
    /// Whether more than nine in ten of this one's vertices, scaled, lie in any of the others.
    bool containsByPolygons(std::span<const Poly> others, double scale = 1) const;

    /// Physics triangles in the coordinates of another object. Those without area are left out.
    std::vector<Triangle> toTriangles(const DisplayObject& coordinate) const;
    /// The texture coordinates map `picture`, usually the safe rectangle, onto the mesh.
    MeshData convertToMesh(const Bounds& picture) const;

private:
    Points contentVertices(double scale) const;

    Handle<DisplayObject> target_;
};

/// An outline widened by a band along each of its edges, for small fingers that miss.
struct ExtraTouchArea {
    std::vector<Poly> arrays;  ///< the outline, then the bands

    bool contains(Vec2 point) const;
};

/// The bands lie outside the outline for a negative distance.
ExtraTouchArea createExtraTouchArea(const Poly& poly, DisplayObject& target, double distance);

}  // namespace tw::graphics
