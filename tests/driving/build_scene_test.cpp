/*
 * Plays the build scene by touch: opens levels written on the spot, drives them, and checks which
 * popup shows, where the car is, what is stored and which scene follows. RunTest adds readers for
 * these to the fixture's gestures. A test prepares its car, files and settings before open(),
 * which starts the scene and waits out the intro. A level without movable items is driven straight
 * away; one with such an item waits in building until go is pushed.
 */
#include "driving/build_scene_test.h"

#include <nlohmann/json.hpp>

#include "car/parts/config.h"
#include "driving/popups/gift_popup.h"

namespace tw::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The third field makes it movable, which gives a level its building stage, so tests that use it
// push go before they drive.
const ItemText cone{"props-1", {}, "false"};

class RunTest : public BuildSceneTest {
protected:
    int storedProgress() const { return app.data.loadInteger(storedFiles::levelOpen, 0); }
    const std::string& sceneName() const { return engine.scenes.currentName(); }
    template <typename Params>
    const Params& info() const {
        // A cast to a reference throws when the current scene is of another kind, so reading the
        // parameters also checks that the right scene has opened.
        return dynamic_cast<SceneWith<Params>&>(*engine.scenes.current()).info;
    }
    /// How far the car has come, in the level's units.
    double progress() { return (at(carBody).x - at("props-8").x) / 1.44; }
};

TEST_F(RunTest, TwoStarsFailAndLeaveTheProgressAlone) {
    open(flatRoad(2));
    EXPECT_FALSE(shows(go) || shows(backToBuilding) || shows("ui4-light"));
    driveToTheEnd();
    EXPECT_TRUE(shows(failPanel));
    EXPECT_EQ(storedProgress(), 1);

    push("ui4-replay");
    EXPECT_FALSE(shows(failPanel));
    // progress() is the difference of two screen positions, so a scrolled view cancels out. A
    // fresh car stands left of the start mark, between -360 and -160.
    EXPECT_NEAR(progress(), -260, 100);
}

TEST_F(RunTest, ThreeStarsOpenTheNextLevelAndTheLastWritesNothing) {
    // The win on "a" leads on to "b", so its file has to exist by then.
    writeLevel("b", flatRoad(3));
    open(flatRoad(3));
    push(zoomOut);
    driveToTheEnd();
    EXPECT_EQ(storedProgress(), 2);

    push("success-6");
    EXPECT_EQ(app.config.game.current_level, 2);
    EXPECT_FALSE(shows(zoomOut)) << "the zoom choice is kept";
    driveToTheEnd();
    EXPECT_FALSE(shows("success-6"));
    EXPECT_EQ(storedProgress(), 2);

    push("success-3");
    EXPECT_EQ(info<LevelSelectParams>().pageNo, 2);
    EXPECT_EQ(engine.physics.bodyCount(), 0);
}

// A full disk makes the file and then cuts the write short.
TEST_F(RunTest, OnAFullDiskAWinKeepsTheOldProgressAndSaysSo) {
    writeLevel("b", flatRoad(3));
    open(flatRoad(3));
    engine.files.setChangeGuard([](Files::Change change, const FilePath&) {
        return change == Files::Change::Write ? Status(failure("the disk is full")) : Status();
    });
    driveToTheEnd();
    engine.files.setChangeGuard({});
    // A save that emptied the old file before its write failed would lose the 1 that is read here.
    EXPECT_EQ(storedProgress(), 1);
    ASSERT_EQ(engine.desktop.alerts().size(), 1);
    EXPECT_EQ(engine.desktop.alerts()[0].message, "Not enough storage.");
}

TEST_F(RunTest, AnEarlierLevelChangesNoProgress) {
    // A win on this first level opens number 2, which must not replace the higher number.
    app.config.game.openedLevelNum = 5;
    open(flatRoad(3));
    driveToTheEnd();
    EXPECT_EQ(app.config.game.openedLevelNum, 5);

    push("success-5");
    EXPECT_EQ(info<DrawParams>().dataPath, "data/car/data.json");
    EXPECT_EQ(info<DrawParams>().courseName, "free");
}

TEST_F(RunTest, TheCarOfTheFinishPopupDrivesOnTheSpot) {
    open(flatRoad(3));
    driveToTheEnd();
    const Vec2 car = at(carBody);
    const Vec2 road = at("success-8");
    wait(20s);
    EXPECT_THAT(at(carBody), IsNear(car.x, car.y, 5));
    EXPECT_NE(at("success-8"), road);
}

TEST_F(RunTest, PauseFreezesTheCarAndAFingerLiftedOverThePopupStopsDriving) {
    open(flatRoad(3));
    push("ui1-shou");
    // Finger 2 rests on the stop button first, so that lifting it pauses the game while the
    // driving finger is still down.
    press(at("ui4-stop"), 2);
    press(rightSide);
    wait(200ms);
    lift(at("ui4-stop"), 2);
    const double frozen = progress();
    wait(1s);
    lift(rightSide);
    EXPECT_NEAR(progress(), frozen, 1e-3);

    push("ui4-continue");
    wait(5s);
    EXPECT_GT(progress(), frozen);
    // The car may roll on, but not this far: the limit tells rolling from driving with the power
    // still on.
    EXPECT_LT(progress(), 1500);
}

TEST_F(RunTest, ACancelledTouchSwitchesThePowerOff) {
    open(flatRoad(3));
    press(rightSide);
    wait(200ms);
    engine.input.cancelAll();
    wait(5s);
    EXPECT_LT(progress(), 1500);
    EXPECT_TRUE(app.sounds.findTargetChannel("build_run").empty());
}

TEST_F(RunTest, EveryRunStartsAfreshAtTheStartMark) {
    open(flatRoad(2, {cone}));
    for (int run = 0; run < 2; ++run) {
        push(go);
        EXPECT_NEAR(progress(), -260, 100);
        // Each run collects two stars. If they were kept, the second run would end with four and
        // win, as three are enough.
        driveToTheEnd();
        ASSERT_TRUE(shows(failPanel)) << "stars must not add up over runs";
        push("ui4-replay");
        EXPECT_EQ(images("props-6").size(), 2);
        EXPECT_FALSE(shows(carBody));
        EXPECT_THAT(at("props-8"), IsNear(app.screen.CX, app.screen.CY, 1));
    }
}

TEST_F(RunTest, WhatARunDestroyedStaysGoneThroughBuildingAndTheNextRun) {
    ItemText crate{"prop-wooden-1", {800, 20}};
    crate.properties = propertyText("onLoad", "move_up_down,speed=15,up=100,down=100;destroy,delay=500");
    open(flatRoad(3, {cone, crate}));
    ASSERT_TRUE(shows("prop-wooden-1"));
    for (int run = 0; run < 2; ++run) {
        // The crate outlasted the 6 s of the intro, so its actions begin with the run; the delay
        // of 500 then ends within the 1500 ms that push() waits.
        push(go);
        EXPECT_FALSE(shows("prop-wooden-1"));
        push(backToBuilding);
        EXPECT_FALSE(shows("prop-wooden-1"));
    }
    push(go);
    driveToTheEnd();
    EXPECT_TRUE(shows(finishPanel));
}

TEST_F(RunTest, ACarThatFallsOffFailsOnce) {
    ItemText spikes{"kuai-flat-1600", {-1000, 9000}};
    spikes.properties = propertyText("onRoleCollied", "dead");
    // There is no road, so the car falls while open() is still waiting and no finger is needed.
    open({{"props-8"}, {"props-9", {3000, 0}}, spikes});
    EXPECT_EQ(images(failPanel).size(), 1);

    open({{"props-8"}, {"props-9", {3000, 0}}});
    EXPECT_EQ(images(failPanel).size(), 1);
}

TEST_F(RunTest, ARunThatEndsDuringAPauseReplacesThePausePopup) {
    ItemText fuse{"props-1", {2000, 0}};
    fuse.properties = propertyText("onLoad", "dead,delay=9000");
    open(flatRoad(3, {fuse}));
    // open() takes 6 s and the two pushes 3 s, so the popup is up before the fuse, which counts
    // from the later start of the run, has burnt down. It burns on during the pause and ends in
    // the 3 s below.
    pauseGame();
    ASSERT_TRUE(shows("ui4-continue"));
    wait(3s);
    EXPECT_TRUE(shows(failPanel));
    EXPECT_FALSE(shows("ui4-continue"));
}

TEST_F(RunTest, TheSirensFollowTheAlarmSwitchThePauseAndTheMode) {
    const auto isSounding = [&] {
        return app.sounds.findTargetChannel("build_light1").size() +
               app.sounds.findTargetChannel("build_light2").size();
    };
    useCourseCar("12");
    open(flatRoad(3, {cone}));
    // The search is for a part of the path, so this rules out "ui4-light-1" too.
    EXPECT_FALSE(shows("ui4-light"));

    push(go);
    push("ui4-light-1");
    EXPECT_TRUE(isSounding());
    pauseGame();
    EXPECT_FALSE(isSounding());
    push("ui4-continue");
    EXPECT_TRUE(isSounding());
    push(backToBuilding);
    EXPECT_FALSE(isSounding());
    push(go);
    EXPECT_TRUE(shows("ui4-light-1"));
}

TEST_F(RunTest, AMalformedLevelIsReportedAndLeft) {
    ItemText nonsense{"props-1"};
    nonsense.properties = propertyText("onLoad", "dance");
    const std::pair<ItemText, std::string> cases[] = {{{"kuai-999"}, R"(item 7 "kuai-999")"}, {nonsense, "props-1"}};
    for (const auto& [item, message] : cases) {
        open(flatRoad(0, {item}));
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("a.xml"), HasSubstr(message))));
        EXPECT_EQ(sceneName(), sceneNames::levelSelect);
        // Whatever was built before the bad item was met must leave the physics world as well.
        EXPECT_EQ(engine.physics.bodyCount(), 0);
    }
}

TEST_F(RunTest, ACarThatCannotBeMadeGoesBackToLevelSelect) {
    for (const std::string file : {"body.png", "data.json"}) {
        writeDocument("data/car/" + file, "broken");
        open(flatRoad(3));
        EXPECT_EQ(sceneName(), sceneNames::levelSelect) << file;
    }
}

TEST_F(RunTest, TheGiftBoxUnlocksOnePartAndThenHasNothingToGive) {
    const std::string part = car::LockTable::blockLockInfo().begin()->first;
    app.data.save("lock.data", {{part, true}});
    open(flatRoad(3));
    auto& scene = dynamic_cast<MyScene&>(*engine.scenes.current());

    // The first popup finds the part locked and shows it once; the second finds the lock already
    // open. The pictures are counted anew each round, so only what the popup adds matters.
    for (const size_t gifts : {1, 0}) {
        const size_t before = images(car::Config::getBlockPath(part)).size();
        bool closed = false;
        scene.view().add<driving::GiftPopup>(scene, {.cancelCall = [&] { closed = true; }}).popup();
        wait(1s);
        EXPECT_EQ(images(car::Config::getBlockPath(part)).size() - before, gifts);
        EXPECT_EQ(app.data.load("lock.data").at(part), false);
        push("ui3-sure");
        EXPECT_TRUE(closed);
    }
}

}  // namespace
}  // namespace tw::test
