/*
 * Checks the scenes where a child picks a car and a level, by tapping through them and reading
 * back the pictures drawn and the parameters the next scene receives. Progress is set up by
 * storing a small data file before the scene opens. The level tests that do so, and those that
 * change the screen size, restart the app first, while the course record and the test mode take
 * effect on simply opening the scene again.
 */
#include <set>

#include "app/scenes/front_scene_test.h"
#include "frame/display/colors.h"

namespace tw::test {
namespace {

using CourseSelect = FrontSceneTest;

TEST_F(CourseSelect, TheFreeBuildIsLockedUntilACourseHasBeenTried) {
    ASSERT_TRUE(play(std::string("open select\nwait 1600\ntap @ui6-suo\n") + settle));
    EXPECT_EQ(sceneName(), sceneNames::select);
    EXPECT_FALSE(shows("select/add.png"));

    // No restart follows: opening the scene again is enough for it to notice the record.
    store("course_build_record", "1");
    ASSERT_TRUE(play("open select"));
    EXPECT_TRUE(shows("select/add.png"));

    // Pictures come at their own size, and only one too large for the card less its frame of 150 is shrunk to fit.
    EXPECT_EQ(seen("ui6-jiahao").at(0).box.size(), app().images.sizeOf(image("/scene/select/ui6-jiahao.png")));
    const Size course = seen("thumb.png").at(0).box.size();
    EXPECT_NEAR(course.width, app().images.sizeOf(image("/scene/gallery/gallery_base.png")).width - 150, 1e-6);
}

// The count of course builds cannot be made: the child hears of it once, and not again at every visit.
TEST_F(CourseSelect, AFullDiskIsToldOnceAndNotAtEveryVisit) {
    // The app settles at home first, so that alerts raised while starting are in the count taken
    // before the visits.
    ASSERT_TRUE(play(std::string("until scene app.ui.scene_home\n") + settle));
    const size_t before = engine().desktop.alerts().size();
    // Refuses every change to a file except removal, as a full disk would.
    engine().files.setChangeGuard([](Files::Change change, const FilePath&) -> Status {
        return change == Files::Change::Remove ? Status() : failure("the disk is full");
    });
    for (int visit = 0; visit < 5; ++visit) ASSERT_TRUE(play(std::string("open select\n") + settle));
    // Lifted before the assertion below, which can end the test early.
    engine().files.setChangeGuard({});
    ASSERT_EQ(engine().desktop.alerts().size(), before + 1);
    EXPECT_EQ(engine().desktop.alerts().back().message, "Not enough storage.");
}

TEST_F(CourseSelect, TheLastDotLeadsToTheLastCourseAmongBlankCards) {
    // Each layout comes to 60 places, 15 pages of 4 or 10 pages of 6, and the last page must show
    // its full number of cards even where no course is left to fill them.
    for (const auto& [size, pages, cards] : {std::tuple{PixelSize{768, 1024}, 15u, 4u},
                                             {PixelSize{1280, 800}, 10u, 6u},
                                             {PixelSize{540, 1170}, 15u, 4u}}) {
        options.game.size = size;
        restart();
        ASSERT_TRUE(play("open select\nwait 1600"));
        const auto dots = seen("images/square");
        ASSERT_EQ(dots.size(), pages);
        EXPECT_NEAR(dots[2].box.center().x - dots[1].box.center().x, 140, 1e-6);
        const Bounds screen = engine().viewport.visible();
        // The outer corners of the first and last dots stand for the whole row. At a pitch of 140,
        // 15 dots span 1960 between the outermost centres, so the narrow screens are the tight
        // case.
        EXPECT_TRUE(screen.contains({dots.front().box.xMin, dots.front().box.yMin}) &&
                    screen.contains({dots.back().box.xMax, dots.back().box.yMax}))
            << size.width;
        ASSERT_TRUE(play(tapOn("images/square", pages - 1) + settle));
        EXPECT_EQ(seen("gallery_base").size(), cards);
        EXPECT_TRUE(shows(car::CarFolder::course(car::allCourses().back().key).thumb().name));
    }
}

TEST_F(CourseSelect, ACardAndTheAddButtonOpenTheEditorWithThePageToComeBackTo) {
    ASSERT_TRUE(play("open select pageNo=3\nwait 1600"));
    ASSERT_TRUE(play(tapOn("thumb.png", 0) + settle));
    // Two pages of four cards come before page 3, so its first card is the course at index 8.
    const std::string& course = car::allCourses()[8].key;
    EXPECT_THAT(sceneParams<DrawParams>(), testing::FieldsAre(3, course, "assets/course/" + course + "/data.json", 1));

    // A page beyond the end is brought back to the last one: 99 becomes 15, and that is the number
    // handed on to the editor.
    ASSERT_TRUE(play(std::string("open select pageNo=99\nwait 1600\ntap @select/add.png\n") + settle));
    EXPECT_THAT(sceneParams<DrawParams>(), testing::FieldsAre(15, "free", "", 3));
}

class LevelSelect : public FrontSceneTest {
protected:
    static constexpr char open[] = "open level_select dataPath=data/a\nwait 1600\n";
};

TEST_F(LevelSelect, LocksWhatLiesBeyondTheChildsProgressExceptInTheTestMode) {
    store("level_open.data", "4");
    restart();
    ASSERT_TRUE(play(open));
    // A page holds 15 levels; with 4 open, 15 - 4 = 11 padlocks remain.
    EXPECT_EQ(seen("lock2").size(), 11u);
    ASSERT_TRUE(play(tapOn("lock2", 0) + "wait 400"));
    EXPECT_FALSE(shows("loading.png"));

    app().config.testMode = true;
    ASSERT_TRUE(play(open));
    EXPECT_FALSE(shows("lock2"));
}

TEST_F(LevelSelect, ShowsThreeRowsOfFiveTintedCardsOnThePalePageOnEveryScreen) {
    store("level_open.data", "4");
    for (const PixelSize size : {PixelSize{768, 1024}, {540, 1170}, {1280, 800}}) {
        options.game.size = size;
        restart();
        ASSERT_TRUE(play(open));
        // Sets of exact centres: 15 cards give 3 rows and 5 columns only if the cards of a row
        // share the very same y and those of a column the same x.
        std::set<double> rows, columns;
        for (const auto& card : seen("level_select/base")) {
            rows.insert(card.box.center().y);
            columns.insert(card.box.center().x);
        }
        EXPECT_EQ(rows.size(), 3u) << size.width;
        EXPECT_EQ(columns.size(), 5u) << size.width;
        // The locked ones too, under their padlocks.
        for (const ImageRect* card : shapes<ImageRect>("level_select/base")) {
            EXPECT_EQ(card->fillColor(), hexColor("#3edee9ff"));
        }
        EXPECT_TRUE(paints(hexColor("#cdeff8ff"), app().screen.bounds())) << size.width;
    }
}

TEST_F(LevelSelect, ItsPageDotsOnlyTellThePage) {
    ASSERT_TRUE(play(open));
    const auto dots = seen("ui6-heidian");
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[1].box.center().x - dots[0].box.center().x, 80, 1e-6);
    // Together with the spacing of 80, this puts the dots at 40 to either side of the screen's
    // centre.
    EXPECT_NEAR(dots[0].box.center().x + dots[1].box.center().x, 2 * app().screen.CX, 1e-6);
    // Halfway between the bottom of the grid area, 100 above the safe area's, and the safe area's.
    EXPECT_NEAR(dots[0].box.center().y, app().screen.B - 50, 1e-6);

    // Taps the dot of the other page; the current page's dot must stay in the first place, and the
    // stored page must stay 1.
    ASSERT_TRUE(play(tapOn("ui6-heidian-2", 0) + "wait 500"));
    EXPECT_TRUE(shows("ui6-heidian-1"));
    EXPECT_EQ(seen("ui6-heidian-1").at(0).box.center(), dots[0].box.center());
    EXPECT_EQ(app().config.level_select_page, 1);
}

TEST_F(LevelSelect, RemembersItsPageAndGoesHomeWhenNobodyHasSaidWhereElse) {
    store("level_open.data", "16");
    restart();
    // The drag to the left turns to the second page, whose first level is 16, as the first holds 1
    // to 15. The scene is then opened again with no page given, so only the remembered one can
    // show it.
    ASSERT_TRUE(play(std::string(open) + "drag 1500,900 400,900\nwait 500\n" + open));
    EXPECT_TRUE(shows("16"));
    EXPECT_TRUE(play("tap @ui2-back\nuntil scene app.ui.scene_home"));
}

TEST_F(LevelSelect, DrawsAMissingBodyPictureBeforeTheLevelOpens) {
    saveCars({"a"});
    const FilePath body = car::CarFolder::saved("a").body();
    ASSERT_TRUE(engine().files.remove(body));
    store("level_open.data", "2");
    restart();
    ASSERT_TRUE(play(open));
    // Index 1 is the second card, hence level 2, which the stored progress has just opened. The
    // body picture must be back on disk by the time the build scene has its parameters.
    ASSERT_TRUE(play(tapOn("level_select/base", 1) + settle));
    EXPECT_TRUE(engine().files.isFile(body));
    EXPECT_EQ(sceneParams<BuildParams>().level, "2.xml");
    EXPECT_EQ(app().config.game.current_level, 2);
}

TEST_F(LevelSelect, StaysUsableWhenTheCarCannotBeDrawn) {
    // This test saves no car under data/a, so there is nothing to draw the body from. The tap must
    // leave the child on this scene with the loading cover gone.
    ASSERT_TRUE(play(open));
    ASSERT_TRUE(play(tapOn("level_select/base", 0) + settle));
    EXPECT_EQ(sceneName(), sceneNames::levelSelect);
    EXPECT_FALSE(shows("loading.png"));
}

}  // namespace
}  // namespace tw::test
