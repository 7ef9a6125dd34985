/*
 * Checks shadows painted from display objects and from the slots of a Spine figure, and the
 * snapshots and captures that a keeper stores as files on Android. Most checks capture an object
 * and look at the pixel in its middle. The rest count objects, files or callbacks, to show that
 * nothing is left over.
 */
#include "attic/pictures/capture_shadows.h"
#include "attic/pictures/picture_keeper.h"
#include "attic/pictures/shadow.h"
#include "frame/settings/assets.h"
#include "roles/spine_loader.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using namespace attic;

Pixel middleOf(const DisplayObject& object) {
    const Bitmap picture = object.stage().graphics().capture(object).value();
    return picture.at(picture.width() / 2, picture.height() / 2);
}

MATCHER(IsShadow, "") {
    // Half transparent and without red: 0 alpha would mean nothing was drawn, and 255 a solid
    // picture.
    return arg.r == 0 && arg.a > 60 && arg.a < 200;
}

class Shadows : public AppTest {
protected:
    roles::SpineObject& fish = *roles::SpineLoader::createCustomSpine(app, stage, "duck/duck_fish2").role;
    const shadows::Figure figure{fish, fish.setting, "assets/spine/shape/duck/duck_fish2/images/"};
};

TEST_F(Shadows, AreRepaintedAsFinelyAsTheyShow) {
    const size_t before = stage.objectCount();
    Shadow& shadow = Shadow::createByObject(app, stage, stage.add<Rect>(Bounds{500, 500, 600, 560}));
    // The rectangle is 100 by 60, so the shadow adds 16 on each side. At scale 2 the margin stays
    // 16: 200 + 32 by 120 + 32 gives the 232 by 152 below.
    EXPECT_EQ(shadow.topLeft().size(), (Size{132, 92}));

    shadow.setScale(2);
    shadow.startAutoUpdate();
    shadow.procedures.push([&] { shadow.rePaint(); });
    step();
    EXPECT_EQ(shadow.topLeft().contentBounds(), Bounds::around({-2, -2}, {232, 152}));
    EXPECT_THAT(middleOf(shadow), IsShadow());
    shadow.changeEffect(Shadow::Look::Outline);
    EXPECT_EQ(shadow.topLeft().effect()->get("outlineWidth"), 4);

    shadow.removeSelf();
    step();
    EXPECT_EQ(stage.objectCount(), before);
}

TEST_F(Shadows, AreCapturedBehindEachSlotThatIsStillThere) {
    const size_t before = stage.numChildren();
    shadows::create(app, stage, figure);
    // Removed after create() and before the wait, so the captures still to come have to cope with
    // a slot that is gone.
    fish.objectByUniqueName("tail")->removeSelf();
    wait(500ms);
    const Group& body = *fish.objectByUniqueName("body");
    ASSERT_EQ(body.numChildren(), 2);
    EXPECT_THAT(middleOf(body.child(0)), IsShadow());
    EXPECT_EQ(stage.numChildren(), before);
}

TEST_F(Shadows, AreSavedOneFileASlot) {
    int saved = 0;
    shadows::saveToFile(app, stage, figure, "fish", {}, [&] { ++saved; });
    wait(300ms);
    EXPECT_EQ(saved, 2);
    EXPECT_TRUE(app.fileUtil.fileExists("shadows/fish/tail.png"));
    EXPECT_THROW(shadows::saveToFile(app, stage, figure, "../data"), Error);
}

class OnAndroid : public AppTest {
protected:
    OnAndroid() : AppTest({}, [](Engine::Options& options) { options.platform = Platform::Android; }) {}

    size_t fileCount() const { return engine.files.list({"tmp_for_android", Directory::Temporary})->size(); }

    PictureKeeper& keeper = app.service<PictureKeeper>();
};

TEST_F(OnAndroid, ASnapshotComesBackFromItsFile) {
    keeper.newSnapshot(stage, {50, 50}).removeSelf();
    KeptSnapshot& snapshot = keeper.newSnapshot(stage, {200, 200});
    snapshot.group().add<Rect>(Size{100, 100}).setFillColor({1, 0, 0});
    snapshot.invalidate();
    snapshot.setAlpha(0.5);
    snapshot.shouldSave = true;
    snapshot.save2file();
    wait(50ms);
    EXPECT_EQ(snapshot.alpha(), 0.5);

    snapshot.setAlpha(1);
    // With the group emptied and the snapshot invalidated, the red pixel after Resume has to come
    // from the saved file.
    snapshot.group().removeChildren();
    snapshot.invalidate();
    engine.announce(AppEvent::Suspend);
    engine.announce(AppEvent::Resume);
    EXPECT_EQ(middleOf(snapshot), (Pixel{255, 0, 0, 255}));
    // The one in the pool is the small snapshot removed at the start; the larger one is still in
    // use.
    EXPECT_EQ(keeper.pooledSnapshots(), 1);
}

TEST_F(OnAndroid, ACaptureOutlastsItsFile) {
    const ImageRect& picture = keeper.capture(stage, stage.add<Rect>(Size{300, 100}));
    EXPECT_EQ(fileCount(), 1);
    keeper.clearCache();
    EXPECT_EQ(fileCount(), 0);
    EXPECT_EQ(picture.size(), (Size{300, 100}));
    EXPECT_EQ(middleOf(picture).a, 255);
}

}  // namespace
}  // namespace tw::test
