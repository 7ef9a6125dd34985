#include "app/scenes/front_scene_test.h"

namespace tw::test {
namespace {

using CourseSelect = FrontSceneTest;

TEST_F(CourseSelect, TheFreeBuildIsLockedUntilACourseHasBeenTried) {
    ASSERT_TRUE(play(std::string("open select\nwait 1600\ntap @ui6-suo\n") + settle));
    EXPECT_EQ(sceneName(), sceneNames::select);
    EXPECT_FALSE(shows("select/add.png"));

    store("course_build_record", "1");
    ASSERT_TRUE(play("open select"));
    EXPECT_TRUE(shows("ui6-jiahao"));
    EXPECT_TRUE(shows("select/add.png"));
}

TEST_F(CourseSelect, TheLastDotLeadsToTheLastCourseAmongBlankCards) {
    for (const auto& [size, pages, cards] :
         {std::tuple{PixelSize{768, 1024}, 15u, 4u}, {PixelSize{1280, 800}, 10u, 6u}}) {
        options.game.size = size;
        restart();
        ASSERT_TRUE(play("open select\nwait 1600"));
        ASSERT_EQ(seen("images/square").size(), pages);
        ASSERT_TRUE(play(tapOn("images/square", pages - 1) + settle));
        EXPECT_EQ(seen("gallery_base").size(), cards);
        EXPECT_TRUE(shows(car::CarFolder::course(car::allCourses().back().key).thumb().name));
    }
}

TEST_F(CourseSelect, ACardAndTheAddButtonOpenTheEditorWithThePageToComeBackTo) {
    ASSERT_TRUE(play("open select pageNo=3\nwait 1600"));
    ASSERT_TRUE(play(tapOn("thumb.png", 0) + settle));
    const std::string& course = car::allCourses()[8].key;
    EXPECT_THAT(sceneParams<DrawParams>(), testing::FieldsAre(3, course, "assets/course/" + course + "/data.json", 1));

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
    EXPECT_EQ(seen("lock2").size(), 11u);
    ASSERT_TRUE(play(tapOn("lock2", 0) + "wait 400"));
    EXPECT_FALSE(shows("loading.png"));

    app().config.testMode = true;
    ASSERT_TRUE(play(open));
    EXPECT_FALSE(shows("lock2"));
}

TEST_F(LevelSelect, ItsPageDotsLieBetweenTheCardsAndTheBottomEdgeOnEveryScreen) {
    for (const PixelSize size : {PixelSize{768, 1024}, {540, 1170}, {1280, 800}}) {
        options.game.size = size;
        restart();
        ASSERT_TRUE(play(open));
        double cardsBottom = app().screen.T;
        for (const auto& card : seen("level_select/base")) cardsBottom = std::max(cardsBottom, card.box.yMax);

        const auto dots = seen("ui6-heidian");
        ASSERT_EQ(dots.size(), 2u) << size.width;
        for (const auto& dot : dots) {
            EXPECT_GT(dot.box.yMin, cardsBottom) << size.width;
            EXPECT_LT(dot.box.yMax + dot.box.height(), app().screen.B)
                << size.width << ": a dot's height from the edge";
        }
    }
}

TEST_F(LevelSelect, RemembersItsPageAndGoesHomeWhenNobodyHasSaidWhereElse) {
    store("level_open.data", "16");
    restart();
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
    ASSERT_TRUE(play(tapOn("level_select/base", 1) + settle));
    EXPECT_TRUE(engine().files.isFile(body));
    EXPECT_EQ(sceneParams<BuildParams>().level, "2.xml");
    EXPECT_EQ(app().config.game.current_level, 2);
}

TEST_F(LevelSelect, StaysUsableWhenTheCarCannotBeDrawn) {
    ASSERT_TRUE(play(open));
    ASSERT_TRUE(play(tapOn("level_select/base", 0) + settle));
    EXPECT_EQ(sceneName(), sceneNames::levelSelect);
    EXPECT_FALSE(shows("loading.png"));
}

}  // namespace
}  // namespace tw::test
