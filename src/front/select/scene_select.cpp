/*
 * Shows one card per course in a paged view and turns a tap on a card into a jump to the drawing
 * scene. The progress record is read first, since both the cards and the corner button depend on
 * it. A tap plays the release animation, then goes through `choose` to `openEditor`, which
 * switches scenes behind the loading cover. The current page number goes along with the jump.
 */
#include "front/select/scene_select.h"

#include "car/storage/car_folder.h"
#include "frame/app.h"
#include "frame/display/colors.h"
#include "front/common/card_grid.h"
#include "front/common/controls.h"
#include "front/common/select_bkg.h"
#include "front/select/test_level_select.h"
#include "runtime/display/text.h"
#include "ui/helpers/widget_helper.h"

namespace tw::front {
namespace {

constexpr double cardBounce = 1.05;
/// The course whose card opens the level picker in the test mode.
constexpr std::string_view roadGameCourse = "car";

bool isFree(const car::Course& course) {
    return course.key == car::Course::FREE;
}

// `locked` matters for the free course alone; any other course shows its own thumbnail.
std::string pictureOf(const car::Course& course, bool locked) {
    if (!isFree(course)) return car::CarFolder::course(course.key).thumb().name;
    return image(locked ? "/scene/select/ui6-suo.png" : "/scene/select/ui6-jiahao.png");
}

}  // namespace

void SceneSelect::onCreate() {
    sndMgr.startCommonBg();
    const auto& backdrop = view().add<SelectBkg>(app);
    // With no record the default of 0 keeps free building shut; any count from 1 up opens it.
    freeBuildOpen_ = app.data.loadInteger(car::courseBuildRecord, 0) > 0;

    scrollView_ = addCarCardGrid(*this, static_cast<int>(car::allCourses().size()));
    // `renderCard` reads `scrollView_` and `freeBuildOpen_`, so both are set before it is
    // attached.
    scrollView_->attachCellRender([this](const auto& cell, auto&) -> auto& { return renderCard(cell); });
    addRoadDots(*this, *scrollView_, backdrop.getRoadPosition());
    showCards(*scrollView_, info.pageNo);

    if (freeBuildOpen_) addFreeBuildButton();
    addBackButton(*this, SceneInfo::home());
    endLoadingAfter(*this, 200ms);
}

void SceneSelect::addFreeBuildButton() {
    addCornerButton(*this, Corner::TopRight, image("/scene/select/add.png"), [this](const ui::ButtonEvent& event) {
        leaveBy(*this, event.target,
                SceneInfo::draw(scrollView_->getCurrentPageNo(), std::string(car::Course::FREE), {}, 3));
    });
}

ui::UiButton& SceneSelect::renderCard(const ui::PagerSlideViewCell& cell) {
    const auto courses = car::allCourses();
    // Cell ids count from 1: with 10 courses, cell 10 shows `courses[9]`, and cell 11 gets a blank
    // card without a handler.
    ui::UiButton& card = cell.getId() <= std::ssize(courses)
                             ? addCourseCard(courses[cell.getId() - 1])
                             : addCardButton(*this, scrollView_->layout(), carCardImage, {});
    card.setPosition(cell.position());
    return card;
}

ui::UiButton& SceneSelect::addCourseCard(const car::Course& course) {
    const bool locked = isFree(course) && !freeBuildOpen_;
    const ui::ButtonHandler released = [this, &course](const ui::ButtonEvent& event) {
        ui::releaseAnimate(app, transMgr, event.target, [this, &course] { choose(course); }, cardBounce);
    };
    // A locked card gets an empty handler, so a tap on it never reaches `choose`.
    ui::UiButton& card =
        addCardButton(*this, scrollView_->layout(), carCardImage, locked ? ui::ButtonHandler() : released);

    if (locked) card.defaultImage().setFillColor(hexColor("#afdfedff"));
    ImageRect& picture = app.images.newImageRect(card.defaultGroup(), pictureOf(course, locked));
    picture.setScale(app.screen.IPAD_PRO);
    fitToCarCard(app, picture);
    if (app.config.testMode) {
        card.defaultGroup()
            .add<Text>({.text = course.key, .fontSize = 50, .color = {1, 0, 0, 0.5}})
            .setY(card.defaultImage().height() / 2);
    }
    return card;
}

void SceneSelect::choose(const car::Course& course) {
    if (app.config.testMode && course.key == roadGameCourse) {
        // The picker hangs on the stage, not on this view, so its callback is tied to the life of
        // the view.
        createTestLevelList(app, view().whileAlive([this, &course](int level) { openEditor(course, level); }));
    } else {
        openEditor(course, 1);
    }
}

void SceneSelect::openEditor(const car::Course& course, int levelID) {
    behindLoading(*this, [this, &course, levelID] {
        // The free course has no folder to look up, so the branch must come before
        // `CarFolder::course`.
        const std::string dataPath = isFree(course) ? "" : car::CarFolder::course(course.key).document().name;
        app.scenes.gotoScene(SceneInfo::draw(scrollView_->getCurrentPageNo(), course.key, dataPath, levelID));
    });
}

}  // namespace tw::front
