/*
 * Checks the home scene: its buttons, its music, the toolbar that gives way to a hand, and the
 * cars that drive along the road. Input goes in as script lines, while the results are read from
 * the live stage, physics and audio of the running engine. The game starts at the first use of the
 * engine, by a script or by saving cars, so options have to be set before either.
 */
#include <set>

#include "app/scenes/front_scene_test.h"
#include "car/physics/car.h"
#include "frame/display/groups.h"
#include "frame/math/numbers.h"

namespace tw::test {
namespace {

class Home : public FrontSceneTest {
protected:
    // The pointers belong to the stage and are good only until the scene is left.
    std::vector<car::Car*> parade() {
        std::vector<car::Car*> cars;
        allChildren(engine().stage, [&](DisplayObject& object) {
            if (auto* found = dynamic_cast<car::Car*>(&object)) cars.push_back(found);
        });
        return cars;
    }
    double musicVolume() { return engine().audio.volume(SoundList::commonMusicChannel); }
};

TEST_F(Home, TheGalleryButtonComesWithTheFirstCarAndTakesTheCorner) {
    ASSERT_TRUE(play(settle));
    EXPECT_FALSE(shows("hualang"));
    const Vec2 corner = seen("ui7-icon-7-1").at(0).box.center();

    saveCars({"a"});
    // The scene is opened again because the button's place is compared between a visit without
    // cars and one with a car.
    ASSERT_TRUE(play("open home\nwait 200"));
    EXPECT_EQ(seen("hualang").at(0).box.center(), corner);
    EXPECT_LT(seen("ui7-icon-7-1").at(0).box.center().x, corner.x);
    EXPECT_TRUE(play("tap @hualang\nuntil scene app.ui.scene_gallery"));
}

TEST_F(Home, TheMusicFadesOutAndBackWithoutRestarting) {
    ASSERT_TRUE(play("wait 3000"));
    const auto playback = app().sounds.findTargetChannel("bg");
    // The picture names the present state, so tapping "music-on" turns the music off. The scene is
    // then opened anew, and the same channel must still be in use, silent rather than stopped.
    ASSERT_TRUE(play("tap @music-on\nwait 1100\nopen home\nwait 2500"));
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(app().sounds.findTargetChannel("bg"), playback);

    ASSERT_TRUE(play("tap @music-off\nwait 1100"));
    EXPECT_EQ(musicVolume(), 1);
    EXPECT_TRUE(shows("music-on"));
}

TEST_F(Home, TheToolbarGivesWayToTheHand) {
    ASSERT_TRUE(play("wait 1600\ntap 1024,2200\nwait 700"));
    EXPECT_FALSE(shows("music-on"));
    // Its centre 0.6 of its height above the safe area, and the hand's 0.15 of its own below.
    const Screen& screen = app().screen;
    // Y grows downwards. With a height of 100 the toolbar's centre is at T - 60 and its lower edge
    // at T - 10, clear of the safe area, while a hand as tall has its centre at T + 15.
    const Bounds toolbar = shapes<ImageRect>("music-on").at(0)->parent()->contentBounds();
    EXPECT_NEAR(toolbar.center().y, screen.T - 0.6 * toolbar.height(), 1e-6);
    const Bounds hand = shapes<ImageRect>("ui1-shou").at(0)->parent()->contentBounds();
    EXPECT_NEAR(hand.center().y, screen.T + 0.15 * hand.height(), 1e-6);
    ASSERT_TRUE(play("tap @ui1-shou\nwait 700\ntap @music-on"));
    EXPECT_FALSE(app().config.music_state);
}

TEST_F(Home, TheHandIsOfTheOlderToolkit) {
    saveCars({"a"});
    ASSERT_TRUE(play("wait 1600\ntap 1024,2200\nwait 700"));
    ImageRect& hand = *shapes<ImageRect>("ui1-shou").at(0);
    const Group& button = *hand.parent();
    EXPECT_NEAR(button.child(button.numChildren() - 1).width(), 204.8 * app().screen.IPAD_PRO, 1e-9);

    // With two fingers resting on toolkit buttons it does not answer a third.
    ASSERT_TRUE(play("down 1 @hualang\ndown 2 @ui7-icon-7-1\ndown 3 @ui1-shou\nwait 700"));
    EXPECT_FALSE(shows("music-on"));
    // Fingers 1 and 2 slide off their buttons before they lift, so that neither release counts as
    // a press and leaves the scene.
    ASSERT_TRUE(play("up 3\nmove 1 1024,1500\nmove 2 1024,1500\nup 1\nup 2\nwait 100"));

    ASSERT_TRUE(play("down 1 @ui1-shou"));
    // The press shrinks the picture itself and leaves the group around it at full size.
    EXPECT_EQ(hand.xScale(), 0.99);
    EXPECT_EQ(button.xScale(), 1);
    ASSERT_TRUE(play("up 1\nwait 700"));
    EXPECT_TRUE(shows("music-on"));
    EXPECT_EQ(sceneName(), sceneNames::home);
}

TEST_F(Home, TenReleasesInOneVisitSwitchTheTestModeOn) {
    const auto release = [this](int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(play("tap 2010,2690"));
    };
    ASSERT_TRUE(play(settle));
    // Nine releases, a new visit and nine more make eighteen, yet the mode stays off because the
    // count starts over with the visit. One more is the tenth of this visit.
    release(9);
    ASSERT_TRUE(play("open home\nwait 200"));
    release(9);
    EXPECT_FALSE(app().config.testMode);
    release(1);
    EXPECT_TRUE(app().config.testMode);
}

TEST_F(Home, FourCarsLapTheRoadUprightAndLeaveNoBodyBehind) {
    ASSERT_TRUE(play(settle));
    const auto cars = parade();
    ASSERT_EQ(cars.size(), 4u);
    std::map<car::Car*, double> lastX;
    std::set<car::Car*> lapped;
    // At most 300 looks of 100 ms each, so a car that is stuck fails the test after 30 seconds of
    // game time.
    for (int i = 0; i < 300 && lapped.size() < cars.size(); ++i) {
        ASSERT_TRUE(play("wait 100"));
        for (car::Car* each : cars) {
            const Group& body = each->getBody();
            // A car that finishes a lap is set back to the left, so its x drops by more than RW
            // between two looks. Were RW 2000, going from 2300 to -100 would count, as 2300 is
            // more than 1900, while rolling back a little would not.
            if (std::exchange(lastX[each], body.x()) > body.x() + app().screen.RW) lapped.insert(each);
            // The tilt is checked only within the screen's width.
            if (!clamp3(body.x(), 0, app().screen.W)) continue;
            ASSERT_LT(std::abs(angleTranslate(body.rotation())), 45);
        }
    }
    EXPECT_EQ(lapped.size(), cars.size());

    ASSERT_TRUE(play("suspend"));
    EXPECT_FALSE(engine().physics.isRunning());
    ASSERT_TRUE(play("resume"));
    EXPECT_TRUE(engine().physics.isRunning());

    ASSERT_TRUE(play("tap @start\nuntil scene app.ui.scene_select"));
    EXPECT_EQ(engine().physics.bodyCount(), 0u);
    EXPECT_FALSE(engine().physics.isRunning());
}

TEST_F(Home, TheParadeGoesWithoutACourseThatCannotBeMade) {
    // The game's resources, but every course lacks its document or its body.
    namespace fs = std::filesystem;
    const fs::path assets = scratch.path() / "resources/assets";
    fs::create_directories(assets);
    fs::copy(buildFolder() / "assets/course", assets / "course", fs::copy_options::recursive);
    // Only the courses are copied, as files are removed from them below; everything else is linked
    // to the build folder, which stays untouched.
    for (const auto& entry : fs::directory_iterator(buildFolder() / "assets")) {
        const fs::path name = entry.path().filename();
        if (name != "course") fs::create_symlink(entry.path(), assets / name);
    }
    for (const car::Course& course : car::courseInfo()) {
        // Odd ids lose the body's picture and even ones the document, so both ways of failing are
        // met in one run.
        fs::remove(assets / "course" / course.key / (course.id % 2 ? "body.png" : "data.json"));
    }
    options.resources = assets.parent_path();
    ASSERT_TRUE(play(settle));
    EXPECT_THAT(parade(), testing::IsEmpty());
    EXPECT_EQ(engine().physics.bodyCount(), 2u);  // the road and the platform
    EXPECT_TRUE(play("tap @start\nuntil scene app.ui.scene_select"));
}

}  // namespace
}  // namespace tw::test
