/*
 * Ties a polygon to a display object and answers hit, crossing and containment questions about it.
 * The factories get their points from outlines, boxes or offset files. The polygon is stored in
 * the target's local coordinates, and the queries read the target's transform when called, so
 * their answers follow the object as it moves. Meshes and touch areas are derived from the same
 * polygon.
 */
#include "graphics/polygons/poly.h"

#include "frame/app.h"
#include "frame/math/util.h"
#include "runtime/render/outline.h"

namespace tw::graphics {
namespace {

/// An illegal outline is no error, but worth a line to whoever drew it.
Poly checked(App& app, Points points, DisplayObject& target) {
    Poly poly(std::move(points), target);
    if (poly.polygon.lackOfPointsToBuildPolygon()) {
        app.log.debug("Warning!!! Need at least 3 non collinear points to build polygon (got {})",
                      poly.polygon.vertices().size());
    } else if (poly.polygon.selfIntersecting()) {
        app.log.debug("Warning!!! Polygon may not intersect itself");
    }
    return poly;
}

bool anyContains(std::span<const Poly> polys, Vec2 point) {
    return std::ranges::any_of(polys, [point](const Poly& poly) { return poly.contains(point); });
}

}  // namespace

Poly::Poly(Points vertices, DisplayObject& target)
    : vertices(std::move(vertices)), polygon(this->vertices), target_(target) {}

Poly Poly::createByImage(App& app, const std::string& filePath, double coarseness, DisplayObject& target,
                         double scale) {
    return checked(app, genOutlineByImage(app, filePath, coarseness, scale).points, target);
}

Poly Poly::createBySprite(App& app, const std::string& framePath, double coarseness, DisplayObject& target,
                          double scale) {
    auto [points, size] = genOutlineBySprite(app, framePath, coarseness, scale);
    Poly poly = checked(app, std::move(points), target);
    poly.wh = size;
    poly.filePath = framePath;
    return poly;
}

Poly Poly::createByPSD(App& app, const std::string& dataFilePath, DisplayObject& target, double scale) {
    return checked(app, genOutlineByPSD(app, dataFilePath, scale), target);
}

Poly Poly::createByBox(App& app, const std::string& filePath, DisplayObject& target, double scale) {
    const auto registered = app.images.getImageInfo(filePath);
    // A registered image wins, and any other path is looked up as a sheet frame, which throws if
    // there is none.
    Poly poly(centeredRectangle(registered ? *registered : findFrame(app, filePath).size(), scale), target);
    poly.wh = registered;
    poly.filePath = filePath;
    return poly;
}

Poly Poly::createByWH(Size size, DisplayObject& target, double scale) {
    Poly poly(centeredRectangle(size, scale), target);
    poly.wh = size;
    return poly;
}

std::vector<Poly> Poly::createOffset(App& app, const std::string& dataFilePath, DisplayObject& target, double scale) {
    // Unlike `createByPSD`, a file that cannot be read does not throw here.
    const std::string text = app.engine.files.read(dataFilePath).valueOr("");
    std::vector<Poly> polys;
    for (Points& points : parseOffsetFile(text, app.screen.IPAD_SCALE * scale)) {
        polys.push_back(checked(app, std::move(points), target));
    }
    return polys;
}

std::optional<Vec2> Poly::getCenter() const {
    // An illegal polygon has no centroid to offer, so callers must expect nothing.
    return polygon.isLegal() ? std::optional(polygon.centroid()) : std::nullopt;
}

std::optional<Poly::Intersection> Poly::findIntersection(Vec2 a, Vec2 b) const {
    const Vec2 from = target_->contentToLocal(a);
    const Vec2 to = target_->contentToLocal(b);
    const Points& ring = polygon.vertices();
    const int count = static_cast<int>(ring.size());
    // The indices count from 1, and the closing edge comes first: four vertices give the edges
    // 4-1, 1-2, 2-3 and 3-4. The first edge hit in that order is returned, which need not be the
    // one nearest to `a`. The arguments are in content coordinates, but the point found is in the
    // target's local ones.
    for (int end = 1, start = count; end <= count; start = end++) {
        if (const auto point = util::findIntersection(from, to, ring[start - 1], ring[end - 1])) {
            return Intersection{*point, start, end};
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Poly::detectIntersect(Vec2 a, Vec2 b) const {
    const auto found = findIntersection(a, b);
    return found ? std::optional(found->point) : std::nullopt;
}

Points Poly::contentVertices(double scale) const {
    const Transform toContent = target_->worldTransform();
    Points points = polygon.vertices();
    // The scale applies in local coordinates, so the shape grows about the target's own origin
    // before it is placed.
    for (Vec2& point : points) point = toContent.apply(point * scale);
    return points;
}

bool Poly::containsPolygon(const Poly& other, double scale) const {
    // Only the corners of `other` are tested, not its edges.
    return std::ranges::all_of(other.contentVertices(scale), [this](Vec2 point) { return contains(point); });
}

bool Poly::containsByPolygons(std::span<const Poly> others, double scale) const {
    const Points points = contentVertices(scale);
    const auto inside = std::ranges::count_if(points, [&](Vec2 point) { return anyContains(others, point); });
    // More than nine tenths of the corners must be inside, in whole numbers to avoid rounding: of
    // 20 corners 19 pass and 18 do not. With ten or fewer, every corner is needed, and with none
    // the answer is false. Different corners may lie in different polygons.
    return 10 * inside > 9 * std::ssize(points);
}

std::vector<Triangle> Poly::toTriangles(const DisplayObject& coordinate) const {
    const auto fromContent = coordinate.worldTransform().inverse();
    // A transform without an inverse gives no triangles rather than an error.
    if (!fromContent) return {};
    const Transform across = *fromContent * target_->worldTransform();

    std::vector<Triangle> triangles;
    for (const Polygon& triangle : polygon.triangulate()) {
        if (!triangle.isLegal()) continue;
        const Points& corners = triangle.vertices();
        // The corners are taken in reverse, which flips the winding of each triangle.
        triangles.push_back({across.apply(corners[2]), across.apply(corners[1]), across.apply(corners[0])});
    }
    return triangles;
}

Poly::MeshData Poly::convertToMesh(const Bounds& picture) const {
    auto [indices, coordinates] = polygon.triangulateToIndices();
    Points uvs;
    for (const Vec2 point : coordinates) {
        // Maps the picture's box to 0 to 1: with x running from -50 to 50, a point at 25 gets
        // 0.75. Points outside the box fall outside that range, and the box must have a width and
        // height other than 0.
        uvs.push_back({(point.x - picture.xMin) / picture.width(), (point.y - picture.yMin) / picture.height()});
    }
    return {std::move(coordinates), std::move(indices), std::move(uvs)};
}

bool ExtraTouchArea::contains(Vec2 point) const {
    return anyContains(arrays, point);
}

ExtraTouchArea createExtraTouchArea(const Poly& poly, DisplayObject& target, double distance) {
    constexpr double tolerance = 20;
    // The polygon itself comes first, so its own surface counts as well as the bands.
    ExtraTouchArea area{{poly}};
    forEachEdge(simplifyLine(poly.getPolygonVertices(), tolerance), [&](Vec2 a, Vec2 b) {
        // The edge turned a quarter and brought to the length `distance`: from (0, 0) to (10, 0)
        // with 5 it is (0, 5). That points inwards for a ring running clockwise on the screen, and
        // a negative distance points the other way.
        const Vec2 inwards = Vec2{a.y - b.y, b.x - a.x} * (distance / (b - a).length());
        Poly band({a, a + inwards, b + inwards, b}, target);
        if (band.polygon.isLegal()) area.arrays.push_back(std::move(band));
    });
    return area;
}

}  // namespace tw::graphics
