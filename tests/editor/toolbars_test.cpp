/*
 * Opens the drawing scene as the app does, waits for its toolbars to settle and measures them
 * against the screen's safe area. The fixture registers the scene first, since open() goes to it
 * by name. The helpers then search the stage's display tree by type and label, so the tests need
 * no access to the toolbars' own members.
 */
#include "editor/scene_draw.h"
#include "editor/toolbars/course_build_toolbar.h"
#include "editor/toolbars/free_toolbar.h"
#include "frame/display/groups.h"
#include "runtime/display/shape.h"
#include "support/app_test.h"
#include "ui/lists/dragable_scroll_view.h"

namespace tw::test {
namespace {

using namespace editor;

class EditorToolbars : public AppTest {
protected:
    EditorToolbars() { app.scenes.add<SceneDraw>(sceneNames::draw); }

    /// Waits until the rows have rolled in.
    void open(const std::string& courseName, const std::string& dataPath) {
        app.scenes.gotoScene(SceneInfo::draw(1, courseName, dataPath));
        wait(2500ms);
    }

    // Matches derived classes too. The pointers are not owned and hold only as long as the objects
    // stay on the stage.
    template <typename Object>
    static std::vector<Object*> allOf(DisplayObject& root) {
        std::vector<Object*> found;
        allChildren(root, [&](DisplayObject& object) {
            if (auto* match = dynamic_cast<Object*>(&object)) found.push_back(match);
        });
        return found;
    }

    static Bounds stripOf(Toolbar& toolbar) {
        for (const Shape* shape : allOf<Shape>(toolbar)) {
            if (shape->label().find("layout/ui1") != std::string_view::npos) return shape->contentBounds();
        }
        // An ASSERT macro cannot be used in a function that returns a value, so the failure is
        // recorded and empty bounds go back to the caller.
        ADD_FAILURE() << "the toolbar has no strip";
        return {};
    }
};

TEST_F(EditorToolbars, TheCourseStripIsAsWideAsTheSafeAreaAndItsRowSitsLower) {
    open("1", "assets/course/1/data.json");
    const Screen& screen = app.screen;
    const auto toolbars = allOf<CourseBuildToolbar>(stage);
    ASSERT_EQ(toolbars.size(), 1);
    const Bounds strip = stripOf(*toolbars[0]);
    EXPECT_DOUBLE_EQ(strip.width(), screen.RW);
    EXPECT_DOUBLE_EQ(strip.xMin, screen.L - 10);

    const auto rows = allOf<ui::DragableScrollView>(*toolbars[0]);
    ASSERT_EQ(rows.size(), 1);
    const Bounds row = rows[0]->contentBounds();
    EXPECT_DOUBLE_EQ(row.xMin, strip.xMin);
    EXPECT_DOUBLE_EQ(row.width(), screen.RW);
    EXPECT_DOUBLE_EQ(row.height(), strip.height());
    // placeholder
    EXPECT_DOUBLE_EQ(row.yMin - strip.yMin, 22 * screen.IPAD_PRO);

    // The two together are placed by their centre, 0.35 of their height above the foot of the screen.
    const Bounds whole{strip.xMin, strip.yMin, strip.xMax, row.yMax};
    // For a height of 200 the centre lies 70 above the foot, so the lowest 30 reach below the
    // screen.
    EXPECT_NEAR(whole.center().y, screen.B - 0.35 * whole.height(), 1e-9);
    EXPECT_EQ(toolbars[0]->getBounds(), whole);
}

TEST_F(EditorToolbars, TheFreeStripReachesPastBothSidesOfTheSafeArea) {
    open("free", "");
    const Screen& screen = app.screen;
    const auto toolbars = allOf<FreeToolbar>(stage);
    // There may be more than one toolbar here; the first is measured, and indexing an empty list
    // must be prevented.
    ASSERT_FALSE(toolbars.empty());
    const Bounds strip = stripOf(*toolbars[0]);
    EXPECT_DOUBLE_EQ(strip.xMin, screen.L - 30);
    EXPECT_DOUBLE_EQ(strip.xMax, screen.R + 30);
}

}  // namespace
}  // namespace tw::test
