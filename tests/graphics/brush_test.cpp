/*
 * Checks how brushes, the meshes they stamp and the strokes that feed them turn numbers into
 * geometry. The fixture keeps one brush: a test loads a preset or sets a size, hands the brush
 * with some points to the canvas utility and inspects the vertices that come back, four to a
 * stamp. The stroke tests need no application and work on plain points.
 */
#include "graphics/brushes/brush.h"

#include <set>

#include "graphics/meshes/contours.h"
#include "graphics/meshes/mesh_utility.h"
#include "graphics/strokes/dab_stroke.h"
#include "graphics/strokes/quadratic_curve.h"
#include "graphics/strokes/stamp_stroke.h"
#include "support/app_test.h"

namespace tw::graphics {
namespace {

using test::IsAt;
using testing::ElementsAre;

class Brushes : public test::AppTest {
protected:
    void load(const std::string& preset) { brush.loadPreset(brushPresets().at(preset)); }

    BaseBrush brush{app};
    const CanvasUtility& utility = app.service<CanvasUtility>();
};

TEST_F(Brushes, EveryPresetHasItsPictures) {
    EXPECT_EQ(brushPresets().size(), 31u);
    for (const auto& [key, preset] : brushPresets()) {
        const auto* images = std::get_if<BrushImages>(&*preset.fillPaint);
        for (const auto& path : images ? *images : BrushImages())
            EXPECT_TRUE(engine.graphics.loadTexture(path)) << path;
    }
}

TEST_F(Brushes, APresetInheritsWhatItLeavesOutButForTheLeastSize) {
    load("brush13");
    brush.setSize(10);
    EXPECT_EQ(brush.size, 60);

    brush.setMode(BrushMode::Erase);
    load("brush04");
    EXPECT_TRUE(brush.randomDirection);
    EXPECT_EQ(brush.alphaValue, 0.8);
    EXPECT_EQ(brush.previewType, PreviewType::Line);
    brush.setSizeScale(0.2);
    // 19.5 lies below the 60 that brush13 enforced, so its least size was not carried over to
    // brush04.
    EXPECT_DOUBLE_EQ(brush.clone().getSize(), 15 * 1.3);
    EXPECT_THROW(Brush(app).setMode("smudge"), Error);
}

TEST_F(Brushes, EachMeshTakesOneOfThePictures) {
    load("brush_circles");
    std::set<std::string> seen;
    // If the four pictures are drawn evenly, forty meshes miss one of them about 4 times in
    // 100,000.
    for (int i = 0; i < 40; ++i) seen.emplace(utility.createMeshFromPoints(Points{{0, 0}}, brush)->label());
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Brushes, StampsAreSquaresThatMayTurnWithThePath) {
    brush.setSize(4);
    EXPECT_EQ(utility.createMeshFromPoints({}, brush), nullptr);
    brush.trackDirection = true;
    const Mesh* lone = utility.createMeshFromPoints(Points{{10, 10}}, brush);
    EXPECT_THAT(lone->vertices(), ElementsAre(IsAt(8, 8), IsAt(8, 12), IsAt(12, 8), IsAt(12, 12)));
    EXPECT_THAT(lone->indices(), ElementsAre(0, 1, 2, 1, 2, 3));

    const Mesh* pair = utility.createMeshFromPoints(Points{{0, 0}, {10, 10}}, brush);
    // The step of (10, 10) turns the stamp by 45 degrees: its corner (-2, -2) moves to (0, -2.83),
    // and 2.83 is the root of 8. Vertex 4 is the same corner of the second stamp.
    EXPECT_THAT(pair->vertices()[0], IsAt(0, -std::sqrt(8)));
    EXPECT_THAT(pair->vertices()[4], IsAt(10, 10 - std::sqrt(8)));
}

TEST_F(Brushes, ContoursAreDashedOrWhole) {
    const Points line{{0, 0}, {64, 0}};
    EXPECT_EQ(utility.createDottedMesh(line, 4, brush)->vertices().size(), 4 * 11u);
    // A stamp at every 4 units of 64 gives 64 / 4 + 1 = 17, both ends included; the dashed line
    // has only 11.
    EXPECT_EQ(utility.createContourMesh(line, 4, brush)->vertices().size(), 4 * 17u);
    EXPECT_THROW(utility.createDottedMesh(line, 0, brush), Error);

    const std::string disc = image("/brushes/brushEraser.png");
    const Mesh* whole = createCountourByImage(app, disc, 2, {.interpolation = 4, .scale = 2});
    EXPECT_EQ(whole->vertices().back(), whole->vertices()[3]) << "it ends where it began";
    EXPECT_NEAR(whole->width(), 2 * MeshUtility(app).createByImage(disc).width() + 4, 0.01);
    EXPECT_LT(createDottedContourByImage(app, disc, 2, {.interpolation = 4, .scale = 2})->vertices().size(),
              whole->vertices().size() * 0.7);
}

TEST(Strokes, StampsLieTheirDistanceApartFromMidpointToMidpoint) {
    StampStroke stroke{.points = {{0, 0}, {10, 0}, {20, 0}, {30, 0}}};
    EXPECT_THROW(stroke.smooth(0, 1), Error);
    ASSERT_TRUE(stroke.smooth(5, 1));
    // The midpoints are 5, 15 and 25. Stamps go down at 5, 10, 15 and 20, and the two points that
    // are kept have 25 as their midpoint, so the next piece can carry on from there.
    EXPECT_THAT(stroke.smoothPoints, ElementsAre(IsAt(5, 0), IsAt(10, 0), IsAt(15, 0), IsAt(20, 0)));
    EXPECT_THAT(stroke.points, ElementsAre(IsAt(20, 0), IsAt(30, 0)));
}

TEST(Strokes, DabsFollowTheLengthOfTheMoveAndTheBrush) {
    // The counts give the spacing: 40 units in 9 dabs are eight gaps of 5, and 400 units in 11
    // dabs are ten gaps of 40 for the larger brush. Size 0 is spaced like size 10, and the move of
    // length 5 leaves no dab.
    const struct {
        Vec2 to;
        double brushSize;
        size_t dabs;
    } cases[] = {{{3, 4}, 10, 0}, {{40, 0}, 10, 9}, {{400, 0}, 10, 81}, {{400, 0}, 100, 11}, {{40, 0}, 0, 9}};
    for (const auto& [to, brushSize, dabs] : cases) {
        DabStroke stroke({});
        stroke.begin({});
        EXPECT_EQ(stroke.moveTo(to, brushSize).size(), dabs) << to.x << " with " << brushSize;
    }
}

TEST(Strokes, AFlattenedCurveIsFinerAtALargerScale) {
    const QuadraticCurve arch{{0, 0}, {50, 100}, {100, 0}};
    const auto fine = arch.flatten(50);
    EXPECT_GT(fine.size(), 4 * arch.flatten(1).size());
    EXPECT_EQ(fine.back(), arch.to);
    // x grows evenly from 0 to 100 along this curve, so x / 100 is the parameter of the point.
    for (const Vec2 point : fine) EXPECT_THAT(arch.at(point.x / 100), IsAt(point.x, point.y));
}

}  // namespace
}  // namespace tw::graphics
