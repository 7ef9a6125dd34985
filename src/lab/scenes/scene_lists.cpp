/*
 * Builds the developer menus, in which each cell opens a scene or a choice of levels. The hubs
 * turn a table of links into entries; the course scenes make theirs from the list of courses or
 * from the figures. showEntries() then draws them, and the page showing when a cell is pressed
 * goes into the description of the next scene. The view is made for a fixed number of records, so
 * the entries have to be complete before it.
 */
#include "lab/scenes/scene_lists.h"

#include "car/courses/course.h"
#include "car/storage/car_folder.h"
#include "frame/scenes/scene_info.h"
#include "frame/settings/assets.h"
#include "front/common/controls.h"
#include "front/grown_ups/calculater.h"
#include "front/home/scene_home.h"
#include "lab/cutting/figures.h"
#include "lab/scenes/entry_list.h"
#include "lab/scenes/test_level.h"
#include "ui/buttons/switch_button.h"

namespace tw::lab {
namespace {

using SceneFunc = SelectNewParams::SceneFunc;

// Holds a plain function pointer, so a target that needs more than the page number goes through a
// small function such as recordOutline().
struct Link {
    std::string label;
    SceneDescriptor (*describe)(PageNo);
};

SceneDescriptor recordOutline(PageNo pageNo) {
    return SceneInfo::select_new(pageNo, TestSceneInfo::test5);
}

SceneDescriptor cutDraw(PageNo pageNo) {
    return SceneInfo::select_new(pageNo);
}

void showLinks(BaseScene& scene, std::initializer_list<Link> links) {
    EntryList list{.pageNo = scene.info.pageNo};
    for (const Link& link : links) {
        // The link's label and pointer are copied, because the table exists only for the duration
        // of the call while the entry lives on in the view.
        list.entries.push_back({link.label, [&app = scene.app, describe = link.describe](int page) {
                                    app.scenes.gotoScene(describe(page));
                                }});
    }
    // The size is read after the loop, when the entries are all in.
    showEntries(scene, scene.addSlideViewWithNumberPager(scene.view(), list.size()), list);
}

/// Opens level 1 behind the loading overlay; in test mode, two courses offer a choice of levels instead.
EntryList::Entry memberEntry(MyScene& scene, std::string label, SceneFunc next, std::string course,
                             std::string member) {
    const auto open = [&scene, next = std::move(next), course = std::move(course),
                       member = std::move(member)](int page) {
        App& app = scene.app;
        // Copies the page, course, member and function, so it still works when a level is chosen
        // after this press has been handled.
        const auto describe = [=](int level) { return next(page, course, member, level); };
        // Test mode is read at the press, not when the list is built, so switching it on works at
        // once for cells already shown.
        if (app.config.testMode && (course == "vehicles" || course == "insects")) {
            createTestLevelList(app, [&app, describe](int level) { app.scenes.gotoScene(describe(level)); });
        } else {
            front::openBehindLoading(scene, describe(1));
        }
    };
    return {std::move(label), open};
}

/// A course's only member is its template car.
std::vector<EntryList::Entry> courseEntries(MyScene& scene) {
    const auto& courses = car::allCourses();
    std::vector<EntryList::Entry> entries;
    entries.reserve(courses.size());
    for (const car::Course& course : courses) {
        // The free course has no template, so its folder is not read and the member stays empty.
        const std::string document =
            course.key == car::Course::FREE ? "" : car::CarFolder::course(course.key).document().name;
        // A course without a name is labelled with its key.
        entries.push_back(
            memberEntry(scene, course.name.empty() ? course.key : course.name, SceneInfo::draw, course.key, document));
    }
    return entries;
}

std::vector<EntryList::Entry> figureEntries(MyScene& scene, const SceneFunc& next) {
    std::vector<EntryList::Entry> entries;
    entries.reserve(figures.size());
    for (const auto& [course, member] : figures) entries.push_back(memberEntry(scene, member, next, course, member));
    return entries;
}

ui::UiButton& addShareButton(BaseScene& scene) {
    return scene.addTopLeftButton(scene.view(), "/scene/select/share", [&app = scene.app] {
        // The press only brings up the calculater; the page is opened from the callback handed to
        // it. A failure to open it is logged and nothing more.
        front::Calculater::createACalculater(app, [&app] {
            const Status opened = app.engine.desktop.openUrl(app.config.network.baseURL);
            if (!opened) app.log.error("{}", opened.error().reason);
        });
    });
}

void addTestModeButton(MyScene& scene) {
    App& app = scene.app;
    // The count lives in the closure, so it starts from 0 with every new button. If
    // releasesForTestMode were 5, four releases would return early and the fifth would switch the
    // mode on; later ones just set it again.
    const auto count = [&app, releases = 0]() mutable {
        if (++releases < front::releasesForTestMode) return;
        app.log.debug("test mode is on ...... ");
        app.config.testMode = true;
    };
    auto& button = ui::newButton(
        app, scene.view(),
        {.defaultImage = image("/scene/calculater/button.png"), .onEvent = ui::pressAndRelease({}, count)});
    // Half its size in from the corner: a button 100 wide and 60 high has its centre 50 right of L
    // and 30 above B.
    button.setPosition({app.screen.L + button.width() / 2, app.screen.B - button.height() / 2});
    button.setVisible(false);
    // The button is invisible and must still receive releases.
    button.setHitTestable(true);
}

}  // namespace

void TestHomeScene::onCreate() {
    showLinks(*this, {
                         {"状态机", TestSceneInfo::test1},
                         {"test2", TestSceneInfo::test2},
                         {"形状", TestSceneInfo::select},
                         {"spine", TestSceneInfo::test_spine},
                         {"画廊", SceneInfo::gallery},
                         {"record_outline", recordOutline},
                         {"cut_draw", cutDraw},
                         {"test_camera", TestSceneInfo::testCamera},
                         {"test_spine_home", TestSceneInfo::test_home},
                     });
    addTestModeButton(*this);
}

void RecordHomeScene::onCreate() {
    showLinks(*this, {
                         {"test1", TestSceneInfo::test1},
                         {"分页列表(删除功能)", TestSceneInfo::removeablePagerSlider},
                         {"可删除的分页列表", TestSceneInfo::sceneDragableScrollView},
                         {"形状", SceneInfo::select},
                         {"test2", TestSceneInfo::test2},
                         {"test3", TestSceneInfo::test3},
                         {"test4", TestSceneInfo::test4},
                         {"record_outline", recordOutline},
                         {"cut_draw", cutDraw},
                     });
    addShareButton(*this);
    addTestModeButton(*this);
}

void CourseMemberScene::onCreate() {
    // With a sceneFunc the list offers the figures and opens that function's scene; without one it
    // offers the courses and opens the editor.
    const EntryList list{.entries = info.sceneFunc ? figureEntries(*this, info.sceneFunc) : courseEntries(*this),
                         .pressedScale = 0.99,
                         .pageNo = info.pageNo};
    // One row of three, so seven entries take three pages. This scene is no BaseScene and
    // therefore makes the view and its page number itself.
    auto& members = view().add<ui::PagerSlideView>(
        app, {.size = {app.screen.AW, app.screen.AH * 0.45}, .rows = 1, .columns = 3, .totalRecordNum = list.size()});
    addNumberPager(app, view(), members);
    showEntries(*this, members, list);
}

void TestCourseScene::onCreate() {
    const EntryList list{
        .entries = courseEntries(*this), .cellSize = {400, 200}, .pressedScale = 0.95, .pageNo = info.pageNo};
    auto& courses = addSlideViewWithNumberPager(view(), list.size());
    // A numbered page of this scene has a grid of 4 by 4, so with scrolling off a page's sixteen
    // courses are what can be reached.
    courses.setScrollAble(false);
    showEntries(*this, courses, list);

    // Adds just the click at the start of a press; returning false leaves the touch unclaimed for
    // the button's own action.
    addShareButton(*this).touch.add([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) app.sounds.play("button");
        return false;
    });
    addMusicSwitch();
    addTestModeButton(*this);
}

void TestCourseScene::addMusicSwitch() {
    const auto click = [this] { app.sounds.play("button"); };
    const auto turnOff = [this] { app.config.music_state = false; };
    // Both clicks fall while music_state is true: switching off clicks at the press, before the
    // release clears it, and switching on stays silent until the release has set it.
    const auto turnOn = [this, click](const ui::ButtonEvent& event) {
        app.config.music_state = true;
        // The pressed face must be a direct child of the switch button; the cast to a reference
        // throws for another parent.
        dynamic_cast<ui::SwitchButton&>(*event.target.parent()).switchBack();
        app.log.debug("back ... ");
        click();
    };
    const auto face = [](std::string_view picture, ui::ButtonHandler onEvent) {
        return ui::ButtonOptions{.defaultImage = image(picture), .overScale = 0.95, .onEvent = std::move(onEvent)};
    };
    auto& button =
        ui::newSwitchButton(app, view(),
                            {.faces = {face("/scene/select/music_on.png", ui::pressAndRelease(click, turnOff)),
                                       face("/scene/select/music_off.png", ui::pressAndRelease({}, turnOn))}});
    button.setPosition({app.screen.R - button.width() / 2, app.screen.T + button.height() / 2});
    // Starts on the second face, music_off, when the music is already off, so that the first press
    // turns it on.
    if (!app.config.music_state) button.setDefault(2);
}

}  // namespace tw::lab
