/*
 * Drives three prototype scenes by touch, opening each by its scene info and then reading the
 * config, the bone or the name of the current scene.
 */
#include "front/home/scene_home.h"
#include "lab/lab_scenes.h"
#include "lab/scenes/aiming_scene.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

class LabScenes : public AppTest {
protected:
    LabScenes() { lab::addLabScenes(app.scenes); }
};

TEST_F(LabScenes, TheCourseListSwitchesTheMusicAndTestMode) {
    app.scenes.gotoScene(TestSceneInfo::select());
    // Music is on at first, so the first tap turns it off.
    for (const bool on : {false, true, false}) {
        tap({app.screen.R - 120, app.screen.T + 120});
        wait(500ms);
        EXPECT_EQ(app.config.music_state, on);
    }
    for (int release = 0; release < front::releasesForTestMode; ++release) {
        // Checked before each tap, so that just the last one may switch the mode.
        EXPECT_FALSE(app.config.testMode);
        tap({app.screen.L + 60, app.screen.B - 60});
    }
    EXPECT_TRUE(app.config.testMode);
}

TEST_F(LabScenes, TheArmFollowsTheFingerAndSinksAfterItsShot) {
    app.scenes.gotoScene(TestSceneInfo::test_spine());
    const Bone& arm = dynamic_cast<lab::AimingScene&>(*engine.scenes.current()).arm();
    const double rest = arm.setup.rotation;
    tap(app.screen.center() + Vec2{0, 900});
    EXPECT_DOUBLE_EQ(arm.setup.rotation, rest - 90);
    wait(1s);
    EXPECT_DOUBLE_EQ(arm.setup.rotation, rest);
}

TEST_F(LabScenes, DeletingTheLastCellLeavesThePagerDemo) {
    app.scenes.gotoScene(TestSceneInfo::removeablePagerSlider());
    tap({app.screen.R - 100, app.screen.T + 100});
    for (int left = 50; left > 0; --left) {
        ASSERT_EQ(engine.scenes.currentName(), TestSceneInfo::removeablePagerSlider().name);
        tap({410, 842});
        // This tap must delete nothing: if it did, the 50 cells would run out in 25 rounds and the
        // ASSERT above would fail.
        tap({820, 842});  // while the first is still being deleted
        wait(500ms);
    }
    EXPECT_EQ(engine.scenes.currentName(), TestSceneInfo::home().name);
}

}  // namespace

}  // namespace tw::test
