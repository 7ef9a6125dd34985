#include "driving/popups/fail_popup.h"
#include "driving/popups/gift_popup.h"
#include "driving/popups/pause_popup.h"
#include "frame/display/groups.h"
#include "front/galleries/entry_select.h"
#include "front/grown_ups/calculater.h"
#include "sharing/tips.h"
#include "support/app_test.h"
#include "ui/buttons/ui_button.h"

namespace tw::test {
namespace {

using namespace front;

bool holds(const Bounds& outer, const Bounds& inner) {
    return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin && inner.yMax <= outer.yMax;
}

/// The popups that open in the middle of the screen, on each screen that the art must fit: a phone is narrower than
/// the canvas and a landscape tablet shorter, so the dimming must reach past the canvas and the buttons stay within.
class PopupLayout : public AppTest, public testing::WithParamInterface<PixelSize> {
protected:
    PopupLayout() : AppTest({}, [](Engine::Options& options) { options.window.size = GetParam(); }) {}

    void expectFits(DisplayObject& popup, std::string_view name) {
        wait(1500ms);  // the longest opening, an elastic drop, is over
        const Bounds screen = app.screen.bounds();
        EXPECT_TRUE(holds(popup.contentBounds(), screen)) << name << ": the dimming leaves an edge bare";
        int buttons = 0;
        allChildren(popup, [&](DisplayObject& object) {
            if (!dynamic_cast<ui::UiButton*>(&object) || !object.isVisible()) return;
            ++buttons;
            EXPECT_TRUE(holds(screen, object.contentBounds())) << name << ": button " << buttons << " is cut off";
        });
        EXPECT_GT(buttons, 0) << name;
    }

    MyScene scene{app};
};

TEST_P(PopupLayout, EveryPopupDimsTheWholeScreenAndKeepsItsButtonsOnIt) {
    EntrySelect& entry = EntrySelect::create(scene, stage, {});
    entry.popup({.from = Vec2{300, 300}});
    expectFits(entry, "entry");

    expectFits(Calculater::createACalculater(app, {}), "parental gate");
    expectFits(sharing::Tips::create(app, stage, {}, "Network Unavailable: no connection"), "tip");

    auto& pause = stage.add<driving::PausePopup>(scene, driving::PausePopup::Options{});
    pause.popup({.from = app.screen.center(), .scale = ui::Trans::tinyScale});
    expectFits(pause, "pause");

    auto& fail = stage.add<driving::FailPopup>(scene, driving::FailPopup::Options{});
    fail.popup({.from = Vec2{app.screen.CX, app.screen.T - 1000}, .scale = 1, .easing = Easing::OutElastic});
    expectFits(fail, "fail");

    auto& gift = stage.add<driving::GiftPopup>(scene, driving::GiftPopup::Options{});
    gift.popup();
    expectFits(gift, "gift");
}

INSTANTIATE_TEST_SUITE_P(ScreensOfTheArt, PopupLayout,
                         testing::Values(PixelSize{768, 1024}, PixelSize{540, 1170}, PixelSize{1280, 800}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

}  // namespace
}  // namespace tw::test
