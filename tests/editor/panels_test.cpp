/*
 * Checks the editor's lists, panels and slider by building each inside a group on a test stage,
 * sending touches at computed points and comparing the icons or callbacks that result. The fixture
 * places that group at a known point, so touch positions can be written as the point plus an
 * offset.
 */
#include "editor/lists/layout_lists.h"
#include "editor/lists/level_lists.h"
#include "editor/lists/template_list.h"
#include "editor/panels/choice_panels.h"
#include "editor/scaling/slider.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using namespace editor;
using testing::ElementsAre;

class EditorControls : public AppTest {
protected:
    EditorControls() {
        sndMgr.init();
        middle.setPosition(center);
    }

    static constexpr Vec2 center{1000, 1300};
    CutSoundManager sndMgr{app};
    Group& middle = stage.add<Group>();
};

TEST_F(EditorControls, ALockOnAWhiteBrickHoldsInEveryColour) {
    writeDocument("lock.data", R"({"blocks-block-white-4": true, "blocks-block-white-1": false})");
    const PartList& list = loadBlocksFromPSD(app, middle, "1", "blocks/normal", 1);

    // The loop below would also pass on an empty list; this count rules that out.
    const auto locked = std::ranges::count_if(list.icons(), &PartIcon::isLocked);
    EXPECT_EQ(locked, 11);
    for (const PartIcon* icon : list.icons()) {
        EXPECT_EQ(icon->isLocked(), icon->name.starts_with("blocks-block") && icon->name.ends_with("-4")) << icon->name;
        EXPECT_GE(std::min(icon->width(), icon->height()), brickTouchSize) << icon->name;
    }
}

TEST_F(EditorControls, ACourseListsBricksThenEquipmentStickersAndWheels) {
    // The result is ordered by kind, not by request: the tire, asked for second, comes last
    // although its name begins like the light's. The unknown brick is dropped without an error.
    const PartList& list = loadBlocksByGroup(
        app, middle,
        {"pasters-letter-nil-a", "equips-tire-1-3", "blocks-block-red-4", "blocks-no-such-1", "equips-light-red-2"}, 1);
    std::vector<std::string> names;
    for (const PartIcon* icon : list.icons()) names.push_back(icon->name);
    EXPECT_THAT(names,
                ElementsAre("blocks-block-red-4", "equips-light-red-2", "pasters-letter-nil-a", "equips-tire-1-3"));
}

TEST_F(EditorControls, AnOlderLayoutThatIsMissingGivesAnEmptyList) {
    EXPECT_TRUE(createScrollView(app, middle, {1000, 300}, "no-such").getList().empty());
}

TEST_F(EditorControls, APanelReportsEveryCardButTheChosenOne) {
    auto& panel = middle.add<WheelPanel>(app, sndMgr);
    std::vector<int> chosen;
    panel.attachSelect([&](int id) { chosen.push_back(id); });

    const auto cards = panel.childrenOf<ui::SwitchButton>();
    // Ids count from 1, the cards from 0. The second tap on card 1 hits the card already chosen
    // and reports nothing.
    for (const int id : {3, 1, 1}) tap(cards[id - 1]->localToContent());
    tap(cards[2]->localToContent() + Vec2{70, 55});  // beside the smallest dot
    EXPECT_THAT(chosen, ElementsAre(3, 1, 3));
}

TEST_F(EditorControls, TheKnobFollowsTheFingerBetweenTheEndsOfItsTrack) {
    Slider& slider = createSlider(app, middle);  // whose knob travels 460
    std::vector<double> values;
    slider.onMove.add([&](double value) { values.push_back(value); });

    // The track ends 230 above and below the centre. The finger lands 20 below the upper end and
    // keeps that offset, so 115 + 20 puts the knob at 115: (115 + 230) / 460 = 0.75. 400 gives 1,
    // 500 gives 1 again and is not reported, -900 gives 0.
    press(center + Vec2{0, -230 + 20});
    for (const double y : {115 + 20, 400, 500, -900}) move(center + Vec2{0, y});
    lift(center);
    EXPECT_THAT(values, ElementsAre(0.75, 1, 0));
}

}  // namespace
}  // namespace tw::test
