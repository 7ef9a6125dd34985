/*
 * Builds the world that the car tests drive in, and the helpers that make, start, drive and tip a
 * car. A car goes from its course document through makeCar to launch; y grows downwards, so places
 * above the ground are negative.
 */
#include "track_test.h"

#include "car/views/simple_car.h"
#include "frame/math/numbers.h"
#include "runtime/display/shapes.h"

namespace tw::test {

using namespace car;

namespace {

constexpr double levelGravity = 4.9 / RATE / 0.2;
constexpr double groundDepth = 1000;

}  // namespace

TrackTest::TrackTest() {
    engine.physics.setScale(physicsScale);
    engine.physics.setGravity({0, levelGravity});
    engine.physics.start();
    world.setPosition(engine.viewport.center());
    flatGround = addGround({{-20'000, 0}, {20'000, 0}});
}

// Each pair of neighbouring points gives one slab with its own shape and picture: (0, 0) and (100,
// -50) make a quadrilateral closed by (100, 1000) and (0, 1000). A slab stays convex even where
// the whole line dips.
Group& TrackTest::addGround(const std::vector<Vec2>& surface) {
    Group& ground = world.add<Group>();
    std::vector<BodyShape> shapes;
    for (size_t i = 1; i < surface.size(); ++i) {
        const std::vector slab{
            surface[i - 1], surface[i], {surface[i].x, groundDepth}, {surface[i - 1].x, groundDepth}};
        shapes.push_back({.geometry = PolygonShape{slab}, .friction = 1, .bounce = 0});
        auto& picture = ground.add<FilledPolygon>(slab);
        picture.setPosition(picture.centerOffset());
        picture.setFillColor(Color::grey(0.5));
    }
    engine.physics.addBody(ground, BodyType::Static, shapes);
    return ground;
}

CarDocument TrackTest::course(std::string_view key) {
    return readCarDocument(engine.files, CarFolder::course(key).document()).value();
}

Car& TrackTest::makeCar(const CarDocument& document, std::string_view courseKey) {
    CarGroup& parts = loadExt(app, stage, document);
    Car& car = world.add<Car>(ctx, parts, Car::Options{CarFolder::course(courseKey), document.imageWH, &sounds});
    parts.removeSelf();
    return car;
}

Car& TrackTest::launch(Car& car, double x) {
    car.start([&] {
           car.setCollisionListener();
           car.setPosition(x, -car.bodyH());
       })
        .value();
    engine.enterFrame.add(car, [&car] { car.drive(); });
    return car;
}

Car& TrackTest::park(std::string_view courseKey, double x) {
    Car& car = launch(makeCar(course(courseKey), courseKey), x);
    wait(1500ms);
    return car;
}

bool TrackTest::driveTo(Car& car, double x, Milliseconds limit) {
    const int direction = sign(x - car.getBody().x());
    car.setDriveDir(direction);
    car.setPower(true);
    // Multiplying by the direction makes one test do for both ways: heading left for -300, a body
    // at -310 gives -10 * -1 = 10 and has arrived.
    const bool arrived = waitUntil([&] { return (car.getBody().x() - x) * direction >= 0; }, limit);
    car.setPower(false);
    return arrived;
}

double TrackTest::tiltOf(const Car& car) {
    return std::abs(angleTranslate(car.getBody().rotation()));
}

void TrackTest::overturn(Car& car, double degrees) {
    const Vec2 pivot = car.getBody().position();
    car.eachSetProperties([&](Body& body) {
        DisplayObject& member = body.object();
        // The offset and the member turn by the same angle, so the car keeps its shape. A member
        // 50 to the right of the pivot ends 50 to its left after 180 degrees.
        member.setPosition(pivot + (member.position() - pivot).rotated(degrees));
        member.rotate(degrees);
    });
    car.setPosition(pivot.x, -car.height() / 2 - 50);
}

}  // namespace tw::test
