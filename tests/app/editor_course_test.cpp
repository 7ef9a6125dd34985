/*
 * Rebuilds the editor's courses by touch and looks at what is saved afterwards. The fixture opens
 * a course, takes the first visible icon of the row, asks the course for a free silhouette of that
 * name and drags a copy there, until each part of the course's document has been placed. One suite
 * does this for all courses on three screen sizes; the other tests cover saving, parts put in the
 * wrong place and a course that cannot be read.
 */
#include "app/editor_play.h"
#include "car/courses/course.h"
#include "editor/lists/part_list.h"
#include "editor/pages/course_build.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

class CoursePlay : public EditorPlay {
protected:
    testing::AssertionResult open(std::string_view key) {
        return play(fmt::format("open draw courseName={0} dataPath=assets/course/{0}/data.json\nwait 1800", key));
    }

    const editor::CourseTemplate& course() { return findAll<editor::CourseBuild>().at(0)->course(); }

    /// Null when the row is empty.
    const editor::PartIcon* firstIcon() {
        const auto icons = findAll<editor::PartIcon>();
        const auto found = std::ranges::find_if(icons, &editor::PartIcon::isVisible);
        return found == icons.end() ? nullptr : *found;
    }

    /// Pulls a copy out of the icon and lets it go on the box, holding it as a finger does: from below and right.
    testing::AssertionResult place(const editor::PartIcon& icon, const Bounds& box) {
        // The finger leaves the icon upwards by 100 and then 10 more before it crosses to the
        // target, and it lets go 1 unit to the right of the computed point.
        const Vec2 from = icon.localToContent();
        const Vec2 to = -editor::offsetMove(box, {}, {200, 200});
        return play(fmt::format("down 1 {}\nmove 1 {}\nmove 1 {}\nmove 1 {}\nmove 1 {}\nup 1\nwait 250", at(from),
                                at(from - Vec2{0, 100}), at(from - Vec2{0, 110}), at(to), at(to + Vec2{1, 0})));
    }

    /// Puts every part on its silhouette.
    void rebuild(std::string_view key) {
        const auto document = car::readCarDocument(engine().files, car::CarFolder::course(key).document());
        // The document only gives the number of parts. Which part comes next is up to the icon
        // row, and its place is looked up by name.
        for (size_t placed = 0; placed < document->children.size(); ++placed) {
            const editor::PartIcon* icon = firstIcon();
            ASSERT_TRUE(icon);
            ASSERT_TRUE(place(*icon, course().firstFree(icon->name)->view.contentBounds()));
            // Counting after each part stops at the one that did not stay on the board. A failed
            // ASSERT leaves only this helper, not the test that called it.
            ASSERT_EQ(parts().size(), placed + 1) << icon->name;
        }
        EXPECT_TRUE(course().isAllFitted());
        EXPECT_TRUE(shows("ui3-sure-1"));
    }
};

class EveryCourse : public CoursePlay, public testing::WithParamInterface<PixelSize> {};

TEST_P(EveryCourse, CanBeRebuiltByTouch) {
    options.game.size = GetParam();
    // Pins the number of courses, since the loop below would pass over an empty or shortened list
    // without a failure.
    ASSERT_EQ(car::courseInfo().size(), 56u);
    for (const car::Course& each : car::courseInfo()) {
        SCOPED_TRACE("course " + each.key);
        ASSERT_TRUE(open(each.key));
        rebuild(each.key);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryCourse,
                         testing::Values(PixelSize{768, 1024}, PixelSize{540, 1170}, PixelSize{1280, 800}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_F(CoursePlay, ARebuiltCourseIsSavedWithoutARecord) {
    ASSERT_TRUE(open("1"));
    // The record of the course is written on opening, before a part has been placed.
    EXPECT_EQ(*engine().files.read({"course_build_record", Directory::Documents}), "1");
    rebuild("1");
    const size_t placed = parts().size();
    ASSERT_TRUE(play(pressGo));

    EXPECT_EQ(engine().scenes.currentName(), sceneNames::levelSelect);
    ASSERT_EQ(savedCars().size(), 1);
    // ElementsAre wants exactly these files, so a record.json in the folder would fail here.
    EXPECT_THAT(filesOf(savedCars()[0]), ElementsAre("body.png", "data.json", "thumb.png"));
    EXPECT_EQ(documentOf(savedCars()[0]).children.size(), placed);
}

TEST_F(CoursePlay, FinishesWithPartsOutOfPlaceUntilOneIsThrownAway) {
    ASSERT_TRUE(open("1"));
    while (const editor::PartIcon* icon = firstIcon()) {
        EXPECT_FALSE(shows("ui3-sure-1"));
        // Ends the loop if the row never runs empty.
        ASSERT_LT(parts().size(), 40);
        // Each part lands 47 * 8 = 376 units above its silhouette, so none of them fits.
        ASSERT_TRUE(place(*icon, course().firstFree(icon->name)->view.contentBounds().moved({0, -47 * 8})));
    }
    EXPECT_FALSE(course().isAllFitted());
    EXPECT_TRUE(shows("ui3-sure-1"));

    const std::string name = parts().back()->name;
    // Dropping the last part at y 2720 throws it away, and its icon must come back to the row.
    ASSERT_TRUE(play(fmt::format("drag {} 1000,2720\nwait 300", at(parts().back()->contentBounds().center()))));
    EXPECT_FALSE(shows("ui3-sure-1"));
    ASSERT_TRUE(firstIcon());
    EXPECT_EQ(firstIcon()->name, name);
    // The strip starts at -10 and the icon stands 30 further in, so its left edge is expected at
    // 20, give or take 2.
    EXPECT_NEAR(firstIcon()->contentBounds().xMin, -10 + 30, 2) << "the strip starts 10 left of the screen";
}

TEST_F(CoursePlay, ACourseThatCannotBeReadCanStillBeLeft) {
    // The selection is opened first because the way back from the unreadable course must end
    // there.
    ASSERT_TRUE(play("open select\nwait 500"));
    ASSERT_TRUE(open("no-such"));
    EXPECT_TRUE(play("tap @ui1-shou\nwait 700\ntap @ui2-back-1\nuntil scene app.ui.scene_select"));
}

}  // namespace
}  // namespace tw::test
