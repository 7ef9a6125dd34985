#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <EGL/egl.h>

#include "render_test.h"
#include "runtime/base/threads_left_behind.h"
#include "runtime/display/mask.h"
#include "runtime/display/snapshot.h"
#include "runtime/host/shader_cache.h"
#include "runtime/host/side_context.h"
#include "runtime/render/painter.h"

namespace tw::test {
namespace {

using testing::HasSubstr;

using Targets = RenderTest;
using Effects = RenderTest;

TEST_F(Targets, CaptureHoldsOneGroupAloneOverTransparency) {
    addRect(stage, {0, 0, 200, 200}, {0, 0, 1});
    auto& hidden = stage.add<Group>();
    hidden.setVisible(false);
    hidden.setScale(2);
    auto& group = hidden.add<Group>();
    addRect(group, {-20, 0, 20, 20}).setVisible(false);
    addRect(group, {-15, 5, 0, 10}, {1, 0, 0, 0.5});

    const FilePath file{"car.png", Directory::Documents};
    ASSERT_TRUE(graphics.captureToFile(group, file));
    const Bitmap picture = graphics.loadBitmap(file).value();
    EXPECT_EQ(picture.size(), (PixelSize{80, 40}));
    EXPECT_THAT(picture.at(10, 10), IsAbout(255, 0, 0, 128));
    EXPECT_EQ(picture.at(10, 29), Pixel{});
    EXPECT_EQ(graphics.captureTexture(group, {.cropToScreen = true}).value()->size(), (Size{40, 40}));
    EXPECT_EQ(shot().at(5, 5), blue);

    EXPECT_FALSE(graphics.captureToFile(group, {"no/such/folder.png", Directory::Documents}));
    EXPECT_FALSE(graphics.capture(stage.add<Group>()));
    group.setScale(1e9);
    EXPECT_FALSE(graphics.capture(group));
}

/// A context that another thread can never draw with.
class RefusedContext final : public SideContext {
public:
    bool makeCurrent() override { return false; }
    PixelSize size() const override { return {16, 16}; }
};

/// Whether the threads aside can draw: where they cannot, the game's own frames meet every state instead.
class Rehearsal : public RenderTest, public testing::WithParamInterface<bool> {};

TEST_P(Rehearsal, LeavesNoTraceAndEnds) {
    const bool canDrawAside = GetParam();
    if (canDrawAside) {
        graphics.allowDrawingAside(sideContextsLikeCurrent());
    } else {
        graphics.allowDrawingAside([] { return std::make_unique<RefusedContext>(); });
    }
    addRect(stage, {0, 0, 200, 200}, {0, 0, 1});
    addRect(stage, {20, 20, 120, 120}, {1, 0, 0, 0.5});
    centred(stage.add<ImageRect>(resource("quarters.png", quarters())));
    const Bitmap plain = shot();

    graphics.rehearseDrawing();
    const size_t states = graphics.painter().rehearsalCount();
    int frames = 0;
    for (; frames < 100'000; ++frames) {
        ASSERT_EQ(shot(), plain) << "frame " << frames;
        if (!stage.needsRedraw()) break;
    }
    EXPECT_LT(frames, 100'000) << "the rehearsal never ends";
    EXPECT_EQ(shot(), plain);
    EXPECT_FALSE(stage.needsRedraw());
    EXPECT_EQ(graphics.rehearsedAside(), canDrawAside ? states : 0);
}

// The driver looks through the drawings of every context of a display, under no lock of theirs, whenever one of them
// hands out memory: a context aside is never of the window's display, and its own display, a whole renderer with
// threads of its own, is given back once the last context aside has gone.
TEST_F(Targets, ContextsAsideDrawOnADisplayOfTheirOwn) {
    const SideContextMaker make = sideContextsLikeCurrent();
    ASSERT_TRUE(make);
    EGLDisplay aside = EGL_NO_DISPLAY;
    std::jthread([&, context = make()] {
        if (context->makeCurrent()) aside = eglGetCurrentDisplay();
    }).join();
    ASSERT_NE(aside, EGL_NO_DISPLAY) << "no context aside could draw";
    EXPECT_NE(aside, eglGetCurrentDisplay());
    EXPECT_EQ(eglQueryString(aside, EGL_VERSION), nullptr) << "the display aside is still up";
}

/// A graphics driver that hangs in every context made for another thread, until it is let go.
struct StuckDriver {
    std::mutex lock;
    std::condition_variable changed;
    int stuck = 0;
    int contexts = 0;
    bool answers = false;

    void answer() {
        const std::scoped_lock held(lock);
        answers = true;
        changed.notify_all();
    }
};

class StuckContext final : public SideContext {
public:
    explicit StuckContext(std::shared_ptr<StuckDriver> driver) : driver_(std::move(driver)) {
        const std::scoped_lock held(driver_->lock);
        ++driver_->contexts;
    }
    ~StuckContext() override {
        const std::scoped_lock held(driver_->lock);
        --driver_->contexts;
        driver_->changed.notify_all();
    }
    StuckContext(const StuckContext&) = delete;
    StuckContext& operator=(const StuckContext&) = delete;

    bool makeCurrent() override {
        std::unique_lock held(driver_->lock);
        ++driver_->stuck;
        driver_->changed.notify_all();
        driver_->changed.wait(held, [&] { return driver_->answers; });
        return false;
    }
    PixelSize size() const override { return {16, 16}; }

private:
    std::shared_ptr<StuckDriver> driver_;
};

// The game ends within two seconds of being asked to, whatever a thread aside is doing.
TEST(StuckDrivers, DoNotKeepTheGameFromEnding) {
    const ScratchFolder data;
    std::optional<Engine> engine(std::in_place, headlessOptions(data.path()));
    const auto driver = std::make_shared<StuckDriver>();
    engine->graphics.allowDrawingAside([driver] { return std::make_unique<StuckContext>(driver); });
    engine->graphics.rehearseDrawing();
    engine->draw();
    {
        std::unique_lock held(driver->lock);
        ASSERT_TRUE(driver->changed.wait_for(held, 10s, [&] { return driver->stuck > 0; }));
    }
    // As far as anyone can tell, a driver that answers only after this long hangs; a game that waited for it would
    // end after it.
    const std::jthread late([driver] {
        std::unique_lock held(driver->lock);
        driver->changed.wait_for(held, 5s, [&] { return driver->answers; });
        driver->answers = true;
        driver->changed.notify_all();
    });

    const auto asked = std::chrono::steady_clock::now();
    engine.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);
    EXPECT_TRUE(ThreadsLeftBehind::any());

    // Let go at last, the threads end on what they kept of their own.
    driver->answer();
    std::unique_lock held(driver->lock);
    EXPECT_TRUE(driver->changed.wait_for(held, 10s, [&] { return driver->contexts == 0; }));
}

/// Writers of the driver's cache that rest only when told to.
class HeldWriters final : public ShaderCacheWriters {
public:
    void hurry() override { ++hurried; }
    bool areIdle() override { return idle; }

    bool idle = false;
    int hurried = 0;
};

TEST_F(Targets, RehearsalMeetsAStateOnlyOnceItsCodeHasReachedTheDisk) {
    const auto writers = std::make_shared<HeldWriters>();
    graphics.allowDrawingAside(sideContextsLikeCurrent(), writers);
    addRect(stage, {0, 0, 200, 200}, {0, 0, 1});
    const Bitmap plain = shot();
    graphics.rehearseDrawing();
    const size_t states = graphics.painter().rehearsalCount();
    for (int frames = 0; frames < 1000 && graphics.rehearsedAside() < states; ++frames) {
        ASSERT_EQ(shot(), plain);
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(graphics.rehearsedAside(), states) << "the threads aside never met them all";
    for (size_t frame = 0; frame < 2 * states; ++frame) ASSERT_EQ(shot(), plain);
    EXPECT_TRUE(stage.needsRedraw()) << "the frames met states whose code was still being written";
    EXPECT_GT(writers->hurried, 0);

    writers->idle = true;
    int frames = 0;
    for (; frames < 100'000 && stage.needsRedraw(); ++frames) ASSERT_EQ(shot(), plain);
    EXPECT_LT(frames, 100'000) << "the rehearsal never ends";
}

/// The driver writes a file for every piece of code that it compiles.
size_t filesIn(const std::filesystem::path& folder) {
    size_t count = 0;
    std::error_code failed;
    for (std::filesystem::recursive_directory_iterator entry(folder, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        count += entry->is_regular_file() ? 1 : 0;
    }
    return count;
}

/// Once nothing more has been written for a while, and the writers rest.
size_t filesWritten(ShaderCacheWriters& writers, const std::filesystem::path& folder) {
    size_t files = filesIn(folder);
    for (int still = 0, looks = 0; still < 30 && looks < 2000; ++looks) {
        std::this_thread::sleep_for(10ms);
        writers.hurry();
        const size_t now = filesIn(folder);
        still = now == files && writers.areIdle() ? still + 1 : 0;
        files = now;
    }
    return files;
}

// With an empty cache, the window draws its first frame before the threads have met anything, and compiles its
// states itself. What the threads file then must still be what the window asks for, and what a later start asks for.
TEST_F(Targets, WindowAndALaterStartFindWhatTheThreadsAsideCompiled) {
    const std::filesystem::path folder = engine.files.roots().caches / "shaders";
    const char* inUse = std::getenv("MESA_SHADER_CACHE_DIR");
    if (!inUse || folder != inUse || std::getenv("MESA_SHADER_CACHE_DISABLE")) {
        GTEST_SKIP() << "the driver keeps its cache elsewhere";
    }
    const size_t atFirst = filesIn(folder);  // the driver's index, in a folder of the test's own
    const auto writers = shaderCacheWriters();
    graphics.allowDrawingAside(sideContextsLikeCurrent(), writers);
    addRect(stage, {0, 0, 200, 200}, {0, 0, 1});
    addRect(stage, {20, 20, 120, 120}, {1, 0, 0, 0.5});
    centred(stage.add<ImageRect>(resource("quarters.png", quarters())));
    centred(stage.add<ImageRect>(resource("tinted.png", quarters()))).setFillColor({1, 1, 0.5});

    graphics.rehearseDrawing();
    const Bitmap plain = shot();
    const size_t states = graphics.painter().rehearsalCount();
    for (int waits = 0; waits < 6000 && graphics.rehearsedAside() < states; ++waits) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(graphics.rehearsedAside(), states) << "the threads aside never met them all";
    const size_t filed = filesWritten(*writers, folder);
    ASSERT_GT(filed, atFirst + states / 2);

    int frames = 0;
    for (; frames < 100'000 && stage.needsRedraw(); ++frames) ASSERT_EQ(shot(), plain);
    ASSERT_LT(frames, 100'000) << "the rehearsal never ends";
    EXPECT_EQ(filesWritten(*writers, folder), filed) << "the window compiled states that the threads had filed";

    Painter later(engine.clock, engine.viewport.pixelsPerUnit());
    for (size_t state = 0; state < later.rehearsalCount(); ++state) later.rehearseOne(state, {200, 200});
    EXPECT_EQ(filesWritten(*writers, folder), filed) << "a later start compiled states again";
}

// With no threads aside, as in headless runs, the window compiles every state itself in its own frames; what it files
// must be what the next run asks for, or each run compiles some states again in the middle of its frames.
TEST_F(Targets, ARehearsalInTheWindowFilesWhatALaterRunAsksFor) {
    const std::filesystem::path folder = engine.files.roots().caches / "shaders";
    const char* inUse = std::getenv("MESA_SHADER_CACHE_DIR");
    if (!inUse || folder != inUse || std::getenv("MESA_SHADER_CACHE_DISABLE")) {
        GTEST_SKIP() << "the driver keeps its cache elsewhere";
    }
    const auto writers = shaderCacheWriters();
    addRect(stage, {0, 0, 200, 200}, {0, 0, 1});
    centred(stage.add<ImageRect>(resource("quarters.png", quarters())));

    graphics.rehearseDrawing();
    int frames = 0;
    for (; frames < 100'000 && stage.needsRedraw(); ++frames) shot();
    ASSERT_LT(frames, 100'000) << "the rehearsal never ends";
    const size_t filed = filesWritten(*writers, folder);

    Painter later(engine.clock, engine.viewport.pixelsPerUnit());
    for (size_t state = 0; state < later.rehearsalCount(); ++state) later.rehearseOne(state, {200, 200});
    EXPECT_EQ(filesWritten(*writers, folder), filed) << "a later run compiled states again";
}

// A frame whose step did much, such as building a scene, leaves its share of the rehearsal to the next, which takes
// it however busy it is, so that the rehearsal still ends.
TEST_F(Targets, ABusyFrameLeavesItsShareOfTheRehearsalToTheNext) {
    addRect(stage, {0, 0, 200, 200}, {0, 0, 1});
    shot();  // which makes the painter, a busy step of its own
    graphics.rehearseDrawing();
    const auto statesMetAfterAFrame = [&](std::chrono::milliseconds step) {
        graphics.notePresented();
        std::this_thread::sleep_for(step);
        graphics.draw(stage, {200, 200});
        return graphics.painter().gpu().kindsDrawn().size();
    };
    const size_t first = statesMetAfterAFrame(0ms);
    ASSERT_TRUE(stage.needsRedraw()) << "the rehearsal ended in one frame";
    EXPECT_EQ(statesMetAfterAFrame(20ms), first) << "a busy frame met states";
    EXPECT_GT(statesMetAfterAFrame(20ms), first) << "the frame after a busy one left its share too";
}

TEST_F(Targets, ProgramsLinkedAfreshDrawAlike) {
    addRect(stage, {0, 0, 200, 200}, {0, 0, 1});
    addRect(stage, {20, 20, 120, 120}, {1, 0, 0, 0.5});
    centred(stage.add<ImageRect>(resource("quarters.png", quarters()))).setFillColor({1, 1, 0.5});
    centred(stage.add<ImageRect>(resource("plain.png", quarters()))).setX(150);
    const Bitmap before = shot();
    graphics.painter().renewPrograms();
    EXPECT_EQ(shot(), before);
}

TEST_F(Targets, RehearsalMeetsWhatMasksDraw) {
    addRect(stage, {0, 0, 200, 200}, {0, 0, 1});
    graphics.rehearseDrawing();
    for (int frames = 0; frames < 100'000 && stage.needsRedraw(); ++frames) shot();
    const auto rehearsed = graphics.painter().gpu().kindsDrawn();

    // Like the game's, with no side a power of two; shown whole, and so small that they are drawn with mipmaps.
    for (double x = 20; const PixelSize size : {PixelSize{30, 20}, {50, 70}}) {
        for (const double scale : {1.0, 0.2}) {
            auto& group = stage.add<Group>();
            group.setPosition({x += 20, 100});
            addRect(group, {-20, -20, 20, 20}, {1, 0, 0});
            const Bitmap mask(size, Pixel{255, 255, 255, 255});
            group.setMask({.texture = makeTexture(mask, size.toSize()), .scale = {scale, scale}});
        }
    }
    shot();
    for (const Gpu::Kind& kind : graphics.painter().gpu().kindsDrawn()) {
        EXPECT_TRUE(rehearsed.contains(kind)) << "a draw call with pictures of kinds " << kind.inputs[0] << " and "
                                              << kind.inputs[1] << " was not rehearsed";
    }
}

INSTANTIATE_TEST_SUITE_P(Aside, Rehearsal, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnOtherThreads" : "InTheGamesFrames"; });

TEST_F(Targets, CanvasKeepsItsPictureUntilItIsRedrawnFromItsCache) {
    const auto canvas = std::make_shared<CanvasTexture>(stage, Size{100, 100});
    centred(stage.add<ImageRect>(canvas));
    canvas->draw(addRect(stage, {-50, -50, 0, 0}, {1, 0, 0}));
    EXPECT_EQ(litArea(), 0);
    canvas->invalidate();
    EXPECT_TRUE(stage.needsRedraw());
    EXPECT_EQ(shot().at(50, 50), red);

    canvas->cache().removeChildren();
    addRect(canvas->pending(), {-50, -50, -40, -40}).setBlendMode(BlendMode::erase());
    addRect(canvas->pending(), {0, 0, 10, 10});
    canvas->pending().add<ImageRect>(canvas);  // cannot show in itself
    canvas->invalidate();
    EXPECT_EQ(litArea(), 2500);
    EXPECT_EQ(canvas->pixels()->at(5, 5), Pixel{});

    canvas->invalidateCache();
    EXPECT_EQ(litArea(), 100);
    canvas->release();
    EXPECT_EQ(litArea(), 0);
}

TEST_F(Targets, SnapshotDiscardsWhatItHasDrawnAndLeavesNothingBehind) {
    const size_t objects = stage.objectCount();
    auto& snapshot = centred(stage.add<Snapshot>(Size{100, 100}));
    snapshot.setCanvasMode(CanvasTexture::Mode::Discard);
    const Handle stamp = addRect(snapshot.canvas(), {0, 0, 10, 10});
    snapshot.invalidateCanvas();
    EXPECT_FALSE(stamp);
    EXPECT_EQ(litArea(), 100);

    addRect(snapshot.group(), {0, 0, 20, 20});
    snapshot.removeSelf();
    EXPECT_EQ(stage.objectCount(), objects);
}

TEST_F(Effects, GetTheirParametersTimeAndTheShapesColour) {
    const std::string name = graphics.defineEffect({
        .name = "probe",
        .parameters = {{"level", 2, 0.5, 0, 1}},
        .isTimeDependent = true,
        .vertex = "out float second; void prepare() { second = floor(elapsed); }",
        .fragment = "in float second; vec4 shade(vec2 uv) { return vec4(level, second, uv.y, 1.0); }",
    });
    EXPECT_EQ(name, "filter.custom.probe");
    auto& left = addRect(stage, {0, 0, 100, 200});
    auto& right = addRect(stage, {100, 0, 200, 200}, Color::grey(0.5));
    left.setEffect(name);
    right.setEffect(name);
    right.setEffectParameter("level", 7);
    EXPECT_EQ(right.effect()->get("level"), 1);
    EXPECT_THAT(shot().at(50, 0), IsAbout(128, 0, 0, 255));
    EXPECT_TRUE(stage.needsRedraw());

    wait(1s);
    EXPECT_THAT(shot().at(150, 199), IsAbout(128, 128, 128, 255));
    EXPECT_THROW(left.setEffectParameter("other", 1), Error);
    EXPECT_THROW(left.setEffect("filter.custom.other"), Error);
}

TEST_F(Effects, CompositeReadsBothPictures) {
    auto& rect = addRect(stage, {0, 0, 40, 40});
    rect.setCompositeFill(makeTexture(quarters(), {}), makeTexture(Bitmap({1, 1}, green), {}));
    rect.setEffect(graphics.defineEffect({
        .category = EffectDefinition::Category::Composite,
        .name = "sum",
        .fragment = "vec4 shade(vec2 uv) { return texture(input0, uv + 20.0 * texelSize.xy) * texture(input1, uv); }",
    }));
    EXPECT_EQ(shot().at(5, 5), green);
}

TEST_F(Effects, ThatDoNotCompileAreReportedAndLeftOut) {
    const std::string name = graphics.defineEffect({.name = "broken", .fragment = "vec4 shade(vec2 uv) { nonsense }"});
    addRect(stage, {0, 0, 10, 10}).setEffect(name);
    EXPECT_THAT(graphics.compileEffect(name).error().reason, HasSubstr("broken"));
    EXPECT_EQ(litArea(), 100);
}

TEST_F(Effects, BlurSpreadsEachAxisByItsOwnSize) {
    const auto block = painted({60, 60}, [](int x, int y) { return x / 20 == 1 && y / 20 == 1 ? white : Pixel{}; });
    auto& image = centred(stage.add<ImageRect>(makeTexture(block, {60, 60})));
    image.setEffect(gaussianBlurEffect);
    image.setEffectParameter("horizontalSize", 20);
    image.setEffectParameter("verticalSize", 4);

    const Bitmap screen = shot();
    EXPECT_THAT(screen.at(114, 100), IsAbout(73, 73, 73, 255));
    EXPECT_THAT(screen.at(100, 111), IsAbout(49, 49, 49, 255));
    EXPECT_EQ(screen.at(100, 114), black);
    EXPECT_NEAR(litArea(), 400, 4);
}

}  // namespace
}  // namespace tw::test
