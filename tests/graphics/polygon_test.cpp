/*
 * Checks plain polygon geometry on shapes with whole-number corners, so that most results can be
 * compared exactly. Construction brings the vertices into a standard order, and the later tests of
 * cutting, asking and moving build on that order. The concave horseshoe covers what a convex
 * square cannot show.
 */
#include "graphics/polygons/polygon.h"

#include "support/engine_test.h"

namespace tw::graphics {
namespace {

using testing::ElementsAre;

const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// A 30 by 30 square less an opening of 10 by 20, so its area is 900 - 200 = 700.
const Polygon horseshoe{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};

double areaOf(const std::vector<Polygon>& pieces) {
    double area = 0;
    for (const Polygon& piece : pieces) area += piece.area();
    return area;
}

// The last vertex given comes first, the winding is made the same for each order of input, and
// repeated points are dropped. Points on one line leave no vertices, while a bow tie keeps its
// four but is not legal.
TEST(Polygon, IsNormalisedWhenMade) {
    const struct {
        const char* name;
        Points given;
        Points kept;
        bool legal;
    } cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 10}, {0, 0}, {10, 0}, {10, 10}}, true},
        {"backwards", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{10, 10}, {0, 10}, {0, 0}, {10, 0}}, true},
        {"corner twice", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 10}, {0, 0}, {10, 0}, {10, 10}}, true},
        {"closed ring", {{0, 0}, {10, 0}, {0, 10}, {0, 0}}, {{0, 10}, {0, 0}, {10, 0}}, true},
        {"line", {{0, 0}, {5, 0}, {10, 0}}, {}, false},
        {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {{0, 10}, {0, 0}, {10, 10}, {10, 0}}, false},
    };
    for (const auto& [name, given, kept, legal] : cases) {
        const Polygon polygon(given);
        EXPECT_EQ(polygon.vertices(), kept) << name;
        EXPECT_EQ(polygon.isLegal(), legal) << name;
    }
    EXPECT_EQ(square.area(), 100);
    EXPECT_EQ(square.centroid(), (Vec2{5, 5}));
    EXPECT_DOUBLE_EQ(square.radius(), std::sqrt(50));
}

TEST(Polygon, IsCutIntoTrianglesAndConvexPiecesThatCoverIt) {
    const auto [indices, coordinates] = square.triangulateToIndices();
    // Indices count from one, three to a triangle, and shared corners are repeated in the
    // coordinates.
    EXPECT_THAT(indices, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(coordinates, (Points{{10, 10}, {0, 10}, {0, 0}, {10, 10}, {0, 0}, {10, 0}}));

    // A simple polygon of n corners cuts into n - 2 triangles, here 8 - 2 = 6.
    EXPECT_EQ(horseshoe.triangulate().size(), 6);
    EXPECT_EQ(areaOf(horseshoe.triangulate()), 700);
    const auto pieces = horseshoe.splitConvex();
    EXPECT_LT(pieces.size(), 6);
    EXPECT_EQ(areaOf(pieces), 700);
    EXPECT_TRUE(std::ranges::all_of(pieces, &Polygon::isConvex));
}

TEST(Polygon, AnswersForPointsAndRays) {
    EXPECT_TRUE(horseshoe.contains({5, 10}));  // level with two vertices
    EXPECT_FALSE(horseshoe.contains({15, 20}));
    EXPECT_FALSE(horseshoe.contains({-5, 30}));
    // Results are multiples of the direction, not distances, and those behind the start are
    // included: the side at x = 0 gives (0 - 15) / 5 = -3.
    EXPECT_THAT(horseshoe.intersectionsWithRay({15, 20}, {5, 0}), testing::UnorderedElementsAre(-3, -1, 1, 3));
    EXPECT_EQ(square.intersectsRay({-10, 5}, {1, 0}), 10);
    EXPECT_EQ(square.intersectsRay({-10, 50}, {1, 0}), std::nullopt);
}

TEST(Polygon, MovesTurnsAndScalesAboutItsCentroid) {
    Polygon polygon{{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    polygon.move({-10, -5});
    polygon.rotate(toRadians(90));
    polygon.scale(2);
    // The first vertex is the last one given, (0, 10). It moves to (-10, 5), turns to (-5, -10)
    // and doubles to (-10, -20); the centroid is at the origin by then.
    EXPECT_THAT(polygon.vertices().front(), test::IsAt(-10, -20));
}

}  // namespace
}  // namespace tw::graphics
