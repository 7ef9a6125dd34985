/*
 * Runs a small procession of cars across the road of the home screen on live physics. `onCreate`
 * starts the physics and lays static ground, `onStart` schedules the cars, and the frame handler
 * then keeps them moving and sends those that have left on the right back to their starting
 * points. The cars live in `physicsGroup_`, while `cars_` keeps the start and speed of each.
 */
#include "front/home/parade.h"

#include "car/physics/show_car.h"
#include "frame/app.h"
#include "front/games/random_picks.h"
#include "graphics/polygons/poly.h"
#include "runtime/display/touch_area.h"

namespace tw::front {
namespace {

constexpr int mostCars = 4;
constexpr double carScale = 0.16;
constexpr int carSpeedMin = 30;
constexpr int carSpeedMax = 60;
constexpr int leaderSpeed = 55;

// Design units beyond the edges of the screen.
constexpr double leaderStart = 500;
constexpr int nearestStart = 1000;
constexpr int farthestStart = 4000;
constexpr double finishLine = 50;

// Below the middle of the road's picture.
constexpr double roadDrop = 60;
constexpr double platformDrop = 130;
constexpr double platformScreens = 16;
constexpr double outlineCoarseness = 8;
/// The road's picture in the home layout.
constexpr std::string_view roadPicture = "assets/psd/home/images/road.png";

BodyShape tarmac(ShapeGeometry geometry) {
    return {.geometry = std::move(geometry), .density = 0.2, .friction = 1, .bounce = 0};
}

}  // namespace

HomeScene::HomeScene(MyScene& scene, Group& group, const ui::PsdUiManager& homeUIMgr)
    : BaseGame(scene, group, {.name = "HOME"}),
      road_(homeUIMgr.getChild({"home", "road"})),
      clouds_(*homeUIMgr.getChild<Group>({"home", "yun"}), app.engine.random, {.reach = 10, .paces = 3}) {}

// The path and coarseness have to match what `layRoad` asks for, or the outline prefetched here is
// not the one it uses.
void HomeScene::prefetchRoad(Graphics& graphics) {
    graphics.prefetchOutline(std::string(roadPicture), outlineCoarseness);
}

void HomeScene::onCreate() {
    Physics& physics = app.engine.physics;
    physics.setScale(car::physicsScale);
    physics.setGravity({0, car::baseGravity / car::RATE / app.screen.IPAD_PRO / 0.2});
    physics.start();

    physicsGroup_ = container->add<Group>();
    layRoad();
    // Frames arrive before there are any cars; until `createCars` has run, the handler only moves
    // the clouds.
    frames_ = app.engine.enterFrame.add([this] { enterFrame(); });
}

void HomeScene::layRoad() {
    const Screen& screen = app.screen;
    // The road is only ever enlarged, never shrunk. This must come first, because the body's size
    // and the outline's scale are both taken from the scaled picture.
    if (road_->width() < screen.RW) road_->setScale(screen.RW / road_->width());

    auto& surface = physicsGroup_->add<TouchArea>(road_->contentBounds().size());
    surface.setPosition(road_->position() + Vec2{0, roadDrop});
    const auto outline = graphics::Poly::createByImage(app, ui::LayoutInfo::of(*road_).filePath(), outlineCoarseness,
                                                       surface, road_->xScale() / screen.IPAD_SCALE);
    std::vector<BodyShape> triangles;
    // Triangles are convex, so a road with dips and bumps can be given to the physics as a set of
    // simple polygons.
    for (const graphics::Triangle& corners : outline.toTriangles(surface)) {
        triangles.push_back(tarmac(PolygonShape{{corners.begin(), corners.end()}}));
    }
    app.engine.physics.addBody(surface, BodyType::Static, triangles);

    // The cars start and finish far beyond the ends of the picture.
    auto& platform = physicsGroup_->add<TouchArea>(Size{platformScreens * screen.RW, 0.2 * road_->contentHeight()});
    platform.setPosition({screen.CX, road_->y() + platformDrop});
    app.engine.physics.addBody(platform, BodyType::Static, tarmac(BoundsShape{}));
}

// The delayed call is tied to `physicsGroup_`, which `onExit` removes, so leaving within that step
// creates no cars.
void HomeScene::onStart() {
    // A step later: the step that builds home, behind the logo at the start, is long enough as it is.
    app.engine.timers.after(stepTime, physicsGroup_->whileAlive([this] { createCars(); }));
}

void HomeScene::createCars() {
    const Screen& screen = app.screen;
    Random& random = app.engine.random;
    const auto courses = car::courseInfo();
    // The numbers drawn start from 1, hence the `- 1` below. A catalogue with fewer than four
    // courses gives a shorter parade, without repeats.
    for (const int number : randomSomeUnique(random, 1, static_cast<int>(courses.size()), mostCars)) {
        const car::Course& model = courses[number - 1];
        // The lead goes to the first car that was actually added: if one fails to load, `cars_` is
        // still empty and the next takes its place. The leader starts 500 units out, the others
        // between 1000 and 4000.
        const bool leads = cars_.empty();
        const double behind = leads ? leaderStart : random.integer(nearestStart, farthestStart);
        const Marcher marcher{.initPosX = screen.L - screen.ppi(behind),
                              .randomSpeed = leads ? leaderSpeed : drawSpeed()};
        if (const Status added = addCar(model, marcher); !added) {
            app.log.error("the parade goes without {}: {}", model.key, added.error().reason);
        }
    }
}

// The marcher joins `cars_` only once its car exists, because `enterFrame` dereferences the car
// without a check.
Status HomeScene::addCar(const car::Course& model, Marcher marcher) {
    const auto made = car::addShowCar(context(), *physicsGroup_,
                                      {.folder = car::CarFolder::course(model.key),
                                       .scale = app.screen.ppi(carScale),
                                       .position = {marcher.initPosX, app.screen.CY}});
    if (!made) return made.error();
    marcher.car = *made;
    marcher.car->setDriveDir(1);
    cars_.push_back(marcher);
    return {};
}

int HomeScene::drawSpeed() const {
    return app.engine.random.integer(carSpeedMin, carSpeedMax);
}

void HomeScene::enterFrame() {
    const Screen& screen = app.screen;
    for (Marcher& marcher : cars_) {
        car::Car& vehicle = *marcher.car;
        // The speed is set anew on every frame, with the drive direction supplying its sign.
        vehicle.setSpeed(marcher.randomSpeed * vehicle.getDriveDir());
        // The left edge is tested, so a car is sent back only when the whole of it is 50 units
        // past the screen.
        if (vehicle.contentBounds().xMin <= screen.R + screen.ppi(finishLine)) continue;
        vehicle.repaired();
        vehicle.setPosition(marcher.initPosX, screen.CY);
        // Every lap draws a new speed from 30 to 60, so the leader keeps its fixed 55 only for its
        // first crossing.
        marcher.randomSpeed = drawSpeed();
    }
    clouds_.showAt(app.engine.clock.now());
}

void HomeScene::onPause() {
    app.engine.physics.pause();
}

void HomeScene::onResume() {
    app.engine.physics.start();
}

// The frame handler and `cars_` go before the display objects, so that no frame can reach a car
// that has been removed. Physics stops last, after the container has been emptied.
void HomeScene::onExit() {
    frames_.disconnect();
    cars_.clear();
    container->removeChildren();
    app.engine.physics.stop();
}

}  // namespace tw::front
