/*
 * Runs one drive from building the road to clearing it away. `onCreate` sets up physics, level,
 * car, camera and behaviours, which share the driving context; `onStart` connects frames and
 * touch. Each frame drives the car and compares its head with the gift box and the end mark, which
 * leads to a pause or to the finish. `onExit` takes everything down again.
 */
#include "road/car_game.h"

#include "car/parts/config.h"
#include "driving/actions/behaviour_table.h"
#include "frame/app.h"
#include "frame/display/groups.h"
#include "runtime/display/image_rect.h"

namespace tw::road {

namespace {

constexpr double giftBeforeEnd = 2000;
/// From the road up to the middle of what stands on it, in its heights.
constexpr double standingShare = 0.49;
constexpr double trackingSpeedRatio = 0.01;

bool hasLockedPart(App& app) {
    return std::ranges::any_of(app.service<car::Config>().lockData.entries(),
                               [](const auto& entry) { return entry.second; });
}

}  // namespace

CarGame::CarGame(MyScene& scene, Group& container, std::string gameName, std::string courseName, Run run)
    : BaseGame(scene, container,
               {std::move(gameName), std::move(courseName), std::make_unique<driving::DrivingContext>(scene.app)}),
      run_(std::move(run)),
      sndMgr_(app) {}

void CarGame::onCreate() {
    sndMgr_.init();
    startPhysics();
    container->insert(*run_.carGroup);

    Group& bkgGroup = container->add<Group>();
    Group& playGroup = container->add<Group>();
    const auto sky = front::RoadBackground::createBackground(app.screen, *container, bkgGroup);
    clouds_ = sky.cloud1->add<driving::Clouds>(app, driving::Clouds::Wind::Gusty);
    // The marks, the car, the camera and the behaviours below all use the loaded level, so it has
    // to come first.
    levelLoader_ = front::RoadLevel::loadLevel(app, playGroup, run_.levelID);

    goal_ = addBeforeEndMark("/scene/game/goal.png", 0);
    goal_->setVisible(false);
    box_ = addBeforeEndMark("/scene/game/ui3-Gift-box.png", giftBeforeEnd);
    box_->setVisible(hasLockedPart(app));

    addCar(playGroup);
    addCamera(playGroup, sky);

    // `addCar` and `addCamera` have already entered the car and the camera, so the context is
    // filled before the parser is built on it.
    ctx().sndMgr = &sndMgr_;
    ctx().grounds = levelLoader_->grounds;
    ctx().uiView = container;
    ctx().cloud1 = sky.cloud1;
    startBehaviours();
}

void CarGame::startPhysics() const {
    const GameSettings& game = app.config.game;
    Physics& physics = app.engine.physics;
    // Halving either scale doubles the gravity.
    ctx().initGravity = {0, car::baseGravity / car::RATE / game.sceneScale / game.carScale};
    physics.start();
    physics.setScale(car::physicsScale);
    physics.setGravity(ctx().initGravity);
}

DisplayObject& CarGame::addBeforeEndMark(std::string_view picture, double distance) const {
    DisplayObject& added = app.images.newImageRect(*levelLoader_->grounds, image(picture));
    // The mark lies on the road, and y grows downward: a picture 200 high at distance 2000 is
    // placed 2000 to the left of the mark and 98 above it.
    added.setPosition(levelLoader_->endPosMark->position() - Vec2{distance, standingShare * added.height()});
    return added;
}

void CarGame::addCar(Group& playGroup) {
    car_ = playGroup.add<RoadCar>(ctx(), *run_.carGroup,
                                  RoadCar::Options{.folder = run_.folder, .imageWH = run_.imageWH, .sounds = &sndMgr_});
    run_.carGroup->removeSelf();
    // `value()` throws when the start has failed, which ends `onCreate` before there is a camera
    // or a parser.
    car_->start([this] { putCarAtStart(); }).value();
    car_->setCollisionListener();
    ctx().car = *car_;
}

void CarGame::putCarAtStart() const {
    levelLoader_->grounds->insert(0, *car_);
    const Vec2 mark = levelLoader_->carPosMark->position();
    // Raises the car by half its body height, so a body 120 high has its position 60 above the
    // mark.
    car_->setPosition(mark.x, mark.y - car_->bodyH() / 2);
}

void CarGame::addCamera(Group& playGroup, const front::RoadBackground& sky) {
    camera_ = std::make_unique<RoadCamera>(app, playGroup, sky, *levelLoader_, car_->getChassis());
    camera_->start();
    camera_->update();
    ctx().camera = camera_.get();
}

void CarGame::startBehaviours() {
    std::vector<driving::LevelObject*> objects;
    for (const auto& sprite : levelLoader_->allSprites) objects.push_back(&driving::makeLevelObject(*sprite));
    parser_ = std::make_unique<driving::Parser>(ctx());
    parser_->registerAll(objects);
}

void CarGame::onStart() {
    frames_ = app.engine.enterFrame.add([this] { enterFrame(); });
    driveTouch_.emplace(ctx());
}

void CarGame::startTracking() {
    // There is no camera before `onCreate` has made it, nor after `onExit`.
    if (!camera_) return;
    camera_->track();
    camera_->faceTo(car_->getChassis(), trackingSpeedRatio);
}

void CarGame::onPause() {
    app.engine.physics.pause();
}

void CarGame::onResume() {
    app.engine.physics.start();
}

void CarGame::onSystemSuspend() {
    // Comes before the check, so power, sound and touch focus are dropped even in a game that is
    // already paused or finished. Such a game is not paused again, and `onInterrupted` is not
    // called for it.
    letGo();
    if (isPaused() || gameFinished_) return;
    pause();
    run_.onInterrupted();
}

void CarGame::onExit() {
    // Frames and touch stop first, since their handlers use what is removed next. The camera goes
    // before the car and the level it was built on, and physics stops last. A failed `onCreate`
    // can leave the car empty, hence the check on it.
    frames_.disconnect();
    driveTouch_.reset();
    parser_.reset();
    camera_.reset();
    if (car_) car_->removeSelf();
    levelLoader_.reset();
    removeAllChildren(container);
    app.service<zonecraft::LevelRuntime>().shared.clearTextures();
    app.engine.physics.stop();
}

void CarGame::enterFrame() {
    if (isPaused() || gameFinished_) return;
    car_->drive();
    clouds_->drift();

    const double headPos = car_->getHeadPos();
    // Opens once the car's head has passed the box's left edge. `openGift` hides the box, which
    // keeps this from firing again after the game resumes; a box hidden from the start never
    // opens.
    if (box_->isVisible() && box_->contentBounds().xMin < headPos) openGift();
    if (levelLoader_->endPosMark->contentBounds().xMax < headPos) slideToGoal();
}

void CarGame::letGo() {
    car_->setPower(false);
    sndMgr_.carMoveStop();
    // Drops the finger's hold as well, so that a touch from before the pause doesn't carry over.
    app.engine.input.clearAllFocus();
}

void CarGame::openGift() {
    box_->setVisible(false);
    letGo();
    pause();
    run_.onGift(box_->localToContent());
}

void CarGame::slideToGoal() {
    // Set first: from here on `enterFrame` returns early, so the car is no longer driven and this
    // can't run twice. The game isn't paused, so physics goes on while the car comes to its stop,
    // and `onFinish` waits for that.
    gameFinished_ = true;
    driveTouch_.reset();
    sndMgr_.carMoveStop();
    car_->stop(*goal_, [this] {
        app.engine.input.clearAllFocus();
        camera_->pause();
        run_.onFinish();
    });
}

}  // namespace tw::road
