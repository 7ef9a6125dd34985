/*
 * Checks how shapes, containers, masks, meshes, particles and text come out as pixels, and which
 * points they take as touched. One unit is one pixel here, so expected areas and edges follow from
 * plain geometry. The total lit area catches errors anywhere on the screen, while single pixels at
 * exact corners catch a shift by one.
 */
#include "render_test.h"
#include "runtime/display/mask.h"
#include "runtime/display/mesh.h"
#include "runtime/display/particle_batch.h"
#include "runtime/display/text.h"

namespace tw::test {
namespace {

using Shapes = RenderTest;
constexpr Bounds wholeScreen{0, 0, 200, 200};

TEST_F(Shapes, AreDrawnInOrderWithTheirAncestorsPlacementAndAlpha) {
    graphics.setClearColor({0, 0, 1});
    auto& group = stage.add<Group>();
    group.setPosition({100, 20});
    // The turn takes (x, y) to (-y, x), so the 40 x 20 box fills x 80 to 100 and y 20 to 60 on the
    // screen. Pixel (80, 20) is its corner, where half red over blue gives (128, 0, 127).
    group.setRotation(90);
    group.setAlpha(0.5);
    addRect(group, {0, 0, 40, 20}, {1, 0, 0});
    addRect(stage, {80, 50, 100, 70}, {0, 1, 0});
    // Added last, it would whiten the whole screen if hiding failed.
    addRect(stage, wholeScreen).setVisible(false);

    const Bitmap screen = shot();
    EXPECT_THAT(screen.at(80, 20), IsAbout(128, 0, 127, 255));
    EXPECT_EQ(screen.at(79, 20), blue);
    EXPECT_EQ(screen.at(80, 19), blue);
    EXPECT_EQ(screen.at(90, 55), green);
}

TEST_F(Shapes, CoverTheirTrueAreaWithSmoothEdges) {
    // A square of 6400 less a triangular notch of 80 * 40 / 2 = 1600 in its right side.
    const std::vector<Vec2> notched{{0, 0}, {0, 80}, {80, 80}, {40, 40}, {80, 0}};
    const std::vector<std::tuple<const char*, std::function<Shape&()>, double>> cases{
        {"circle", [&]() -> Shape& { return stage.add<Circle>(40); }, std::numbers::pi * 1600},
        {"rect", [&]() -> Shape& { return stage.add<Rect>(Size{80, 40}); }, 3200},
        {"rounded", [&]() -> Shape& { return stage.add<Rect>(Size{80, 40}, 20); }, 1600 + std::numbers::pi * 400},
        {"concave", [&]() -> Shape& { return stage.add<FilledPolygon>(notched); }, 4800},
        {"line", [&]() -> Shape& { return stage.add<Line>(Vec2{-80, 0}, Vec2{80, 0}); }, 160},
        {"sliver", [&]() -> Shape& { return stage.add<Rect>(Size{160, 0.25}); }, 40},
    };
    for (const auto& [name, make, area] : cases) {
        // Mirroring reverses the direction in which the corners run round the shape, which must
        // cost no area.
        for (const double mirror : {1, -1}) {
            Shape& shape = centred(make());
            shape.setRotation(20);
            shape.setXScale(mirror);
            EXPECT_NEAR(litArea(), area, area * 0.015) << name;
            const Bitmap screen = shot();
            EXPECT_GT(std::ranges::count_if(screen.pixels(), [](Pixel p) { return p.r > 20 && p.r < 235; }), 100);
            // litArea() sums the whole screen, so a shape left behind would count in the next
            // case.
            shape.removeSelf();
        }
    }
}

TEST_F(Shapes, StrokeStraddlesTheEdgeAndCountsInTheBounds) {
    auto& rect = addRect(stage, {50, 50, 150, 150}, Color::clear());
    rect.setStrokeWidth(10);
    rect.setStrokeColor({1, 0, 0, 0.5});

    EXPECT_EQ(rect.contentBounds(), (Bounds{45, 45, 155, 155}));
    EXPECT_EQ(rect.width(), 100);
    // The ring covers 110 * 110 - 90 * 90 = 4000 pixels at half alpha, hence 2000. At a width of
    // 50 it covers 60 * 110 - 40 * 90 = 3000, hence 1500.
    EXPECT_NEAR(litArea(), 2000, 20);
    EXPECT_THAT(shot().at(45, 45), IsAbout(128, 0, 0, 255));
    rect.setWidth(50);
    EXPECT_NEAR(litArea(), 1500, 20);
}

TEST_F(Shapes, TakeTouchesOnlyOnTheirForm) {
    EXPECT_FALSE(stage.add<Circle>(10).covers({8, 8}));
    EXPECT_TRUE(stage.add<Circle>(10).covers({7, -7}));
    // Points count from the middle of the triangle's box, (110, 110): (-5, -5) is (105, 105),
    // inside, while (5, 5) is (115, 115), beyond the slanted side though still in the box.
    auto& triangle = stage.add<FilledPolygon>(std::vector<Vec2>{{100, 100}, {120, 100}, {100, 120}});
    EXPECT_TRUE(triangle.covers({-5, -5}));
    EXPECT_FALSE(triangle.covers({5, 5}));
}

TEST_F(Shapes, GradientRunsAcrossTheShape) {
    // Without a direction the gradient runs downwards: y = 150 of 200 is three quarters of the way
    // to blue, whatever x is.
    addRect(stage, wholeScreen).setGradient(Gradient{{1, 0, 0}, {0, 0, 1}});
    const Bitmap screen = shot();
    EXPECT_THAT(screen.at(10, 0), IsAbout(255, 0, 0, 255));
    EXPECT_THAT(screen.at(190, 150), IsAbout(63, 0, 192, 255));
}

TEST_F(Shapes, BlendByMode) {
    addRect(stage, wholeScreen, Color::grey(0.5));
    auto& top = addRect(stage, wholeScreen, Color::grey(0.5, 0.5));
    // With 0.5 below and 0.5 at half alpha on top, add gives 0.5 + 0.25 = 0.75, or about 192, and
    // erase gives 0.5 * (1 - 0.5) = 0.25, or about 64.
    const std::pair<const char*, int> cases[] = {
        {"normal", 128}, {"add", 192}, {"multiply", 96}, {"screen", 160}, {"erase", 64}};
    for (const auto& [name, level] : cases) {
        top.setBlendMode(BlendMode::named(name).value());
        EXPECT_THAT(shot().at(5, 5), IsAbout(level, level, level, 255)) << name;
    }
}

TEST_F(Shapes, NestedAndTurnedContainersClip) {
    auto& outer = stage.add<Container>(Size{100, 60});
    outer.setPosition({100, 40});
    auto& inner = outer.add<Container>(Size{40, 200});
    addRect(inner, wholeScreen.grown(500));
    // Lies outside both containers and is drawn after them, so its 100 pixels go missing if their
    // clipping outlasts them.
    addRect(stage, {0, 190, 10, 200});
    EXPECT_EQ(litArea(), 40 * 60 + 100);
    EXPECT_EQ(shot().at(80, 10), white);

    centred(outer).setRotation(30);
    EXPECT_NEAR(litArea(), 40 * 60 + 100, 20);
    inner.setRotation(-30);  // upright again, inside a turned one
    // An upright strip 40 wide crosses a band 60 high that leans by 30 degrees, so each column is
    // 60 / cos(30) long. Only the angle between the two containers matters.
    EXPECT_NEAR(litArea(), 40 * 60 / std::cos(toRadians(30)) + 100, 20);
    inner.setRotation(15);
    EXPECT_NEAR(litArea(), 40 * 60 / std::cos(toRadians(15)) + 100, 20);
}

TEST_F(Shapes, MaskHidesWhatIsDarkClearOrOutside) {
    const auto mask = painted({60, 20}, [](int x, int) {
        return x < 20 ? white : x < 40 ? black : Pixel{255, 255, 255};
    });
    auto& group = centred(stage.add<Group>());
    addRect(group, wholeScreen.grown(500), {1, 0, 0});
    // The mask's centre lands on (100, 50), so its white third covers x 70 to 90 and y 40 to 60:
    // the 400 pixels expected below.
    group.setMask({.texture = makeTexture(mask, {60, 20}), .position = {0, -50}});

    EXPECT_NEAR(litArea(), 400, 1);
    EXPECT_EQ(shot().at(75, 45), red);
    int touches = 0;
    group.touch.add([&](const TouchEvent&) { return ++touches; });
    // The red rectangle reaches this point but the mask does not, so the touch must miss as well.
    tap({100, 150});
    EXPECT_EQ(touches, 0);
    press({75, 45});
    EXPECT_EQ(touches, 1);
}

TEST_F(Shapes, MeshMapsItsTextureAndWarpsInPlace) {
    // The texture is mirrored left to right: the top left vertex takes u = 1 and so shows green,
    // the picture's top right quarter.
    auto& mesh = stage.add<Mesh>({.vertices = {{20, 20}, {100, 20}, {100, 100}, {20, 100}},
                                  .uvs = {{1, 0}, {0, 0}, {0, 1}, {1, 1}},
                                  .indices = {0, 1, 2, 0, 2, 3}});
    mesh.setFill(resource("a.png", quarters()));
    mesh.setPosition(mesh.centerOffset());
    EXPECT_EQ(shot().at(25, 25), green);
    EXPECT_EQ(shot().at(95, 95), blue);

    // Moving one corner changes the middle of the mesh's box, yet the other three corners must
    // stay where they are on the screen.
    mesh.setVertex(2, {180, 180});
    EXPECT_EQ(mesh.contentBounds(), (Bounds{20, 20, 180, 180}));
    EXPECT_EQ(shot().at(160, 160), blue);
    EXPECT_THROW(stage.add<Mesh>({.vertices = {{}, {}, {}}, .indices = {0, 1, 3}}), Error);
}

TEST_F(Shapes, LikeThingsShareADrawCallAndUnseenOnesCostNothing) {
    const auto texture = makeTexture(quarters(), {10, 10});
    for (int i = 0; i < 50; ++i) stage.add<ImageRect>(texture).setPosition({4.0 * i, 100});
    auto& particles = stage.add<ParticleBatch>(texture);
    for (int i = 0; i < 50; ++i) particles.add({.position = {4.0 * i, 20}, .size = {20, 20}, .color = {1, 0, 1}});
    // Uploads the shared texture first, so that the memory noted next can grow only through the
    // picture beyond the left edge.
    shot();
    const size_t memory = graphics.textureMemory();
    stage.add<ImageRect>(resource("far.png", quarters())).setX(-30);

    // The last particle is centred on (196, 20), so this pixel lies in its white quarter, tinted
    // magenta.
    EXPECT_EQ(shot().at(199, 25), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(graphics.drawCalls(), 1);
    EXPECT_EQ(graphics.textureMemory(), memory);
}

TEST_F(Shapes, NonsenseNumbersDrawNothing) {
    stage.add<Circle>(std::nan(""));
    centred(stage.add<Rect>(Size{50, 50})).setScale(0);
    // The child would light the whole screen if a clip of no valid size let everything through.
    addRect(stage.add<Container>(Size{std::nan(""), 0}), wholeScreen);
    stage.add<Line>(Vec2{9, 9}, Vec2{9, 9});
    stage.add<FilledPolygon>(std::vector<Vec2>{});
    EXPECT_EQ(litArea(), 0);
}

TEST_F(Shapes, ResizedWindowShowsThePictureCentredBetweenBars) {
    addRect(stage, wholeScreen.grown(100));
    // The square picture shrinks to 100 x 100 and fills x 50 to 149. The rectangle reaches past
    // the content, so black bars prove that it is cut off there.
    graphics.draw(stage, {200, 100});
    const Bitmap screen = graphics.readScreen();
    EXPECT_EQ(screen.at(49, 50), black);
    EXPECT_EQ(screen.at(50, 0), white);
    EXPECT_EQ(screen.at(150, 99), black);
}

TEST_F(Shapes, TextWrapsAlignsAndReadsUtf8) {
    const auto sizeOf = [&](Text::Options options) { return stage.offstage().add<Text>(std::move(options)).size(); };
    const Size word = sizeOf({.text = "wheel"});
    EXPECT_EQ(sizeOf({.text = "wheel", .font = "missing.ttf"}), word);
    EXPECT_NEAR(sizeOf({.text = "wh\u00e9el"}).width, word.width, 1);
    EXPECT_EQ(sizeOf({.text = "wheel\nwheel"}), (Size{word.width, 2 * word.height}));
    EXPECT_DOUBLE_EQ(sizeOf({.text = "wheel wheel wheel", .width = 1.5 * word.width}).height, 3 * word.height);
    // There is no space to break at, so the word itself is split over two lines.
    EXPECT_DOUBLE_EQ(sizeOf({.text = "wheelwheel", .width = 1.1 * word.width}).height, 2 * word.height);
    // The first two bytes of a three-byte character: broken UTF-8 must still yield something
    // visible in the layout.
    EXPECT_GT(sizeOf({.text = "\xE2\x82"}).width, 0);

    auto& text = centred(stage.add<Text>({.text = "H", .width = 180, .align = TextAlign::Right}));
    const double ink = litArea();
    EXPECT_GT(ink, 100);
    // The text box ends at x = 190. Covering everything left of 160 takes away no ink only if the
    // letter stands at the right.
    addRect(stage, {0, 0, 160, 200}, Color::black());
    EXPECT_EQ(litArea(), ink);
    text.setText("");
    EXPECT_EQ(litArea(), 0);
}

TEST_F(Shapes, TextStaysSharpWhenEnlarged) {
    auto& text = centred(stage.add<Text>({.text = "H", .fontSize = 16}));
    // Draws the letter at its small size first, so that enlarging it has to replace what was
    // prepared for that size.
    shot();
    text.setScale(10);
    const Bitmap screen = shot();
    // Stretched small glyphs would have wide grey edges, which add light but no fully white
    // pixels.
    EXPECT_GT(static_cast<double>(std::ranges::count(screen.pixels(), white)), 0.85 * litArea());
}

}  // namespace
}  // namespace tw::test
