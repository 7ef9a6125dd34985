/*
 * Checks display groups, scaling, images and the follow camera by comparing positions on the
 * screen before and after an operation. The first tests work on groups added directly to the
 * stage; the image tests compare sheets from separate registries; the camera tests share a fixture
 * with two layers and advance it by counted steps.
 */
#include "frame/display/camera.h"
#include "frame/display/groups.h"
#include "frame/display/world.h"
#include "frame/display/zoom.h"
#include "support/app_test.h"
#include "support/scratch_files.h"

namespace tw::test {
namespace {

using Display = AppTest;

TEST_F(Display, ChangingParentAndRecentringMoveNothingOnTheScreen) {
    Group& turned = newSubGroup(stage);
    turned.setPosition({300, 50});
    turned.setScale(2);
    turned.setRotation(90);
    auto& brick = stage.add<TouchArea>(Bounds{100, 100, 140, 120});

    // The brick's centre is (120, 110) on the screen. Its new scale of 0.5 and rotation of -90
    // cancel the group's 2 and 90, and recentring then moves the group to that point without
    // moving the brick.
    display::changeParent(brick, turned);
    EXPECT_EQ(brick.xScale(), 0.5);
    EXPECT_EQ(brick.rotation(), -90);
    resetGroupCenter(turned);
    EXPECT_THAT(turned.position(), IsAt(120, 110));
    EXPECT_THAT(getWorldPos(brick), IsAt(120, 110));
    EXPECT_NEAR(brick.contentWidth(), 40, 1e-6);
}

TEST_F(Display, OnlyOneSetOfWorldHelpersCountsTheStage) {
    Group& outer = newSubGroup(stage);
    Group& inner = newSubGroup(outer);
    outer.setScale(3);
    stage.setScale(2);
    // Outer and stage give 3 * 2 = 6; the other helper stops below the stage and gives 3.
    EXPECT_THAT(display::getWorldScale(inner), IsAt(6, 6));
    EXPECT_THAT(helper::getWorldScale(inner), IsAt(3, 3));
}

TEST_F(Display, TeardownRunsDeepestAndNewestFirstAndSurvivesTheLossOfListeners) {
    std::string trace;
    Group& outer = newSubGroup(stage);
    aliasRemoveSelf(outer, [&] { trace += "A"; });
    aliasRemoveSelf(outer, [&] { trace += "B"; });
    aliasRemoveSelf(newSubGroup(outer), [&] { trace += "child "; });
    // The removal hooks must still run after the listeners are gone, the child's first and then
    // the group's own in reverse order.
    removeAllEvent(outer);
    cleanGroup(outer);
    EXPECT_EQ(trace, "child BA");
}

TEST_F(Display, ScalesIntoABox) {
    const auto& object = stage.add<TouchArea>(Size{100, 50});
    // The box allows a factor of 50 / 100 = 0.5 across and 200 / 50 = 4 down. LetterBox takes the
    // smaller, ZoomEven the larger, ZoomStretch both. The clamps only shrink, so ClampToHeight
    // stays at 1.
    const std::pair<ScaleType, Vec2> cases[] = {
        {ScaleType::LetterBox, {0.5, 0.5}}, {ScaleType::ZoomEven, {4, 4}},         {ScaleType::ZoomStretch, {0.5, 4}},
        {ScaleType::Clamp, {0.5, 0.5}},     {ScaleType::ClampToWidth, {0.5, 0.5}}, {ScaleType::ClampToHeight, {1, 1}}};
    for (const auto& [type, factor] : cases) EXPECT_EQ(getObjectScaleValue(object, {50, 200}, type).factor, factor);
    // The object already fits, so there is nothing to clamp.
    EXPECT_FALSE(getObjectScaleValue(object, {500, 500}, ScaleType::Clamp).success);
    // An empty group has no size to divide by and keeps a factor of 1.
    EXPECT_THAT(getObjectScaleValue(newSubGroup(stage), {50, 50}).factor, IsAt(1, 1));
}

TEST_F(Display, ImagesComeAtTheirRegisteredSizeOrNotAtAll) {
    const std::string path = image("/logo/logo.png");
    EXPECT_EQ(app.images.newImageRect(stage, path).clone(stage).size(), app.images.getImageInfo(path));
    EXPECT_THROW(app.images.newImageRect(stage, "/" + path), Error);

    const std::string hand = image("/sprite/hand.png");
    const ImageRect& frame = app.images.createSingleImageFromSheet(stage, "3", hand);
    EXPECT_EQ(frame.sheetFrame(), 3);
    EXPECT_EQ(frame.size(), (Size{148, 140}));
    EXPECT_EQ(frame.sheet(), app.images.getSheet(hand));
}

TEST_F(Display, SheetsReadAheadAreCutAsThoseReadWhenAsked) {
    const std::string hand = image("/sprite/hand.png");
    ImageRegistry ahead(app.engine.files, app.engine.graphics, app.log);
    ahead.prefetchSheet(hand);
    // Asking twice must do no harm.
    ahead.prefetchSheet(hand);
    const auto early = ahead.getSheet(hand);
    const auto late = app.images.getSheet(hand);
    ASSERT_EQ(early->frameCount(), late->frameCount());
    for (int number = 1; number <= late->frameCount(); ++number) {
        EXPECT_EQ(early->region(number), late->region(number));
        EXPECT_EQ(early->frame(number).name, late->frame(number).name);
    }
    EXPECT_EQ(early, ahead.getSheet(hand));

    // Reading ahead reports no failure for a missing sheet; the error comes when the sheet is
    // asked for.
    ahead.prefetchSheet(image("/sprite/none.png"));
    EXPECT_THROW(ahead.getSheet(image("/sprite/none.png")), Error);
}

// A sheet is let go with the scene that showed it, but how it is cut is kept: the editor's records alone would take
// some milliseconds to parse again each time it opens.
TEST_F(Display, ASheetLetGoIsCutAgainAsItWasWithoutReadingItsRecord) {
    const std::string hand = image("/sprite/hand.png");
    const ScratchFiles own;
    const auto record = std::filesystem::path(hand).replace_extension(".json");
    std::filesystem::create_directories((own.files.roots().resource / record).parent_path());
    std::filesystem::copy_file(app.engine.files.resolve(record.string()).value(), own.files.roots().resource / record);
    ImageRegistry registry(own.files, app.engine.graphics, app.log);
    const auto first = registry.getSheet(hand);

    // With the record gone, the second sheet can be cut only from what the registry kept. `first`
    // is still held, so a new sheet cannot share its address and the comparison proves it was made
    // again.
    std::filesystem::remove(own.files.roots().resource / record);
    registry.clearLazyLoadedImageSheet();
    const auto again = registry.getSheet(hand);
    EXPECT_NE(again, first);
    ASSERT_EQ(again->frameCount(), first->frameCount());
    for (int number = 1; number <= first->frameCount(); ++number) {
        EXPECT_EQ(again->region(number), first->region(number));
        EXPECT_EQ(again->frame(number).name, first->frame(number).name);
    }
}

class FollowCamera : public AppTest {
protected:
    FollowCamera() {
        camera.addLayer("ground", {ground});
        camera.addLayer("cloud", {.group = cloud, .moveRatio = 0.5, .lockY = true});
        camera.setPosition({0, 800});
        camera.setFocus(car);
        camera.track();
        // Tracking twice must not move the camera twice a step; the step counts below depend on
        // it.
        camera.track();
    }

    Group& view = newSubGroup(stage);
    Group& ground = newSubGroup(view);
    Group& cloud = newSubGroup(stage);
    Group& car = newSubGroup(ground);
    Camera camera{app, view};
    bool done = false;
};

TEST_F(FollowCamera, LayersFollowByTheirRatioAndVerticallyOnlyAboveTheAnchor) {
    view.setScale(2);
    car.setPosition({50, 900});
    step();
    // 900 is below the anchor at 800, so the ground moves only sideways and the car appears at 900
    // * 2. At 700 it is above the anchor and is brought to 800 on the screen.
    EXPECT_THAT(car.localToContent(), IsAt(0, 1800));
    car.setY(700);
    step();
    EXPECT_THAT(car.localToContent(), IsAt(0, 800));
    // The car's 50 count double in the scaled view, and the layer follows by half of that; lockY
    // keeps its height.
    EXPECT_THAT(cloud.position(), IsAt(-50, 0));
    EXPECT_THAT(camera.world2Screen(camera.screen2World({7, 9}, "ground"), "ground"), IsAt(7, 9));
}

TEST_F(FollowCamera, EasesToANewFocusAndSnaps) {
    Group& goal = newSubGroup(ground);
    goal.setX(1000);
    camera.setFocus(goal, 0.08, [&] { done = true; });
    // Each step closes 0.08 of the gap of 1000. After 83 steps about 0.99 is left, and the next
    // step closes it completely.
    step(83);
    EXPECT_FALSE(done);
    step();
    EXPECT_TRUE(done);
    EXPECT_THAT(goal.localToContent(), IsAt(0, 800));

    // Removing the camera leaves its layers in place.
    camera.removeSelf();
    step();
    EXPECT_FALSE(cloud.isRemoved());
}

TEST_F(FollowCamera, ZoomsUntilItIsAllButThere) {
    camera.scale("ground", 2, 0.5, [&] { done = true; });
    step();
    // The ground has gone half the way from 1 to 2, to 1.5, and the cloud follows by half of that.
    EXPECT_DOUBLE_EQ(cloud.xScale(), 1.25);
    step(6);
    EXPECT_FALSE(done);
    step(5);
    EXPECT_TRUE(done);
    // The gap halves each step. At 1/128, after seven steps, the zoom still runs; at 1/256 it ends
    // and stays there without jumping to 2.
    EXPECT_DOUBLE_EQ(ground.xScale(), 2 - 1.0 / 256);
}

}  // namespace
}  // namespace tw::test
