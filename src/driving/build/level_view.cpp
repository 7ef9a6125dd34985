/*
 * Places the level on the screen by moving and scaling the ground group, while the camera shifts
 * the layers around whatever it focuses on. Zooming and panning both pass through one limit, which
 * compares a boundary kept in ground units with the visible part of the screen. The overview must
 * come before the intro, because it stores the scale to which the intro returns. The intro in turn
 * leaves a flag that the next showing of the build site uses up.
 */
#include "driving/build/level_view.h"

#include "frame/display/colors.h"

namespace tw::driving {

namespace {

// Scales of the ground.
constexpr double zoomInBuild = 0.6;
constexpr double zoomOutBuild = 0.3;
constexpr double zoomInRun = 1.44;
constexpr double zoomOutRun = 0.72;

constexpr double cloudMoveRatio = 0.08;
constexpr double refocusSpeedRatio = 0.05;
constexpr double carOffset = 300;  ///< right of a quarter of the screen

constexpr double overviewMargin = 100;
constexpr Milliseconds overviewTime = 500ms;
constexpr Milliseconds introStepTime = 2s;

constexpr double boundaryInset = 1500;  ///< both sides together
constexpr double smallestBoundary = 100;
constexpr double failBoxLevels = 6;  ///< its height, in heights of the level

Rect& addSheet(Group& parent, const Screen& screen, Color color) {
    Rect& sheet = parent.add<Rect>(screen.bounds());
    sheet.setFillColor(color);
    return sheet;
}

// A move outside the range is cut to the nearest end with clamp, and dropped entirely without it.
double limitAxis(double move, double least, double most, bool clamp) {
    if (move >= least && move <= most) return move;
    return clamp ? std::clamp(move, least, most) : 0;
}

}  // namespace

Vec2 limitTranslation(const Bounds& box, const Bounds& view, Vec2 move, bool clamp) {
    // The limits are the moves at which the box just touches the view's edges: a box from 100 to
    // 300 in a view from 0 to 1000 may move by -300 to 900.
    return {limitAxis(move.x, view.xMin - box.xMax, view.xMax - box.xMin, clamp),
            limitAxis(move.y, view.yMin - box.yMax, view.yMax - box.yMin, clamp)};
}

LevelView::LevelView(Parent parent, App& app, const LevelDocument& document)
    : Group(parent),
      app_(app),
      sky_(addSheet(*this, app.screen, hexColor("#bce6feff"))),
      clouds_(add<Clouds>(app)),
      greyMask_(addSheet(*this, app.screen, Color::grey(0.2, 0.4))),
      cameraView_(add<Group>()),
      ground_(cameraView_.add<Group>()),
      level_(ground_.add<BuildLevel>(app, document)),
      buildGroup_(ground_.add<PropLayer>()),
      rangeLayer_(cameraView_.add<Group>()),
      viewRange_(rangeLayer_.add<Group>()),
      camera_(app, cameraView_),
      viewBoundary_(app.screen.bounds()),
      boundaryRect_(initialBoundary()) {
    greyMask_.setVisible(false);
    // Each insert goes to the very back, so the end mark ends up behind the start mark, and both
    // behind the level.
    ground_.insert(0, level_.startPosMark());
    ground_.insert(0, level_.endPosMark());
    // The overview is the widest view of the level, and the skirt reaches a whole one of it past every side.
    skirt_.emplace(ground_, level_, std::max(app.screen.RW, app.screen.RH) / (zoomInBuild * overviewFit()));
    viewRange_.setPosition(app.screen.center());

    camera_.addLayer("ground", {.group = ground_});
    camera_.addLayer("viewRange", {.group = rangeLayer_});
    camera_.addLayer("cloud", {.group = clouds_, .moveRatio = cloudMoveRatio, .lockY = true});
    camera_.setFocus(viewRange_);
    camera_.track();
}

double LevelView::failLine() const {
    const Bounds& extent = level_.extent();
    return extent.center().y + std::max(failBoxLevels * extent.height(), app_.screen.RH) / 2;
}

void LevelView::tintLevel(Color tint) const {
    for (const LevelItem* member : level_.getAllMembers()) member->sprite().setFillColor(tint);
    skirt_->setTint(tint);
}

double LevelView::overviewFit() const {
    const Screen& screen = app_.screen;
    const Bounds& extent = level_.extent();
    // The tighter axis decides: with 1100 by 700 of screen, a level of 5000 by 1000 gives the
    // smaller of 0.2 and 0.6.
    return std::min((screen.RW - overviewMargin) / extent.width(), (screen.RH - overviewMargin) / extent.height());
}

void LevelView::showOverview() {
    // Must be read before the scaling; a second call without the intro between would store the
    // overview's own scale.
    scaleBeforeOverview_ = ground_.xScale();
    ground_.scaleBy(overviewFit());
    // Comes after the scaling, which has shifted where the level's centre lies on the screen.
    ground_.translate(app_.screen.center() - ground_.localToContent(level_.extent().center()));
}

void LevelView::playIntro(TransitionManager& transMgr, Callback onComplete) {
    // The ground's position at which the mark is centred once the scale is back: with the centre
    // at 500, the mark at 200 and a scale of 0.6, x is 380.
    const Vec2 end = app_.screen.center() - level_.startPosMark().position() * scaleBeforeOverview_;
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        // Set before the callback, so that a build site shown from there already finds the level
        // in place and skips its glide.
        isFirstLoad_ = true;
        onComplete();
    };
    const auto glide = [this, &transMgr, end, arrive] {
        transMgr.add(
            ground_,
            {.time = introStepTime, .x = end.x, .y = end.y, .easing = Easing::InOutCirc, .onComplete = arrive});
    };
    // The overview holds for half a second, then the scale grows for two seconds, and only when
    // that is done does the glide start.
    transMgr.add(ground_, {.time = introStepTime,
                           .delay = overviewTime,
                           .scale = scaleBeforeOverview_,
                           .easing = Easing::OutCubic,
                           .onComplete = glide});
}

void LevelView::putStartMarkAt(Vec2 point) {
    ground_.translate(point - startMarkOnScreen());
}

void LevelView::zoomInBuilding() {
    zoom(zoomInBuild);
    // Follows the zoom because the reach it adds is worked out from the new scale.
    expandBoundaryRect();
}

void LevelView::zoomOutBuilding() {
    // Reset first, so that the zoom is limited by the plain boundary without the part added for
    // props.
    boundaryRect_ = initialBoundary();
    zoom(zoomOutBuild);
}

void LevelView::zoomInRunning() {
    zoom(zoomInRun);
}

void LevelView::zoomOutRunning() {
    zoom(zoomOutRun);
}

void LevelView::followCar(DisplayObject& body) {
    greyMask_.setVisible(false);
    camera_.setPosition({app_.screen.CX * 0.5 + carOffset, app_.screen.CY * 1.2});
    camera_.setFocus(body, refocusSpeedRatio);
}

void LevelView::showBuildSite(bool atStartMark) {
    const Vec2 center = app_.screen.center();
    greyMask_.setVisible(true);
    if (!std::exchange(isFirstLoad_, false)) {
        // However far the car got, the glide back is always this short one.
        const Vec2 glide = center * 0.5;
        viewRange_.setPosition(rangeLayer_.contentToLocal(center - glide));
        // Point and mark both start half a centre short of their goals. As the camera brings the
        // point to the middle, the level travels the same way and the mark arrives on its target:
        // with a centre of 500 by 300, both shift by 250 by 150.
        putStartMarkAt((atStartMark ? center : buildPosition_.value_or(center)) - glide);
    }
    camera_.setPosition(center);
    camera_.setFocus(viewRange_, refocusSpeedRatio);
}

Vec2 LevelView::pan(Vec2 move) {
    const Vec2 allowed = limited(move, false);
    // The point goes against the move, and the camera, by re-centring it, carries the level along
    // with the move.
    viewRange_.translate(-allowed);
    camera_.update();
    return allowed;
}

Bounds LevelView::initialBoundary() const {
    const Bounds& extent = level_.extent();
    // A level 4000 wide gets a boundary of 2500; one of 1550 would get 50 and is held at 100.
    return Bounds::around(extent.center(), {std::max(extent.width() - boundaryInset, smallestBoundary),
                                            std::max(extent.height() - boundaryInset, smallestBoundary)});
}

Vec2 LevelView::limited(Vec2 move, bool clamp) const {
    return limitTranslation(ground_.worldTransform().apply(boundaryRect_), viewBoundary_, move, clamp);
}

void LevelView::zoom(double scale) {
    const Vec2 focusPoint = app_.screen.center();
    // The ground point under the middle of the screen is noted before scaling and brought back
    // there afterwards, as far as the limit allows.
    const Vec2 inFocus = ground_.contentToLocal(focusPoint);
    ground_.setScale(scale);
    ground_.translate(limited(focusPoint - ground_.localToContent(inFocus), true));
}

/// So that no prop lies more than one view beyond it, where panning could not reach.
void LevelView::expandBoundaryRect() {
    const auto props = buildGroup_.boundsUnder({});
    if (!props) return;
    // One view in ground units: 900 on the screen at a scale of 0.6 is 1500, so a prop whose right
    // edge is at 5000 asks for a boundary reaching 3500.
    const Size reach = viewBoundary_.size() * (1 / ground_.xScale());
    boundaryRect_ = boundaryRect_.united(
        {props->xMin + reach.width, props->yMin + reach.height, props->xMax - reach.width, props->yMax - reach.height});
}

}  // namespace tw::driving
