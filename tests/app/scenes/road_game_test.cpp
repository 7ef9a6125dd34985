/*
 * Plays the road game through scripted touches in a running app and then checks the car, the
 * popups, the sounds and what the next scene is given. `open` starts a run, and further scripts
 * carry it on, so a finger put down in one script can still be held in the next. The helpers for
 * the scene, the game and the car look up the current scene at each call, so they work only while
 * the road scene is up.
 */
#include "app/scenes/front_scene_test.h"
#include "car/parts/config.h"
#include "driving/popups/level_popup.h"
#include "road/car_game.h"
#include "road/scene_game.h"

namespace tw::test {
namespace {

class RoadGameTest : public FrontSceneTest {
protected:
    // The finger stays down until an `up 1`, which may come in a later script; the closing newline
    // lets a caller append the next command.
    static constexpr char holdRight[] = "down 1 1900,2300\n";
    static constexpr char pause[] = "tap 150,60\nwait 1000\ntap @ui4-stop\nwait 400\n";

    void SetUp() override {
        ASSERT_TRUE(play(settle));
        saveCars({"racer"});
    }

    testing::AssertionResult open(int levelID) {
        return play(
            fmt::format("open game pageNo=2 courseName=car rolePathName=racer levelID={}\n{}", levelID, settle));
    }

    /// Makes the saved car a copy of the first course car that has a siren.
    void fitLights() {
        // Overwrites the racer's file only. A run already open keeps its car, so the siren shows
        // from the next replay on.
        const Files& files = engine().files;
        for (const car::Course& course : car::courseInfo()) {
            const auto folder = car::CarFolder::course(course.key);
            const auto isLight = [](const car::PartRecord& part) {
                return car::checkEquip(part.name) == car::EquipAnimation::LightRed;
            };
            if (std::ranges::none_of(car::readCarDocument(files, folder.document()).value().children, isLight))
                continue;
            return store("data/racer/data.json", files.read(folder.document()).value());
        }
        // FAIL leaves only this helper; the calling test goes on with the car it had.
        FAIL() << "no course car has a red light";
    }

    // The cast to a reference throws std::bad_cast if another kind of scene is current.
    road::SceneGame& scene() { return dynamic_cast<road::SceneGame&>(*engine().scenes.current()); }
    road::CarGame& game() { return *scene().game(); }
    double carX() { return game().car().getBody().x(); }
    size_t popupCount() { return scene().view().childrenOf<driving::LevelPopup>().size(); }
    bool isSounding(std::string_view id) { return !app().sounds.findTargetChannel(id).empty(); }
};

TEST_F(RoadGameTest, IsPlayedToTheFinishAndLeavesTheLevelProgressAlone) {
    EXPECT_TRUE(playFile("road/drive.play"));
    EXPECT_EQ(app().config.game.openedLevelNum, 1);
}

TEST_F(RoadGameTest, EveryPieceIsDrivenByHoldingRight) {
    for (int levelID = 1; levelID <= 30; ++levelID) {
        ASSERT_TRUE(open(levelID)) << levelID;
        ASSERT_TRUE(play(std::string(holdRight) + "until image success-3\nup 1")) << levelID;
    }
}

TEST_F(RoadGameTest, TheGiftBoxOpensOnceAndOnlyWhileAPartIsLocked) {
    const std::string part = car::LockTable::blockLockInfo().begin()->first;
    store("lock.data", nlohmann::json{{part, true}}.dump());
    restart();
    ASSERT_TRUE(open(22));
    // The suspend comes while the box's dialog is up: one popup must remain, not two.
    ASSERT_TRUE(play(std::string(holdRight) + "until image ui3-sure-1\nwait 500\nup 1\nsuspend\nresume"));
    EXPECT_TRUE(game().isPaused());
    EXPECT_EQ(popupCount(), 1);
    EXPECT_FALSE(app().service<car::Config>().lockData.isLocked(part));

    ASSERT_TRUE(play(std::string("tap @ui3-sure-1\nwait 500\n") + holdRight + "until image success-4\nup 1\nwait 400"));
    // Nothing on this second drive taps a dialog away, so a box that opened again would hold the
    // car short of success-4.
    EXPECT_TRUE(play(std::string("tap @success-4\nwait 2500\n") + holdRight + "until image success-4"));
}

TEST_F(RoadGameTest, ASuspendPausesOnceUntilTheChildGoesOn) {
    ASSERT_TRUE(open(1));
    ASSERT_TRUE(play(std::string(holdRight) + "wait 1000\nsuspend\nresume\nsuspend\nresume"));
    const double pausedAt = carX();
    ASSERT_TRUE(play("wait 1000"));
    EXPECT_EQ(carX(), pausedAt);
    EXPECT_EQ(popupCount(), 1);

    ASSERT_TRUE(play("tap @ui4-continue\nwait 1000"));
    EXPECT_GT(carX(), pausedAt) << "it coasts";
    // The script never lifted the finger, yet the pause has ended its hold: the car moves on by
    // momentum alone, with no drive.
    EXPECT_EQ(game().car().getSpeed(), 0);
    EXPECT_TRUE(shows("laba-1"));
}

TEST_F(RoadGameTest, TheAlarmFollowsEachRunsCar) {
    ASSERT_TRUE(open(1));
    EXPECT_FALSE(shows("ui4-light"));

    fitLights();
    // The replay is what brings in the siren; the run opened above was made from the car without
    // one.
    ASSERT_TRUE(play(std::string(pause) + "tap @ui4-replay\nwait 2500\ntap @ui4-light-1\nwait 100"));
    EXPECT_TRUE(isSounding("car_light2"));
    ASSERT_TRUE(play(std::string(holdRight) + "wait 400"));
    EXPECT_FALSE(shows("ui4-light") || shows("laba"));
    ASSERT_TRUE(play("up 1\nwait 400\ntap @ui4-light-2\nwait 100"));
    EXPECT_FALSE(isSounding("car_light2"));
}

TEST_F(RoadGameTest, LeavingTakesTheWeatherAndTheMusicAlong) {
    ASSERT_TRUE(open(5));
    ASSERT_TRUE(play(std::string(holdRight) + "until image snowflake\nup 1\nwait 1000"));
    EXPECT_TRUE(isSounding("car_bg_snow"));
    ASSERT_TRUE(play(std::string(pause) + "tap @ui2-editor\nuntil scene app.ui.scene_draw"));
    // The editor gets the racer's own file and the pageNo=2 that `open` passed in, so both survive
    // the run.
    EXPECT_EQ(sceneParams<DrawParams>().dataPath, "data/racer/data.json");
    EXPECT_EQ(sceneParams<DrawParams>().pageNo, 2);
    EXPECT_FALSE(shows("snowflake") || isSounding("car_bg_snow"));

    ASSERT_TRUE(open(5));
    ASSERT_TRUE(play(std::string(pause) + "tap @ui4-back\nwait 2000"));
    EXPECT_EQ(sceneName(), sceneNames::home);
}

TEST_F(RoadGameTest, ARunThatCannotBeMadeIsReportedAndLeft) {
    EXPECT_THAT(play("open game courseName=5").message(), testing::HasSubstr("no game for 5"));
    // One case names a role that does not exist, the other a level just below the first, 1. Each
    // must fail the script and still end up at home.
    for (const char* arguments : {"roleName=nobody", "rolePathName=racer levelID=0"}) {
        restart();
        EXPECT_FALSE(play(fmt::format("open game courseName=car {}", arguments))) << arguments;
        EXPECT_TRUE(play("until scene app.ui.scene_home")) << arguments;
    }
}

}  // namespace
}  // namespace tw::test
