#pragma once

#include <nlohmann/json.hpp>

#include "app/play_test.h"
#include "frame/app.h"

namespace tw::test {

constexpr int levelCount = 30;
constexpr int levelsWithoutProps = 3;

// Courses whose cars are very different.
constexpr char tractor[] = "9";      ///< short, on unequal wheels
constexpr char crocodile[] = "38";   ///< long and low
constexpr char pirateShip[] = "52";  ///< tall

/// The levels that ship, played by their scripts in tests/play/levels.
class Levels : public PlayTest {
protected:
    using path = std::filesystem::path;

    void SetUp() override { ASSERT_TRUE(play("until scene app.ui.scene_home")); }

    static path courses() { return buildFolder() / "assets/course"; }

    App& app() { return *driver().game().app(); }
    int storedProgress() { return app().data.loadInteger(storedFiles::levelOpen, 0); }

    /// Leaves things as level select does for a child who has got just this far.
    void choose(int level, const std::string& course) { chooseCar(level, courses() / course); }

    /// The same, with the saved car in that folder.
    void chooseCar(int level, const path& folder) {
        namespace fs = std::filesystem;
        const path car = documents() / "data/car";
        fs::remove_all(car);  // a free build's record must not stay behind under a course car
        fs::create_directories(car);
        fs::copy(folder, car, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        app().config.game.current_level = app().config.game.openedLevelNum = level;
        app().data.save(storedFiles::levelOpen, level);
    }

    void expectWin(int level, const std::string& course) {
        SCOPED_TRACE("with the car of course " + course);
        choose(level, course);
        ASSERT_TRUE(playFile(fmt::format("levels/{}.play", level)));
        EXPECT_EQ(storedProgress(), std::min(level + 1, levelCount));
    }

    /// Places nothing, and holds right for longer than any level takes.
    void expectNoWinWithoutBuilding(int level) {
        choose(level, tractor);
        ASSERT_TRUE(play(fmt::format("open build level={}.xml dataPath=data/car", level)));
        ASSERT_TRUE(play("until image ui-icon-8\ntap @ui-icon-8\nwait 500\ndown 1 1900,2000\nwait 15000\nup 1\nlist"));
        EXPECT_THAT(printed.str(), testing::Not(testing::HasSubstr("success-10")));
        EXPECT_EQ(storedProgress(), level);
    }
};

}  // namespace tw::test
