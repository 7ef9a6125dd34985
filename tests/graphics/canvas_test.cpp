/*
 * Paints on several kinds of canvas, mostly with scripted fingers, and reads the pixels back from
 * a capture of the stage. The fixture holds one red brush, shared by pointer, and make centres an
 * 800 by 800 canvas on middle, so an unturned one covers 600 to 1400 on both axes. Many strokes
 * run from west to east and are probed a little beside their line to measure their width. slide
 * sends moves only, so a press has to come before it.
 */
#include "graphics/canvases/canvas.h"

#include "graphics/canvases/canvas_manager.h"
#include "graphics/canvases/dual_render_texture.h"
#include "graphics/canvases/masked_canvas.h"
#include "graphics/canvases/mesh_canvas.h"
#include "graphics/canvases/shape_canvas.h"
#include "runtime/display/mask.h"
#include "support/app_test.h"

namespace tw::graphics {
namespace {

using test::IsAt;
using testing::ElementsAre;

constexpr Size size{800, 800};
constexpr Vec2 middle{1000, 1000};
constexpr Vec2 west{700, 1000}, east{1300, 1000}, north{1000, 700}, south{1000, 1300};

class Canvases : public test::AppTest {
protected:
    Canvases() {
        brush->loadPreset(brushPresets().at("default"));
        brush->setColor("ff0000ff");
        brush->totalAlpha = 0.6;
    }

    template <typename Kind, typename... Args>
    Kind& make(Args&&... args) {
        auto& canvas = stage.add<Kind>(app, size, std::forward<Args>(args)...);
        canvas.setPosition(middle);
        return canvas;
    }

    /// It shows paint, and starts strokes, only within 200 units of its middle.
    MaskedCanvas& makeMasked() {
        auto& canvas = make<MaskedCanvas>();
        const auto shown = [&](const auto& texture) -> ImageRect& {
            auto& view = stage.add<ImageRect>(texture);
            view.setMask({makeTexture(Bitmap({4, 4}, {255, 255, 255, 255}), {400, 400})});
            return view;
        };
        canvas.setView(shown(canvas.texture()));
        canvas.setStandInView(shown(canvas.standInTexture()));
        canvas.setShape(regionOf(Bounds::around(middle, {400, 400})));
        canvas.setBrush(brush);
        return canvas;
    }

    Pixel seenAt(Vec2 point) {
        // Reads the first pixel of a 3 by 3 capture, so a probe needs even colour for a unit or
        // two around it.
        return engine.graphics.capture(stage, {.area = Bounds::around(point, {3, 3})})->at(0, 0);
    }
    double paintAt(Vec2 point) { return seenAt(point).a / 255.0; }

    /// Leaves the finger down.
    void slide(Vec2 from, Vec2 to, Finger finger = 1) {
        for (int i = 1; i <= 10; ++i) move(lerp(from, to, i / 10.0), finger);
    }

    std::shared_ptr<BaseBrush> brush = std::make_shared<BaseBrush>(app);
};

TEST_F(Canvases, StrokesLandUnderTheFingerHoweverTheCanvasIsPlaced) {
    auto& canvas = make<BaseCanvas>(brush);
    canvas.setRotation(70);
    canvas.setScale(2);
    drag(west, east);
    EXPECT_TRUE(canvas.isDirty());
    // Alpha is full although the brush's totalAlpha is 0.6; that value shows in the tests of the
    // buffered canvas.
    EXPECT_EQ(seenAt({800, 1020}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(paintAt({800, 1040}), 0) << "the brush keeps its size";

    canvas.setMode(BrushMode::Erase);
    drag(north, south);
    EXPECT_EQ(paintAt(middle), 0);
    EXPECT_EQ(paintAt({800, 1000}), 1);
    canvas.clear();
    EXPECT_EQ(paintAt({800, 1000}), 0);
}

TEST_F(Canvases, OnlyATapOfItsOwnLeavesOneStamp) {
    auto& canvas = make<TestCanvas>();
    tap(west);
    EXPECT_FALSE(canvas.isDirty()) << "it has no brush yet";

    canvas.setBrush(brush);
    // This point lies outside the canvas, so the lift at east ends a touch that never began on it.
    press({0, 0});
    lift(east);
    EXPECT_FALSE(canvas.isDirty()) << "a release alone is no stroke";
    tap(west);
    EXPECT_NEAR(paintAt(west), 0.6, 0.01);
}

TEST_F(Canvases, ABufferedStrokeIsAsTranslucentAsItsBrushSays) {
    auto& canvas = make<TestCanvas>(brush);
    press(west);
    slide(west, east);
    // The overlapping stamps of one stroke do not add up; the alpha counts once for the whole
    // stroke.
    EXPECT_NEAR(paintAt(middle), 0.6, 0.01);

    drag(north, south, 100ms, 2);
    lift(east);
    EXPECT_NEAR(paintAt(middle), 0.6, 0.01) << "a second finger neither wipes the stroke nor joins it";
    EXPECT_EQ(paintAt({1000, 850}), 0);

    drag(north, south);
    // Separate strokes do add up: 0.6 + 0.6 * (1 - 0.6) = 0.84.
    EXPECT_NEAR(paintAt(middle), 0.84, 0.01);
    canvas.setMode(BrushMode::Erase);
    drag(west, east);
    EXPECT_EQ(paintAt(middle), 0);
    EXPECT_NEAR(paintAt({1000, 850}), 0.6, 0.01);
}

TEST_F(Canvases, StrokesStartAndShowOnlyInsideTheShape) {
    auto& canvas = makeMasked();
    std::vector<std::string> events;
    canvas.on_draw_began.add([&] { events.push_back("began"); });
    canvas.on_draw.add([&](Vec2 by) { events.push_back(fmt::format("{} {}", by.x, by.y)); });
    canvas.on_draw_release.add([&] { events.push_back("release"); });

    tap(west);
    press(west);
    move({900, 1000});
    move({904, 1003});
    move({1300, 1003});
    lift(east);
    // The shape spans 800 to 1200, so west starts nothing. The stroke begins on entering at (900,
    // 1000) with a step of 0 0, then 4 3, and goes on past the edge: 1300 - 904 = 396.
    EXPECT_THAT(events, ElementsAre("began", "0 0", "4 3", "396 0", "release"));

    drag(middle, south);
    EXPECT_NEAR(paintAt({1000, 1180}), 0.6, 0.01);
    EXPECT_EQ(paintAt({1000, 1220}), 0);
}

TEST_F(Canvases, ThePictureSurvivesASuspend) {
    auto& canvas = makeMasked();
    drag({850, 900}, {1150, 900});
    drag({850, 1000}, {1150, 1000});
    press({850, 1100});
    slide({850, 1100}, {1150, 1100});

    engine.announce(AppEvent::Suspend);
    engine.announce(AppEvent::Resume);
    canvas.onSystemResume();
    wait(100ms);
    // The third stroke was never lifted, yet it still shows. The tap below starts a new stroke and
    // makes it vanish, while the finished ones stay.
    for (const double y : {900, 1000, 1100}) EXPECT_NEAR(paintAt({1000, y}), 0.6, 0.01) << y;

    tap({850, 850});
    EXPECT_EQ(paintAt({1000, 1100}), 0) << "the cancelled stroke was never merged";
    EXPECT_NEAR(paintAt({1000, 900}), 0.6, 0.01);
}

TEST_F(Canvases, PaintIsBlendedWithATemplateThatItNeverHarms) {
    const Pixel paper{200, 200, 100, 255};
    brush->totalAlpha = 1;
    auto& canvas = make<DualRenderTexture>(brush, makeTexture(Bitmap({4, 4}, paper), size),
                                           regionOf(Bounds::around(middle, size)));
    canvas.setBlendMode(BlendMode::multiply());
    press(west);
    slide(west, east);
    // Multiply works per channel: 200 * 255 / 255 = 200, while green and blue are multiplied by 0.
    // The colour must be the same during the stroke and after its end.
    EXPECT_EQ(seenAt(middle), (Pixel{200, 0, 0, 255}));
    lift(east);
    wait(50ms);
    EXPECT_EQ(seenAt(middle), (Pixel{200, 0, 0, 255}));

    canvas.setMode(BrushMode::Erase);
    drag(north, south);
    EXPECT_EQ(seenAt(middle), paper);
    canvas.clear();
    EXPECT_EQ(seenAt({850, 1000}), paper);
}

TEST_F(Canvases, ACanvasMayBeRemovedByItsOwnListenerAndLeavesNothing) {
    const size_t objects = stage.objectCount();
    const size_t timers = engine.timers.activeCount();
    auto& canvas = make<DualRenderTexture>(brush, makeTexture(Bitmap({4, 4}), size), [](Vec2) { return true; });
    // The canvas is removed while it is still reporting the end of its own stroke.
    canvas.on_draw_release.add([&] { canvas.removeSelf(); });
    press(west);
    slide(west, east);
    lift(east);
    EXPECT_EQ(stage.objectCount(), objects);
    EXPECT_EQ(engine.timers.activeCount(), timers);
}

TEST_F(Canvases, LinesCanBeDrawnWithoutAFinger) {
    auto& shapes = make<ShapeCanvas>();
    shapes.drawShape(std::vector{west, middle, east});
    EXPECT_EQ(paintAt(middle), 1);
    // The midpoint of west and middle is 850, so the line starts there and leaves 750 bare.
    EXPECT_EQ(paintAt({750, 1000}), 0) << "nothing before the first midpoint";
    shapes.removeSelf();

    auto& warped = make<MeshCanvas>(
        Mesh::Options{.vertices = {{0, 0}, {800, 0}, {0, 800}, {800, 800}}, .indices = {0, 1, 2, 1, 2, 3}});
    warped.brush().setSize(60);
    warped.drawMeshLines(std::vector{west, middle});
    // The repeated point makes a piece of no length, which must not stop the line from reaching
    // south.
    warped.drawMeshLines(std::vector{middle, middle, south});
    EXPECT_EQ(paintAt({800, 1020}), 1);
    EXPECT_EQ(paintAt({1000, 1200}), 1);
    EXPECT_EQ(paintAt({800, 1040}), 0);
    EXPECT_FALSE(warped.isDirty());
}

TEST_F(Canvases, TheDiscCanvasPaintsErasesAndClears) {
    auto& canvas = Canvas::create(stage, app, size);
    canvas.setPosition(middle);
    tap(north);
    EXPECT_NEAR(paintAt(north), 0.7, 0.01);
    drag(west, east);
    // One disc gives 0.7. If each further disc covers 0.7 of what is left, four give 1 - 0.3^4 =
    // 0.99.
    EXPECT_GT(paintAt(middle), 0.98);

    canvas.brush()->setMode("erase");
    tap(middle);
    EXPECT_EQ(paintAt({1033, 1000}), 0) << "the eraser is wider than the brush";
    canvas.clear();
    EXPECT_EQ(paintAt(north), 0);
}

TEST_F(Canvases, TheManagerPaintsATurnedCanvasWhereTheFingerIs) {
    int sounds = 0;
    CanvasManager manager(app, [&]() -> Callback {
        // sounds is 1 while a stroke's sound runs. The returned function stops it, and a stop
        // called twice would show as -1.
        sounds = 1;
        return [&] { --sounds; };
    });
    auto& plate = stage.add<Snapshot>(size);
    plate.setPosition(middle);
    plate.setRotation(90);
    manager.addCanvas(plate);
    manager.createTouchEvent();
    EXPECT_FALSE(manager.haveBeenDrawed());

    press(west);
    slide(west, east);
    EXPECT_EQ(sounds, 1);
    lift(east);
    EXPECT_EQ(sounds, 0);
    EXPECT_TRUE(manager.haveBeenDrawed());
    EXPECT_EQ(paintAt({800, 1015}), 1);

    manager.setBrushType("brushEraser");
    tap(middle);
    EXPECT_EQ(paintAt(middle), 0);
    const Rect& disc = manager.draw(plate, {1010, 1000});
    // The plate is turned by 90 degrees, so the offset (10, 0) from its middle on the stage is (0,
    // -10) in its own axes.
    EXPECT_THAT(disc.position(), IsAt(0, -10));
    EXPECT_NEAR(disc.width(), 21.6, 1e-9);

    manager.clear();
    tap({800, 1000});
    // The eraser was chosen before clear, so paint here shows that clear also returns to a
    // painting brush.
    EXPECT_EQ(paintAt({800, 1000}), 1);
}

}  // namespace
}  // namespace tw::graphics
