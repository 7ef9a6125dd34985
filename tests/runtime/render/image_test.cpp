#include <future>
#include <thread>

#include "render_test.h"
#include "runtime/display/sprite.h"
#include "runtime/host/device.h"
#include "runtime/render/background_work.h"
#include "runtime/render/outline.h"
#include "runtime/render/painter.h"

namespace tw::test {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using Images = RenderTest;

constexpr size_t megabyte = 1 << 20;

constexpr bool keepsFreedMemory() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

/// What a scene leaves behind as it goes: many small blocks, 24 MB in all, fewer than the allocator keeps by itself.
/// Answers the resident memory with them freed.
size_t leaveFreedBlocks() {
    constexpr size_t block = 1000;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (size_t i = 0; i < 24 * megabyte / block; ++i) {
        blocks.emplace_back(new char[block]);
        std::fill_n(blocks.back().get(), block, 1);
    }
    blocks.clear();
    return residentMemory();
}

class SmallScreenImages : public RenderTest {
protected:
    SmallScreenImages() : RenderTest(4) {}
};

const ImageSheet::Options quarterFrames{
    .frames = {{0, 0, 20, 20, "red"}, {20, 0, 20, 20, "green"}, {0, 20, 20, 10, "blue"}}};

TEST_F(Images, ShowUprightAnchoredTintedAndTiled) {
    auto& image = stage.add<ImageRect>(resource("a.png", quarters()), Size{80, 80});
    image.setAnchor({0, 0});
    image.setFillColor({1, 1, 0});
    EXPECT_EQ(image.label(), "a.png");
    EXPECT_EQ(shot().at(0, 0), red);
    EXPECT_EQ(shot().at(79, 79), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(shot().at(80, 79), black);

    image.setFillScale({0.5, 1});
    EXPECT_EQ(shot().at(10, 10), green);
    EXPECT_EQ(shot().at(70, 10), red);
}

TEST_F(Images, ClearPixelsLendNoColourToTheirNeighbours) {
    const auto fading = painted({2, 1}, [](int x, int) { return x == 0 ? red : Pixel{0, 255, 0, 0}; });
    centred(stage.add<ImageRect>(resource("a.png", fading), Size{200, 200}));
    EXPECT_THAT(shot().at(100, 100), IsAbout(127, 0, 0, 255));
}

TEST_F(Images, DoNotShimmerWhenSmall) {
    const auto stripes = painted({256, 256}, [](int x, int) { return x % 2 ? white : black; });
    centred(stage.add<ImageRect>(resource("a.png", stripes), Size{37, 37}));
    const Bitmap screen = shot();
    for (int x = 85; x < 115; ++x) EXPECT_THAT(screen.at(x, 100), IsAbout(128, 128, 128, 255));
}

TEST_F(Images, AreSharedLoadedLateAndFreedWhenUnused) {
    shot();
    const size_t idle = graphics.textureMemory();
    const FilePath file = resource("a.png", quarters());
    stage.add<ImageRect>(file);
    auto& last = stage.add<ImageRect>(file);
    EXPECT_EQ(graphics.textureMemory(), idle);

    shot();
    stage.child(stage.numChildren() - 2).removeSelf();
    wait(10s);
    EXPECT_EQ(graphics.textureMemory(), idle + 40 * 40 * 4);
    last.removeSelf();
    wait(10s);
    EXPECT_EQ(graphics.textureMemory(), idle);

    const auto held = graphics.preload(file).value();
    EXPECT_EQ(graphics.textureMemory(), idle + 40 * 40 * 4);
}

// Resources never change, so a scene opened again finds its pictures without reading their headers anew.
TEST_F(Images, OfAResourceKeepTheirMeasureWhenTheirTextureGoes) {
    shot();
    const size_t idle = graphics.textureMemory();
    const FilePath file = resource("a.png", quarters());
    auto& first = stage.add<ImageRect>(file);
    shot();
    first.removeSelf();
    wait(10s);
    ASSERT_EQ(graphics.textureMemory(), idle);
    resource("a.png", Bitmap({20, 20}, red));
    EXPECT_EQ(stage.add<ImageRect>(file).size(), (Size{40, 40}));
}

/// A picture of 40 x 40 red pixels whose making, on a thread of its own, goes on only once it is let go.
class HeldPicture {
public:
    HeldPicture()
        : texture(
              std::make_shared<LazyTexture>(LazyTexture::Options{.size = {40, 40},
                                                                 .pixelSize = {40, 40},
                                                                 .label = "held",
                                                                 .source = [gate = gate_] { return redOnceOpen(gate); },
                                                                 .background = &work_})) {}
    ~HeldPicture() { letGo(); }
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    /// From another thread, after a while.
    void letGoAfter(Milliseconds time) {
        letter_ = std::jthread([this, time] {
            std::this_thread::sleep_for(time);
            letGo();
        });
    }
    bool isLetGo() const { return isLetGo_; }

private:
    static Bitmap redOnceOpen(const std::shared_future<void>& gate) {
        gate.wait();
        return Bitmap({40, 40}, red);
    }
    void letGo() {
        if (!isLetGo_.exchange(true)) opened_.set_value();
    }

    std::promise<void> opened_;
    std::shared_future<void> gate_ = opened_.get_future().share();
    std::atomic<bool> isLetGo_ = false;
    BackgroundWork work_{1};
    std::jthread letter_;

public:
    const std::shared_ptr<LazyTexture> texture;  ///< last, as it is made of the above
};

// Its pixels are made aside from when something that shows it is made, before any frame draws it.
TEST_F(Images, AreUnpackedFromWhenWhatShowsThemIsMade) {
    BackgroundWork work(1);
    std::atomic<bool> isMade = false;
    const auto texture =
        std::make_shared<LazyTexture>(LazyTexture::Options{.size = {40, 40},
                                                           .pixelSize = {40, 40},
                                                           .source =
                                                               [&] {
                                                                   isMade = true;
                                                                   return Result<Bitmap>(Bitmap({40, 40}, red));
                                                               },
                                                           .background = &work});
    stage.add<ImageRect>(texture, Size{80, 80});
    for (int tries = 0; tries < 1000 && !isMade; ++tries) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(isMade);
}

// Those of something hidden are let go after a frame that did not pass over them, and those of something just off the
// screen are kept: what shows later is, of the one, the file as it was then, and of the other, as it was at first.
TEST_F(Images, UnpackedAheadAreLetGoWhereNoFrameNeedsThem) {
    const auto filled = [](Pixel colour) { return painted({40, 40}, [=](int, int) { return colour; }); };
    auto& nearby = stage.add<ImageRect>(resource("near.png", filled(red)), Size{80, 80});
    nearby.setPosition({300, 100});
    auto& hidden = stage.add<Group>();
    hidden.setVisible(false);
    hidden.add<ImageRect>(resource("hidden.png", filled(red)), Size{80, 80}).setPosition({150, 100});
    graphics.draw(stage, {200, 200}, Pictures::WhenReady);
    for (int tries = 0; tries < 1000 && !nearby.texture()->isReadyFor(1); ++tries) std::this_thread::sleep_for(1ms);

    resource("near.png", filled(green));
    resource("hidden.png", filled(green));
    nearby.setX(50);
    hidden.setVisible(true);
    graphics.draw(stage, {200, 200}, Pictures::WhenReady);
    EXPECT_EQ(graphics.readScreen().at(50, 100), red);
    EXPECT_EQ(graphics.readScreen().at(150, 100), green);
}

// A window's frame that follows a covered one goes without a picture whose pixels are still being made only where
// nothing of it could be seen: it names those it left out where they would have shown.
TEST_F(Images, AWindowsFrameMissesAPictureOnlyWhereItCouldBeSeen) {
    struct Case {
        const char* name;
        std::function<void(Group& scene, ImageRect& picture)> arrange;
        size_t missed;
    };
    const Bounds screen{0, 0, 200, 200};
    const Case cases[] = {
        {"in sight", [](Group&, ImageRect&) {}, 1},
        {"under an opaque box", [&](Group& scene, ImageRect&) { addRect(scene, screen); }, 0},
        {"over an opaque box", [&](Group& scene, ImageRect&) { addRect(scene, screen).toBack(); }, 1},
        {"under a translucent box", [&](Group& scene, ImageRect&) { addRect(scene, screen, {1, 1, 1, 0.5}); }, 1},
        {"under a box that covers it in part", [&](Group& scene, ImageRect&) { addRect(scene, {0, 0, 200, 90}); }, 1},
        {"under a turned box", [&](Group& scene, ImageRect&) { addRect(scene, screen).setRotation(10); }, 1},
        {"off the screen", [](Group&, ImageRect& picture) { picture.setX(300); }, 0},
        {"all but clear", [](Group&, ImageRect& picture) { picture.setAlpha(0.001); }, 0},
    };
    const FilePath ready = resource("a.png", quarters());
    Painter& painter = graphics.painter();
    const auto drawFrame = [&] {
        painter.beginWindow({200, 200}, Color::black(), Pictures::WhenReady);
        painter.draw(stage, {});
        painter.end();
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Covered, as by the overlay over a change of scene.
        auto& before = stage.add<Group>();
        centred(before.add<ImageRect>(ready, Size{80, 80}));
        addRect(before, screen);
        drawFrame();
        before.removeSelf();

        const HeldPicture held;
        auto& scene = stage.add<Group>();
        each.arrange(scene, centred(scene.add<ImageRect>(held.texture, Size{80, 80})));
        drawFrame();
        EXPECT_EQ(painter.missingPictures().size(), each.missed);
        scene.removeSelf();
    }
}

// Such a frame waits where the picture shows, and goes on without waiting where it does not: at once where the frame
// before was not covered, and in a second drawing of the frame where it was.
TEST_F(Images, AWindowsFrameWaitsForAPictureWhereItShows) {
    centred(stage.add<ImageRect>(resource("a.png", quarters()), Size{80, 80}));
    graphics.draw(stage, {200, 200}, Pictures::WhenReady);
    EXPECT_EQ(graphics.readScreen(), shot());

    const auto waitsFor = [&](double size) {
        HeldPicture shown;
        auto& picture = centred(stage.add<ImageRect>(shown.texture, Size{size, size}));
        shown.letGoAfter(50ms);
        graphics.draw(stage, {200, 200}, Pictures::WhenReady);
        EXPECT_TRUE(shown.isLetGo());
        EXPECT_EQ(graphics.readScreen().at(100, 100), red);
        picture.removeSelf();  // before the thread that it was made on goes
    };
    waitsFor(10);

    auto& cover = addRect(stage, {0, 0, 200, 200}, Color::grey(0.5));
    graphics.draw(stage, {200, 200}, Pictures::WhenReady);
    HeldPicture hidden;
    centred(stage.add<ImageRect>(hidden.texture, Size{40, 40}));
    cover.toFront();
    hidden.letGoAfter(1s);
    graphics.draw(stage, {200, 200}, Pictures::WhenReady);
    EXPECT_FALSE(hidden.isLetGo());
    EXPECT_TRUE(stage.needsRedraw());

    cover.removeSelf();
    waitsFor(20);
    EXPECT_EQ(graphics.picturesLeftOut(), 0);
}

// Pictures that a frame may go without, as they are hidden, reach the GPU a share a frame while the window is covered,
// so that a scene built behind the cover does not upload all of its pictures in one long frame. One that can be seen
// is never put off.
TEST_F(Images, AWindowsFramePutsOffOnlyTheUploadsOfPicturesThatCannotBeSeen) {
    const auto addPictures = [&](Pixel colour) {
        std::vector<std::shared_ptr<Texture>> pictures;
        for (int i = 0; i < 4; ++i) {
            pictures.push_back(makeTexture(painted({512, 512}, [&](int, int) { return colour; }), {80, 80}));
            centred(stage.add<ImageRect>(pictures.back(), Size{80, 80}));
        }
        return pictures;
    };
    const auto uploaded = [](const std::vector<std::shared_ptr<Texture>>& pictures) {
        return std::ranges::count_if(pictures, [](const auto& picture) { return picture->imageAtHand() != nullptr; });
    };

    // A cover over a scene, not a background under one.
    centred(stage.add<ImageRect>(resource("a.png", quarters()), Size{80, 80}));
    auto& cover = addRect(stage, {0, 0, 200, 200}, Color::grey(0.5));
    graphics.draw(stage, {200, 200}, Pictures::WhenReady);
    const auto hidden = addPictures(red);
    cover.toFront();
    graphics.draw(stage, {200, 200}, Pictures::WhenReady);
    EXPECT_GT(uploaded(hidden), 0);
    EXPECT_LT(uploaded(hidden), 4);
    EXPECT_TRUE(stage.needsRedraw());
    for (int frame = 0; frame < 3 && uploaded(hidden) < 4; ++frame)
        graphics.draw(stage, {200, 200}, Pictures::WhenReady);
    EXPECT_EQ(uploaded(hidden), 4);

    cover.removeSelf();
    const auto shown = addPictures(green);
    graphics.draw(stage, {200, 200}, Pictures::WhenReady);
    EXPECT_EQ(uploaded(shown), 4);
    EXPECT_EQ(graphics.readScreen().at(100, 100), green);
    EXPECT_EQ(graphics.picturesLeftOut(), 0);
}

// An opaque box over the whole window with pictures over most of it is the scene's background and hides nothing: the
// next frame puts off no upload, and draws every picture in one go.
TEST_F(Images, AWindowsBackgroundCoversNothing) {
    addRect(stage, {0, 0, 200, 200}, Color::grey(0.5));
    centred(stage.add<ImageRect>(resource("a.png", quarters()), Size{150, 150}));
    Painter& painter = graphics.painter();
    const auto drawFrame = [&] {
        painter.beginWindow({200, 200}, Color::black(), Pictures::WhenReady);
        painter.draw(stage, {});
        painter.end();
    };
    drawFrame();

    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < 4; ++i) {
        pictures.push_back(makeTexture(painted({512, 512}, [](int, int) { return green; }), {80, 80}));
        centred(stage.add<ImageRect>(pictures.back(), Size{80, 80}));
    }
    drawFrame();
    EXPECT_THAT(painter.missingPictures(), testing::IsEmpty());
    for (const auto& picture : pictures) EXPECT_NE(picture->imageAtHand(), nullptr);
}

// The reduced copies of a picture from a file are made aside too, and the GPU draws nothing for them.
TEST_F(Images, DoNotShimmerInAWindowOnceTheirReducedCopiesAreMadeAside) {
    const auto stripes = painted({256, 256}, [](int x, int) { return x % 2 ? white : black; });
    centred(stage.add<ImageRect>(resource("a.png", stripes), Size{12, 12}));
    Bitmap shown;
    for (int tries = 0; tries < 2000 && (tries == 0 || stage.needsRedraw()); ++tries) {
        std::this_thread::sleep_for(1ms);
        graphics.draw(stage, {200, 200}, Pictures::WhenReady);
        shown = graphics.readScreen();
    }
    EXPECT_FALSE(stage.needsRedraw());
    for (int x = 96; x < 104; ++x) EXPECT_THAT(shown.at(x, 100), IsAbout(128, 128, 128, 255));
    EXPECT_EQ(shown, shot());
}

TEST(Bitmaps, MipmapLevelsHalveRoundingDownToOnePixel) {
    const auto columns = painted({5, 3}, [](int x, int) { return x % 2 ? white : black; });
    const auto levels = columns.mipmapLevels();
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(levels[0].size(), (PixelSize{2, 1}));
    EXPECT_EQ(levels[1].size(), (PixelSize{1, 1}));
    EXPECT_THAT(levels[1].at(0, 0), IsAbout(128, 128, 128, 255));
    EXPECT_TRUE(Bitmap({1, 1}).mipmapLevels().empty());
}

TEST_F(Images, GiveBackWhatTheirSceneFreedWhenTheyAreFreed) {
    if (keepsFreedMemory()) GTEST_SKIP() << "the sanitizer keeps freed memory for itself";
    auto& image = stage.add<ImageRect>(resource("a.png", quarters()));
    shot();
    const size_t held = leaveFreedBlocks();

    image.removeSelf();
    wait(10s);
    EXPECT_LT(residentMemory(), held - 16 * megabyte);
}

// The graphics driver lets go of a picture's memory only once the frames that drew it are done, after the sweep that
// let the picture go; what it frees then is given back at the next sweep.
TEST_F(Images, GiveBackAtTheSweepAfterThemWhatWasFreedAsTheyWent) {
    if (keepsFreedMemory()) GTEST_SKIP() << "the sanitizer keeps freed memory for itself";
    auto& image = stage.add<ImageRect>(resource("a.png", quarters()));
    shot();
    const size_t shown = graphics.textureMemory();
    image.removeSelf();
    for (int frame = 0; frame < 600 && graphics.textureMemory() == shown; ++frame) step();
    ASSERT_LT(graphics.textureMemory(), shown);

    const size_t held = leaveFreedBlocks();
    wait(600ms);
    EXPECT_LT(residentMemory(), held - 16 * megabyte);
}

// Pictures are unpacked on other threads and go on this one once they are on the GPU. The allocator would keep what
// they held in the other threads' arenas, where nothing hands it back.
TEST_F(Images, GiveTheirPixelsBackToTheSystemWhenTheyGo) {
    if (keepsFreedMemory()) GTEST_SKIP() << "the sanitizer keeps freed memory for itself";
    const size_t before = residentMemory();
    auto unpacked = std::async(std::launch::async, [] {
                        std::vector<Bitmap> made;
                        for (int i = 0; i < 500; ++i) made.emplace_back(PixelSize{100, 100}, white);  // 40 kB each
                        return made;
                    }).get();
    EXPECT_GT(residentMemory(), before + 16 * megabyte);
    unpacked.clear();
    EXPECT_LT(residentMemory(), before + 2 * megabyte);
}

TEST_F(Images, OfADocumentShowWhatTheFileHeldWhenTheyWereMade) {
    const FilePath file{"thumb.png", Directory::Documents};
    for (const auto& [x, pixel] : {std::pair{20.0, red}, std::pair{60.0, green}}) {
        engine.files.write(file, encodePng(Bitmap({20, 20}, pixel)).value()).value();
        stage.add<ImageRect>(file).setPosition({x, 20});
    }
    engine.files.remove(file).value();
    EXPECT_EQ(shot().at(20, 20), red);
    EXPECT_EQ(shot().at(60, 20), green);
    EXPECT_FALSE(graphics.loadTexture(file));
}

TEST_F(Images, BadFileFailsThatOneCall) {
    const std::string good = encodePng(quarters()).value();
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a PNG"},
        {"GIF89a, and so on and so forth", "not a PNG"},
        {good.substr(0, good.size() / 2), "damaged"},
        {std::string(good).replace(good.size() - 30, 4, "oops"), "damaged"},
        {std::string(good).replace(16, 4, "\x7F\xFF\xFF\xFF"), "refused"},
    };
    const FilePath file{"bad.png", Directory::Temporary};
    const size_t objects = stage.objectCount();
    for (const auto& [content, reason] : cases) {
        engine.files.write(file, content).value();
        EXPECT_THAT(graphics.loadTexture(file).error().reason, HasSubstr(reason));
        EXPECT_FALSE(decodePng(content));
        EXPECT_THROW(stage.add<ImageRect>(file), Error);
    }
    EXPECT_THROW(stage.add<ImageRect>("missing.png"), Error);
    EXPECT_THROW(stage.add<ImageRect>("../caches/missing.png"), Error);
    EXPECT_EQ(stage.objectCount(), objects);

    // A resource is trusted as far as its header, so its damage shows only when it is needed.
    engine.files.write({"cut.png", Directory::Caches}, cases[2].first).value();
    centred(stage.add<ImageRect>("cut.png"));
    EXPECT_EQ(litArea(), 0);
    EXPECT_FALSE(graphics.preload("cut.png"));
}

TEST_F(SmallScreenImages, TakeTheirVariantAtThePlainFilesSize) {
    resource("a@ipad.png", Bitmap({60, 60}, blue));
    resource("a@other.png", Bitmap({20, 20}, green));
    auto& image = centred(stage.add<ImageRect>(resource("a.png", Bitmap({80, 80}, red))));
    EXPECT_EQ(image.size(), (Size{80, 80}));
    EXPECT_EQ(shot().at(100, 100), green);
}

TEST_F(SmallScreenImages, KeepOnlyTheDetailThatShows) {
    shot();
    const size_t idle = graphics.textureMemory();
    const auto stripes = painted({64, 64}, [](int x, int) { return x % 2 ? white : black; });
    auto& image = centred(stage.add<ImageRect>(resource("a.png", stripes)));
    EXPECT_THAT(shot().at(101, 100), IsAbout(128, 128, 128, 255));
    EXPECT_EQ(graphics.textureMemory(), idle + 16 * 16 * 4);

    image.setScale(4);
    EXPECT_THAT(shot().at(101, 100), IsAbout(255, 255, 255, 255));
}

TEST_F(Images, SpriteRunsOnTheClockAndKeepsTheScreenAwakeMeanwhile) {
    const auto sheet = graphics.loadSheet(resource("a.png", quarters()), quarterFrames).value();
    auto& sprite = centred(stage.add<Sprite>(
        sheet, std::vector<Sprite::Sequence>{{.name = "twice", .frames = {2, 1, 3}, .time = 300ms, .loopCount = 2},
                                             {.name = "still", .frames = {1}}}));
    wait(100ms);
    EXPECT_EQ(shot().at(100, 100), green);
    EXPECT_FALSE(stage.needsRedraw());

    sprite.play();
    wait(100ms);
    EXPECT_EQ(shot().at(100, 100), red);
    EXPECT_TRUE(stage.needsRedraw());
    sprite.pause();
    wait(1s);
    sprite.play();
    wait(200ms);
    EXPECT_EQ(sprite.label(), "green");

    wait(1s);
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_EQ(sprite.size(), (Size{20, 10}));
    EXPECT_EQ(shot().at(100, 100), blue);
    EXPECT_EQ(shot().at(100, 107), black);
    EXPECT_FALSE(stage.needsRedraw());

    sprite.setFrame(2);
    EXPECT_EQ(sprite.label(), "red");
    EXPECT_THROW(sprite.setSequence("other"), Error);
    EXPECT_THROW(stage.add<ImageRect>(sheet, 4), Error);
}

TEST_F(Images, OutlineFollowsTheLargestPatch) {
    const auto picture = painted({100, 60}, [](int x, int y) {
        const bool speck = x < 3 && y < 3;
        const bool ell = x >= 10 && y >= 10 && (x < 40 || y >= 40);
        const bool hole = x == 20 && y == 20;
        return speck || (ell && !hole) ? red : Pixel{};
    });
    const FilePath file = resource("a.png", picture);
    EXPECT_THAT(graphics.outlineOf(file, 8).value(), UnorderedElementsAre(Vec2{10, 10}, Vec2{40, 10}, Vec2{40, 40},
                                                                          Vec2{100, 40}, Vec2{100, 60}, Vec2{10, 60}));

    const auto sheet = graphics.loadSheet(file, {.frames = {{50, 30, 20, 20}}}).value();
    EXPECT_THAT(graphics.outlineOf(*sheet, 1, 2).value(),
                UnorderedElementsAre(Vec2{0, 10}, Vec2{20, 10}, Vec2{20, 20}, Vec2{0, 20}));
    EXPECT_TRUE(traceOutline(Bitmap({9, 9}), 2).empty());
}

TEST_F(Images, OutlineTracedAheadIsTheOneTracedWhenAsked) {
    Random random(3);
    const auto scribble =
        painted({64, 48}, [&](int x, int y) { return random.chance(0.3 + x * y / 4000.0) ? red : Pixel{}; });
    const FilePath asked = resource("a.png", scribble);
    const FilePath ahead = resource("b.png", scribble);
    graphics.prefetchOutline(ahead, 2);
    graphics.prefetchOutline(ahead, 2);
    EXPECT_EQ(graphics.outlineOf(ahead, 2).value(), graphics.outlineOf(asked, 2).value());
    EXPECT_EQ(graphics.outlineOf(ahead, 2).value(), graphics.outlineOf(asked, 2).value());

    graphics.prefetchOutline(FilePath("none.png"), 2);
    EXPECT_FALSE(graphics.outlineOf(FilePath("none.png"), 2));
}

TEST(Outline, OfAnyScribbleIsOneSimpleRing) {
    Random random(7);
    for (int round = 0; round < 100; ++round) {
        const auto scribble = painted({16, 16}, [&](int, int) { return random.chance(0.6) ? red : Pixel{}; });
        const auto ring = traceOutline(scribble, round % 5 * 2);
        ASSERT_GE(ring.size(), 3U);
        for (size_t i = 0; i < ring.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()], c = ring[j], d = ring[j + 1];
                ASSERT_NE(a, c);
                ASSERT_FALSE(cross(b - a, c - a) * cross(b - a, d - a) < 0 &&
                             cross(d - c, a - c) * cross(d - c, b - c) < 0);
            }
        }
    }
}

TEST(Outline, SimplifiedLineKeepsItsEndsAndTheCornersBeyondTheTolerance) {
    struct Case {
        std::vector<Vec2> line;
        double tolerance;
        std::vector<Vec2> kept;
    };
    const std::vector<Case> cases{
        {{}, 1, {}},
        {{{0, 0}, {5, 5}}, 1, {{0, 0}, {5, 5}}},
        {{{0, 0}, {5, 1}, {10, 0}}, 1, {{0, 0}, {10, 0}}},  // exactly at the tolerance
        {{{0, 0}, {5, 1}, {10, 0}}, 0.5, {{0, 0}, {5, 1}, {10, 0}}},
        {{{0, 0}, {3, 0.2}, {6, 0}, {6, 6}, {6.3, 9}, {6, 12}}, 1, {{0, 0}, {6, 0}, {6, 12}}},
        {{{0, 0}, {4, 3}, {0, 0.5}, {0, 0}}, 1, {{0, 0}, {4, 3}, {0, 0}}},  // a closed ring: its chord has no length
    };
    for (const Case& each : cases) EXPECT_THAT(simplifyLine(each.line, each.tolerance), ElementsAreArray(each.kept));
}

}  // namespace
}  // namespace tw::test
