/*
 * Checks outlines tied to a display object: how they answer in content coordinates, how they are
 * read from text, and how they are traced from images. The last test joins the whole chain, from a
 * picture through a legal polygon and its triangles to a physics body.
 */
#include "graphics/polygons/poly.h"

#include <filesystem>

#include "support/app_test.h"

namespace tw::graphics {
namespace {

using test::IsAt;
using testing::ElementsAre;
using Outlines = test::AppTest;

TEST_F(Outlines, ABoxAnswersInContentCoordinatesAndGivesTrianglesInAnothers) {
    auto& target = stage.add<Group>();
    target.setX(100);
    // The factor shrinks the box about its centre: 100 * 0.9 / 2 = 45 and 50 * 0.9 / 2 = 22.5.
    // Vertices are in the target's coordinates, while points asked about are in content ones, so
    // 140 is 40 inside the target.
    const Poly poly = Poly::createByWH({100, 50}, target, 0.9);
    EXPECT_EQ(poly.getPolygonVertices(), (Points{{-45, 22.5}, {-45, -22.5}, {45, -22.5}, {45, 22.5}}));
    EXPECT_TRUE(poly.contains({140, 0}));
    EXPECT_FALSE(poly.contains({0, 0}));

    const auto crossing = poly.findIntersection({100, 0}, {100, 100});
    EXPECT_THAT(crossing->point, IsAt(0, 22.5));
    // Vertices count from one, and the side that is crossed closes the ring from the fourth back
    // to the first.
    EXPECT_EQ(std::pair(crossing->indexA, crossing->indexB), std::pair(4, 1));

    const auto triangles = poly.toTriangles(stage.add<Group>());
    ASSERT_EQ(triangles.size(), 2);
    EXPECT_THAT(triangles[0], ElementsAre(IsAt(55, 22.5), IsAt(145, 22.5), IsAt(55, -22.5)));

    EXPECT_TRUE(poly.containsPolygon(poly, 0.5));
    EXPECT_FALSE(poly.containsByPolygons(std::span(&poly, 1), 1.5));
    // A negative margin widens the area: the edge at 145 moves to 155, between the two points
    // asked.
    const ExtraTouchArea wider = createExtraTouchArea(poly, target, -10);
    EXPECT_TRUE(wider.contains({150, 0}));
    EXPECT_FALSE(wider.contains({160, 0}));
}

TEST(OutlineFiles, AreSampledAndParsed) {
    EXPECT_EQ(pathFileOf("assets/images/blocks/shape/a.png"), "assets/path/blocks/shape_ext/a.txt");
    // A handle of 20 gives three samples, and a corner only its anchor.
    const auto points = samplePathFile("[[[[0,0],[20,0],[0,0]], [[60,0],[60,0],[40,0]]]]", 2);
    // Evenly spread handles at 0, 20, 40 and 60 make the curve linear, with samples at 0, 24 and
    // 48, which the scale doubles.
    EXPECT_THAT(*points, ElementsAre(IsAt(0, 0), IsAt(48, 0), IsAt(96, 0), IsAt(120, 0)));
    EXPECT_FALSE(samplePathFile("[[[[0,0]]]]"));
    // A semicolon parts points, a double bar parts outlines, and the empty entry is skipped.
    EXPECT_EQ(parseOffsetFile("0,0;5,0;;5,5||7,7;9,7", 2),
              (std::vector<Points>{{{0, 0}, {10, 0}, {10, 10}}, {{14, 14}, {18, 14}}}));
}

TEST_F(Outlines, EveryBrickTracesToTrianglesThatCoverItAndThatThePhysicsTakes) {
    engine.physics.start();
    engine.physics.setScale(60);
    int bricks = 0;
    const auto folder = test::buildFolder() / "assets/images/scene/draw/blocks";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = file.path().lexically_relative(test::buildFolder());
        if (!file.path().filename().string().starts_with("blocks-") || path.find('@') != path.npos) continue;
        ++bricks;

        auto& car = stage.add<Group>();
        auto& brick = car.add<Group>();
        const Poly poly = Poly::createByImage(app, path, 8, brick);
        ASSERT_TRUE(poly.polygon.isLegal()) << path;

        double covered = 0;
        for (const Triangle& triangle : poly.toTriangles(car)) covered += Polygon(triangle).area();
        // Equal areas mean that the triangles neither leave gaps nor overlap. This has to come
        // before the brick is scaled, since its triangles are given in the car's coordinates.
        EXPECT_NEAR(covered, poly.polygon.area(), 1e-6) << path;

        brick.setScale(app.config.game.carScale);
        std::vector<BodyShape> shapes;
        for (const Triangle& corners : poly.toTriangles(car)) {
            shapes.push_back({PolygonShape{{corners.begin(), corners.end()}}});
        }
        EXPECT_EQ(engine.physics.addBody(car, BodyType::Dynamic, shapes).shapeCount(), shapes.size()) << path;
        car.removeSelf();
    }
    // Guards against a folder with few or no matching files, where the loop would pass without
    // checking anything.
    EXPECT_GT(bricks, 30 * 11);
}

}  // namespace
}  // namespace tw::graphics
