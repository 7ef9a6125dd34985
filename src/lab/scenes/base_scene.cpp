/*
 * Holds the parts that developer scenes share: buttons, paged and draggable lists, a plain
 * background and the way back to the test home. Each helper adds its object to the group or scene
 * it is given and returns a reference, so the parent keeps the object and the caller may go on
 * adjusting it. The paged lists differ in grid, paddings and kind of pager, but are built by the
 * same two helpers.
 */
#include "lab/scenes/base_scene.h"

#include "frame/display/backgrounds.h"
#include "frame/display/colors.h"
#include "frame/scenes/scene_info.h"
#include "frame/settings/assets.h"
#include "ui/buttons/widget.h"
#include "ui/pages/pagers.h"

namespace tw::lab {
namespace {

void putInTopLeftCorner(const Screen& screen, DisplayObject& button) {
    constexpr double margin = 20;
    // A button is placed by its centre, so half its size is added to the margin: one 100 wide
    // stands at L + 70, with its edge 20 from the screen's.
    button.setPosition({screen.L + button.width() / 2 + margin, screen.T + button.height() / 2 + margin});
}

template <typename Pager>
void addPager(App& app, Group& parent, ui::PagerSlideView& view) {
    auto& pager = parent.add<Pager>(app);
    pager.setPosition({app.screen.CX, app.screen.B - 120});
    // The view keeps this callback, and whileAlive stops it from reaching a pager that has been
    // removed.
    view.attachPagerRender(pager.whileAlive([&pager](const ui::PagerSlideView& pages) {
        pager.render(pages.getCurrentPageNo(), pages.getTotalPageNum());
    }));
}

}  // namespace

ui::UiButton& BaseScene::addTopLeftButton(Group& parent, const std::string& name, Callback action) {
    auto& button =
        ui::newHoverButton(app, parent, {.normalImage = image(name + ".png"), .onRelease = std::move(action)});
    putInTopLeftCorner(app.screen, button);
    return button;
}

ui::PagerSlideView& BaseScene::addSlideViewWithDotPager(Group& parent, int records) {
    auto& slides = addSlideView(parent, dotted_, records, {.left = 50, .right = 50});
    addPager<ui::DotPager>(app, parent, slides);
    return slides;
}

ui::PagerSlideView& BaseScene::addSlideViewWithNumberPager(Group& parent, int records) {
    auto& slides = addSlideView(parent, numbered_, records, {.top = 100, .bottom = 100});
    addNumberPager(app, parent, slides);
    return slides;
}

ui::DragableScrollView& BaseScene::addDragListView(Group& parent, const ui::DragableScrollView::Options& options) {
    return parent.add<ui::DragableScrollView>(app, options);
}

ui::PagerSlideView& BaseScene::addSlideView(Group& parent, Grid grid, int records, const ui::Paddings& paddings) {
    // The list takes 80% of AW and 70% of AH, whichever pager it gets; the pager hangs on the
    // screen and not on the list.
    return parent.add<ui::PagerSlideView>(app, {.size = {app.screen.AW * 0.8, app.screen.AH * 0.7},
                                                .rows = grid.rows,
                                                .columns = grid.columns,
                                                .totalRecordNum = records,
                                                .paddings = paddings});
}

ui::RoundButton& TestBaseScene::createTextButton(Group& parent, std::string text, ui::TouchCallback callback,
                                                 double fontSize) {
    constexpr double radius = 50;
    constexpr Color pink{1, 0.2, 0.5};
    auto& button = parent.add<ui::RoundButton>(app, {.radius = radius,
                                                     .label = std::move(text),
                                                     .fontSize = fontSize,
                                                     .normal = {pink.withAlpha(0.7), Color::white()},
                                                     .pressed = {pink, Color::grey(0, 0.5)},
                                                     .onRelease = std::move(callback)});
    // With its centre at (50, 50), the button fills the square from 0 to 100 of its parent. A
    // caller who wants it elsewhere moves it through the returned reference.
    button.setPosition({radius, radius});
    return button;
}

void addNumberPager(App& app, Group& parent, ui::PagerSlideView& view) {
    addPager<ui::NumberPager>(app, parent, view);
}

void returnToTestHome(App& app, PageNo pageNo) {
    // Plays the backward transition, so that it looks like a return and not like a step into a new
    // scene.
    app.scenes.gotoScene(TestSceneInfo::home(pageNo), SceneTransition::back());
}

ui::UiButton& addReturnButton(MyScene& scene) {
    // The button's callback captures the app and not the scene, since it runs later and causes the
    // scene to be left.
    App& app = scene.app;
    auto& button = ui::newNormalButton(
        app, scene.view(),
        {.normalImage = image("/scene/draw/back.png"), .onRelease = [&app] { returnToTestHome(app); }});
    putInTopLeftCorner(app.screen, button);
    return button;
}

// Covers the whole screen, so it can also catch touches, as AimingScene has it do. Add it before
// whatever should appear in front of it.
Rect& addPlainBackground(MyScene& scene) {
    return addFullScreenColorBackground(scene.app.screen, scene.view(), hexColor("#7fb2d6ff"));
}

}  // namespace tw::lab
