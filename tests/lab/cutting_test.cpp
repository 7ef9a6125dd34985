/*
 * Tests the cutting prototypes from the geometry up to whole scenes. The walk along an outline is
 * checked alone on a square; then a shared fixture leads a simulated finger round real pieces, and
 * the scene tests fit, paint and record them. These depend on simulated time: the waits let
 * animations finish before the stage is searched again, since pieces come and go between steps.
 */
#include <nlohmann/json.hpp>

#include "frame/display/groups.h"
#include "frame/time/animation.h"
#include "lab/cutting/figures.h"
#include "lab/cutting/fitting/fit_together.h"
#include "lab/cutting/recording/recorder_scene.h"
#include "lab/cutting/tracing/my_cut.h"
#include "lab/lab_scenes.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using namespace lab;

OutlineWalk squareWalk() {
    return OutlineWalk(OutlinePoints({{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
}

TEST(OutlineWalk, TakesOnlyTheShareAlongItsEdgeAndCarriesOnRoundCorners) {
    OutlineWalk walk = squareWalk();
    walk.advance({}, {50, 30});
    walk.advance({}, {0, 40});
    walk.advance({}, {-40, 0});
    EXPECT_THAT(walk.position, IsAt(50, 0));
    // The movement is split at the corner: 50 of its 100 across finishes the first side, and the
    // unused half, (50, 30), is measured against the next side, which takes the 30.
    walk.advance({}, {100, 60});
    EXPECT_THAT(walk.position, IsAt(100, 30));
    EXPECT_EQ(walk.passedEdge(), 1);
}

TEST(OutlineWalk, AFirstMovementBackwardsTurnsTheWholeWalk) {
    OutlineWalk walk = squareWalk();
    // Going left from (0, 0) is backwards on the first side, so the walk goes round the other way:
    // to (0, 100), then across to (100, 100).
    for (const Vec2 movement : {Vec2{-1, 0}, {0, 100}, {100, 0}}) walk.advance({}, movement);
    EXPECT_THAT(walk.position, IsAt(100, 100));
    // Sides keep their own numbers in a turned walk: the two passed are the fourth and then the
    // third.
    EXPECT_EQ(walk.passedEdge(), 3);
    EXPECT_FALSE(walk.isAtEnd());
    walk.advance({}, {0, -100});
    EXPECT_TRUE(walk.isAtEnd());
}

class Cutting : public AppTest {
protected:
    Cutting() { addLabScenes(app.scenes); }

    template <typename T>
    std::vector<T*> all() {
        std::vector<T*> found;
        allChildren(stage, [&](DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object)) found.push_back(match);
        });
        return found;
    }

    /// Touches every material, and leads a finger once round each of its pieces.
    void cutEverything() {
        for (CutMaterial* material : all<CutMaterial>()) {
            tap(material->localToContent());
            for (const auto& piece : material->allCutObjects) {
                // Copied, because tiedDragDot is empty once the piece is cut.
                const OutlinePoints points = piece->tiedDragDot->walk.outlinePoints;
                press(piece->localToContent(points[1]));
                for (int edge = 1; edge <= points.length(); ++edge) {
                    // Small moves keep the finger on the outline; the last side needs
                    // points[length() + 1] to be a valid point.
                    for (int i = 1; i <= 8; ++i)
                        move(piece->localToContent(lerp(points[edge], points[edge + 1], i / 8.0)));
                }
                lift(piece->localToContent(points[2]));
                wait(200ms);
                // A failed ASSERT leaves this helper only, and the calling test runs on.
                ASSERT_FALSE(piece->tiedDragDot) << piece->imageName;
            }
        }
    }
};

TEST_F(Cutting, ScissorsCutEveryPieceAndTheEndIsReportedOnce) {
    int completions = 0;
    const CutInfo info{.basePathInfo = penguin.paths(),
                       .layoutJsonFile = penguin.paths().layoutJsonFile(),
                       .materialsData = materialsOf(app, penguin.paths()),
                       .onComplete = [&] { ++completions; }};
    stage.add<tracing::MyCut>(app, info, tracing::TrackStyle{}).setPosition(app.screen.center());
    cutEverything();
    // The last cut is made, but the report comes later, within the next three seconds.
    EXPECT_EQ(completions, 0);
    wait(3s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(all<CutImage>().size(), 4);
}

TEST_F(Cutting, ThePenguinIsCutFittedAndThenPainted) {
    app.scenes.gotoScene(TestSceneInfo::outline());
    wait(3s);
    cutEverything();
    wait(2s);

    const roles::SpineObject& figure = all<FitTogether>().at(0)->skeletonGroup();
    Cut& cutStep = *all<Cut>().at(0);
    const Vec2 cutStepHome = cutStep.position();
    ASSERT_EQ(all<CutImage>().size(), 5);
    for (int left = 5; left > 0; --left) {
        // Sent away before the last piece is fitted, so that the step's return can be told from
        // never having left.
        if (left == 1) animation::moveOut(app, {&cutStep});
        const CutImage& top = *all<CutImage>().back();
        drag(top.localToContent(), figure.objectByUniqueName(top.name)->localToContent());
        wait(300ms);
    }
    EXPECT_TRUE(all<CutImage>().empty());
    EXPECT_NE(cutStep.position(), cutStepHome);
    EXPECT_TRUE(waitUntil([&] { return cutStep.position() == cutStepHome; }, 2s)) << "the cut step stayed away";

    wait(1s);
    const roles::SlotImage& head = *figure.objectByUniqueName("head");
    tap(head.localToContent());
    EXPECT_TRUE(graphics::tiedCanvasOf(head)->attachment<graphics::ManagedCanvas>()->getDirty);
}

TEST_F(Cutting, TheRecorderSavesThePickedPointsInTheirOrderOrReversed) {
    app.scenes.gotoScene(TestSceneInfo::test5({}, penguin.course, penguin.member, 1));
    wait(1s);
    tap(all<CutMaterial>().at(0)->localToContent());
    const auto& recording = dynamic_cast<recording::RecorderScene&>(*engine.scenes.current()).recording();
    const Handle piece = recording.currentCutObject;
    const OutlinePoints points = piece->tiedDragDot->walk.outlinePoints;
    // Rows are 240 apart about the middle of the right edge: -2 goes on to the next piece, 0 saves
    // and 2 reverses the order.
    const auto tapButton = [&](int row) { tap({app.screen.R - 100, app.screen.CY + row * 240}); };
    const auto saved = [&] { return app.data.loadJson("shape/penguins/course_penguin/export/body.outline").value(); };
    const auto pointsAt = [&](std::initializer_list<int> ids) {
        Json list;
        for (const int id : ids) list.push_back({{"x", points[id].x}, {"y", points[id].y}});
        return list;
    };

    // The last tap repeats point 5, which the saved list holds once.
    for (const int id : {5, 2, 9, 5}) tap(piece->localToContent(points[id]));
    tapButton(-2);
    EXPECT_EQ(recording.currentCutObject, piece) << "went on without saving";
    tapButton(0);
    EXPECT_EQ(saved(), pointsAt({5, 2, 9}));
    tapButton(2);
    tapButton(0);
    EXPECT_EQ(saved(), pointsAt({9, 2, 5}));

    tapButton(-2);
    EXPECT_EQ(recording.currentCutObject->imageName, "head");
    EXPECT_FALSE(recording.hasRecorded);
}

}  // namespace

}  // namespace tw::test
