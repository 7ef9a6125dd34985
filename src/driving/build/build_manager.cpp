/*
 * Takes one level through building and driving. Loading makes the view, the car and the toolbar;
 * after that, run and build switch between the two modes, and each first drops the frame handler
 * and touch handling of the mode before. The parser lives from the start of a run until the next
 * build. A run's end is accepted once, and a restart must open the outcome again before another
 * can count.
 */
#include "driving/build/build_manager.h"

#include "car/physics/car.h"
#include "car/views/simple_car.h"
#include "driving/actions/parser.h"
#include "driving/build/alarm_switch.h"
#include "driving/build/build_buttons.h"
#include "driving/toolbar/build_toolbar.h"
#include "frame/app.h"
#include "runtime/display/text.h"

namespace tw::driving {

namespace {

constexpr double runUp = 260;                  ///< from the car to the start mark
constexpr Color buildTint = Color::grey(0.5);  ///< fixed level objects while props are placed

// The values of a zoom record.
constexpr int zoomedIn = 1;
constexpr int zoomedOut = 2;

}  // namespace

Result<std::unique_ptr<BuildManager>> BuildManager::create(App& app, Group& parent, BuildButtons& buttons,
                                                           Options options) {
    std::unique_ptr<BuildManager> manager(new BuildManager(app, parent, buttons, std::move(options)));
    // A failed load drops the half-made manager, so the destructor has to cope with members that
    // were never set.
    if (const Status loaded = manager->load(); !loaded) return loaded.error();
    return manager;
}

BuildManager::BuildManager(App& app, Group& parent, BuildButtons& buttons, Options options)
    : app_(app), buttons_(buttons), options_(std::move(options)), sndMgr_(app), ctx_(app), group_(parent.add<Group>()) {
    group_->toBack();
    ctx_.scene = this;
    ctx_.sndMgr = &sndMgr_;
}

BuildManager::~BuildManager() {
    pause();
    // The parser undoes its run on the level's objects and needs the context, so it goes before
    // both.
    parser_.reset();
    if (group_) group_->removeSelf();
    app_.engine.physics.stop();
    ctx_.onExit();
}

Status BuildManager::load() {
    const LevelDocument document = *loadWithFile(app_.engine.files, FilePath(levelFolder) / options_.level);
    view_ = group_->add<LevelView>(app_, document);
    hints_.emplace(*view_);
    ctx_.camera = &view_->camera();

    initPhysics();
    app_.engine.physics.pause();
    if (const Status made = loadCar(); !made) return made;

    if (app_.config.testMode) showLevelName();
    toolbar_ = group_->add<BuildToolbar>(app_, *view_, sndMgr_);
    alarmSwitch_ = group_->add<AlarmSwitch>(app_, sndMgr_, ctx_.car->equipsMgr());
    alarmSwitch_->setPosition(buttons_.extraButtonPosition());

    // Asks the toolbar, so this may not move above the line that makes it.
    if (!doNotNeedToBuild()) view_->zoomInBuilding();
    view_->showOverview();
    if (doNotNeedToBuild()) putStartMarkLeft();
    return {};
}

// The parts are loaded into a temporary group, which is removed once the car has been made from
// them. The car stays hidden until the first run.
Status BuildManager::loadCar() {
    const auto parts = car::loadExt(app_, *group_, options_.car.document());
    if (!parts) return parts.error();
    car::CarGroup& carGroup = **parts;

    auto& made = view_->ground().add<car::Car>(
        ctx_, carGroup,
        car::Car::Options{.folder = options_.car, .imageWH = carGroup.data->imageWH, .sounds = &sndMgr_});
    carGroup.removeSelf();
    made.setVisible(false);
    ctx_.car = made;
    return made.start([this] {
        ctx_.car->setCollisionListener();
        putCarAtStart();
    });
}

void BuildManager::showLevelName() const {
    group_->add<Text>({.text = options_.level, .fontSize = 64, .color = {1, 0, 0}})
        .setPosition({app_.screen.R - 300, app_.screen.T + 40});
}

// Called on loading and again by each run, so a run starts with these values whatever the last one
// left.
void BuildManager::initPhysics() {
    const GameSettings& game = app_.config.game;
    Physics& physics = app_.engine.physics;
    ctx_.initGravity = {0, car::baseGravity / car::RATE / game.sceneScale / game.carScaleOld};
    physics.setGravity(ctx_.initGravity);
    physics.setScale(car::physicsScale);
}

// Y grows downwards, so the car is raised by half its body's height. With the mark at (1000, 500)
// and a body 80 high, it goes to (740, 460).
void BuildManager::putCarAtStart() const {
    const Vec2 mark = view_->level().startPosMark().position();
    ctx_.car->setPosition(mark.x - runUp, mark.y - ctx_.car->bodyH() / 2);
}

void BuildManager::putStartMarkLeft() const {
    view_->putStartMarkAt({app_.screen.CX * 0.5, app_.screen.CY * 1.2});
}

void BuildManager::forgetZooms(App& app) {
    app.config.game.runZoomRecord = app.config.game.buildZoomRecord = zoomedIn;
}

bool BuildManager::doNotNeedToBuild() const {
    return toolbar_->doNotNeedToBuild();
}

void BuildManager::start() {
    for (const LevelItem* item : view_->level().takeTopLayer())
        view_->buildGroup().stack(*item, item->object().scale());

    if (doNotNeedToBuild()) {
        run();
        // The run has just turned the view to the car, so the mark is placed after it.
        putStartMarkLeft();
    } else {
        view_->playIntro(ctx_.transMgr, [this] { build(); });
    }
}

void BuildManager::run() {
    // A second call during a run changes nothing.
    if (std::exchange(mode_, Mode::Running) == Mode::Running) return;
    pause();
    lastRunEnd_.reset();
    toolbar_->slideOut();
    alarmSwitch_->show();
    buttons_.showMode(doNotNeedToBuild() ? BuildButtons::ModeButton::None : BuildButtons::ModeButton::Build);
    applyZoom();

    initPhysics();
    // If the game is paused, physics waits for onResume.
    if (!isPaused_) app_.engine.physics.start();
    // The items enter the run before the behaviours start, because the parser expects the objects
    // to have their bodies.
    for (LevelItem* item : allItems()) item->enterRun();
    view_->tintLevel(Color::white());

    car::Vehicle& vehicle = *ctx_.car;
    vehicle.setVisible(true);
    putCarAtStart();
    vehicle.resetAllPhysics();
    vehicle.resetTouch();
    vehicle.toFront();
    view_->followCar(vehicle.getBody());

    driveTouch_.emplace(ctx_);
    frame_ = app_.engine.enterFrame.add([this] { runFrame(); });
    // Last, since the on-load actions run inside this call and may reach for the car, the camera
    // or the items.
    startBehaviours();
}

void BuildManager::build() {
    if (std::exchange(mode_, Mode::Building) == Mode::Building) return;
    pause();
    // The actions end first, so that no timer or tween of the run touches the car or the items
    // while they are put back.
    parser_.reset();
    ctx_.starCount = 0;
    sndMgr_.carMoveStop();

    ctx_.car->setVisible(false);
    ctx_.car->resetStatus();
    ctx_.car->removeAllPhysics();
    for (LevelItem* item : allItems()) item->leaveRun();
    view_->tintLevel(buildTint);
    app_.engine.physics.stop();

    toolbar_->slideIn();
    alarmSwitch_->hide();
    buttons_.showMode(BuildButtons::ModeButton::Go);
    applyZoom();
    view_->showBuildSite(outcome_ == Outcome::Finished);
    hints_->update();

    pan_.emplace(app_.engine.input, *view_, *toolbar_);
    frame_ = app_.engine.enterFrame.add([this] { buildFrame(); });
}

// Placed props come first and the level's own members after them. startBehaviours keeps this
// order, so it is also the order of the on-load actions.
std::vector<LevelItem*> BuildManager::allItems() const {
    std::vector<LevelItem*> items = view_->buildGroup().items();
    std::ranges::copy(view_->level().getAllMembers(), std::back_inserter(items));
    return items;
}

void BuildManager::startBehaviours() {
    std::vector<LevelObject*> objects;
    for (const LevelItem* item : allItems()) objects.push_back(&item->levelObject());
    parser_ = std::make_unique<Parser>(ctx_);
    try {
        parser_->registerAll(objects);
    } catch (const Error& error) {
        // Qualified, because the member function fail would hide it. The message then leads with
        // the level, followed by the object and the error.
        runtime::fail("{}: {}", options_.level, error.what());
    }
}

// Returns a reference into the settings, so toggleZoom writes straight to the record of the
// current mode.
int& BuildManager::zoomRecord() const {
    GameSettings& game = app_.config.game;
    return mode_ == Mode::Running ? game.runZoomRecord : game.buildZoomRecord;
}

void BuildManager::applyZoom() {
    const bool isZoomedIn = zoomRecord() == zoomedIn;
    if (mode_ == Mode::Running) {
        isZoomedIn ? view_->zoomInRunning() : view_->zoomOutRunning();
    } else {
        isZoomedIn ? view_->zoomInBuilding() : view_->zoomOutBuilding();
    }
    buttons_.showZoom(isZoomedIn, mode_ == Mode::Running);
}

void BuildManager::toggleZoom() {
    // zoomRecord takes any mode but Running for building, so a press during the intro would change
    // the building record.
    if (mode_ == Mode::Intro) return;
    zoomRecord() = zoomRecord() == zoomedIn ? zoomedOut : zoomedIn;
    applyZoom();
    if (mode_ == Mode::Building) view_->recordBuildPos();
}

void BuildManager::buildFrame() {
    view_->clouds().drift();
    toolbar_->placer().update();
    hints_->update();
}

void BuildManager::runFrame() {
    // The handler stays connected while the game is paused, so onResume has nothing to reconnect.
    if (isPaused_) return;
    ctx_.car->drive();
    view_->clouds().drift();
    if (ctx_.car->getBody().y() > view_->failLine()) {
        // Disconnects this handler first, so the next frame cannot report the same fall again.
        pause();
        fail({RunCause::Kind::failLine});
    }
}

void BuildManager::onPause() {
    isPaused_ = true;
    app_.engine.physics.pause();
    alarmSwitch_->pauseAlarm();
}

void BuildManager::onResume() {
    // A resume without a pause before it does nothing; it would otherwise start physics unasked.
    if (!std::exchange(isPaused_, false)) return;
    // While building, physics stays stopped.
    if (mode_ == Mode::Running) app_.engine.physics.start();
    alarmSwitch_->resumeAlarm();
}

void BuildManager::onRestart() {
    isPaused_ = false;
    // Until this is reset, endRun turns down every further end.
    outcome_ = Outcome::Open;
}

// Unlike onPause, this leaves isPaused_ and physics alone. It cuts off the current mode's frames
// and touches, and may be called in any mode, also when nothing is connected.
void BuildManager::pause() {
    frame_.disconnect();
    pan_.reset();
    driveTouch_.reset();
}

// The listener hears only of the end that endRun accepts.
void BuildManager::fail(const RunCause& cause) {
    if (endRun(Outcome::Failed, cause)) options_.onFail();
}

void BuildManager::finish(int starCount, const RunCause& cause) {
    if (endRun(Outcome::Finished, cause)) options_.onFinish(starCount);
}

bool BuildManager::endRun(Outcome outcome, const RunCause& cause) {
    // A car that has fallen off may yet meet spikes, or the end mark, on its way down.
    if (outcome_ != Outcome::Open) return false;
    outcome_ = outcome;
    // Recorded here, while the star count and the car are still those of the run; build resets
    // both.
    lastRunEnd_ = recordRunEnd(cause, ctx_.starCount, *ctx_.car);
    app_.log.debug("{}: the run ended by {}", options_.level, lastRunEnd_->describe());
    sndMgr_.carMoveStop();
    alarmSwitch_->hide();
    return true;
}

}  // namespace tw::driving
