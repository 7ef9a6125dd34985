/*
 * Takes each way out of a level, by the pause popup or the one after a win, and checks what it
 * does to the saved car and the opened levels. The constructor leaves every test inside level one
 * with one saved car. The script pieces are joined end to end, so each must leave the screen ready
 * for the first tap of the next.
 */
#include "app/scenes/front_scene_test.h"
#include "car/document/car_document.h"

namespace tw::test {
namespace {

/// The ways out of a level, through the real scenes that they lead to.
class LevelExits : public FrontSceneTest {
protected:
    static constexpr char pause[] = "tap @ui1-shou\nwait 800\ntap @ui4-stop\nwait 400\n";
    // Finger 1 stays down until the success picture appears, and has to lift before the popup's
    // buttons are tapped.
    static constexpr char win[] = "down 1 1900,2000\nuntil image success-10\nup 1\nwait 400\n";
    static constexpr char enterLevelOne[] =
        "until scene app.ui.scene_level_select\nwait 600\ntap 230,830\n"
        "until scene app.ui.scene_build\nwait 2500\n";

    LevelExits() {
        // The constructor can use only EXPECT, since ASSERT returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(play(settle));
        saveCars({"first"});
        EXPECT_TRUE(play(std::string("open level_select dataPath=data/first\n") + enterLevelOne));
    }

    std::vector<car::SavedEntry> listed() { return car::SavedCars(engine().files).entries(); }
    size_t partsOf(const car::SavedEntry& entry) {
        return car::readCarDocument(engine().files, car::CarFolder::saved(entry.name).document())->children.size();
    }
};

TEST_F(LevelExits, ACarEditedFromAPopupComesBackWholeAndDrivesAgain) {
    const size_t parts = partsOf(listed().at(0));
    // The second turn starts in the level that the first one entered at its end, so the car saved
    // by one edit is the one edited next.
    for (const std::string& toEditor : {pause + std::string("tap @ui2-editor"), win + std::string("tap @success-5")}) {
        const std::string before = listed().at(0).name;
        ASSERT_TRUE(play(toEditor + R"(
            until scene app.ui.scene_draw
            wait 2500
            tap @next.png
            wait 1200
            tap @ui3-sure-1
            wait 400
            tap @ui3-sure-2
            )" + enterLevelOne));
        // Saving replaces the entry: there is still one car, under a new name, and the level must
        // drive that one and not the old path.
        ASSERT_EQ(listed().size(), 1u);
        EXPECT_NE(listed()[0].name, before);
        EXPECT_EQ(partsOf(listed()[0]), parts);
        EXPECT_EQ(sceneParams<BuildParams>().dataPath, "data/" + listed()[0].name);
    }
    EXPECT_TRUE(play(win));
}

TEST_F(LevelExits, LeavingTheEditorUnsavedKeepsTheCar) {
    EXPECT_TRUE(play(pause + std::string(R"(
        tap @ui2-editor
        until scene app.ui.scene_draw
        wait 2500
        tap @ui1-shou
        wait 800
        tap @ui2-back-1
        until scene app.ui.scene_home)")));
    // The new start shows that the car is still on disk and not merely in memory.
    restart();
    ASSERT_TRUE(play(settle));
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_GT(partsOf(listed()[0]), 0u);
}

TEST_F(LevelExits, ReplayNextAndBackFollowOneAnother) {
    // Level one is won, replayed and won again before "success-6" leads on, which the wait for
    // "Level 2" confirms. Going back and winning level one a third time must leave the opened
    // level at 2.
    ASSERT_TRUE(play(pause + std::string("tap @ui4-replay\nwait 2000\n") + win + "tap @success-4\nwait 2000\n" + win +
                     "tap @success-6\nwait 2000\n" + pause + "until text Level 2\ntap @ui4-back\n" + enterLevelOne +
                     win));
    EXPECT_TRUE(shows("Level 1"));
    EXPECT_EQ(app().config.game.openedLevelNum, 2);
}

}  // namespace
}  // namespace tw::test
