/*
 * Checks how a physical Car is made from the views of a stored one and how it behaves on a track.
 * A test takes a course document, changes it or the views built from it, makes a Car and launches
 * it, then lets time pass before it looks at tilt, mass and position. Since y grows downwards and
 * the road lies at 0, a car on the road has negative heights. The mass is expected to be 13.56 and
 * 1.8 for each wheel, whatever the bricks.
 */
#include "car/courses/course.h"
#include "car/views/simple_car.h"
#include "runtime/display/image_rect.h"
#include "track_test.h"

namespace tw::test {
namespace {

using namespace car;
using testing::DoubleNear;

class CarTest : public TrackTest {
protected:
    static bool isWheel(const PartRecord& part) { return getBlockType(part.name) == BlockType::Wheel; }
    // Relies on the picture being the body's first child.
    static const DisplayObject& pictureOf(const Car& car) { return car.getBody().child(0); }

    /// The little car, with its views changed before the car is made of them.
    Car& tampered(const std::function<void(CarGroup&)>& tamper) {
        // The views are changed after loading, so faults that the parser would refuse can still
        // reach the Car. The result is not started; the tests launch it themselves.
        CarGroup& parts = loadExt(app, stage, course(littleCar));
        tamper(parts);
        return world.add<Car>(ctx, parts, Car::Options{CarFolder::course(littleCar), parts.data->imageWH});
    }
};

// The ground rises by 200 over a length of 800, runs level and falls again, so the drive to 5000
// covers both slopes.
TEST_F(CarTest, EveryCourseCarStandsLevelAndDrivesOverGentleGround) {
    addGround({{600, 0}, {1400, -200}, {2000, -200}, {2800, 0}});
    for (const Course& course : courseInfo()) {
        SCOPED_TRACE("course " + course.key);
        Car& car = park(course.key);
        EXPECT_LT(tiltOf(car), 3);
        EXPECT_LT(velocityOf(car).length(), 1);
        // A car with two wheels weighs 13.56 + 3.6 = 17.16.
        EXPECT_THAT(car.getMass(), DoubleNear(13.56 + 1.8 * car.getWheels().size(), 0.02));

        EXPECT_TRUE(driveTo(car, 5000, 4s));
        wait(1s);
        EXPECT_LT(tiltOf(car), 3);
        // Each car must be gone before the next is parked, and the counts below show that it takes
        // its bodies and joints along. The two bodies that remain are the track's own and the
        // ground added above.
        car.removeSelf();
    }
    EXPECT_EQ(engine.physics.bodyCount(), 2);
    EXPECT_EQ(engine.physics.jointCount(), 0);
}

TEST_F(CarTest, OnlyAWheelListedBeforeEveryOtherPartIsDrawnBehindTheBody) {
    CarDocument document = course(littleCar);
    // Puts the other parts first and the wheels last, keeping the order within both groups.
    std::ranges::stable_partition(document.children, std::not_fn(isWheel));
    // Brings the last wheel to the very front, so one wheel precedes the other parts and the rest
    // follow them. The order of the parts is what decides between behind and in front.
    std::ranges::rotate(document.children, document.children.end() - 1);
    const Car& car = launch(makeCar(document));

    EXPECT_LT(car.indexOf(*car.getWheels().at(0)), car.indexOf(car.getBody()));
    EXPECT_GT(car.indexOf(*car.getWheels().at(1)), car.indexOf(car.getBody()));
}

// The picture's scale times its stored width gives the width the parts take up, about 242.
// Mirroring the parts must turn the sign of the horizontal scale alone.
TEST_F(CarTest, ThePictureFitsThePartsAndIsMirroredWithThem) {
    CarDocument document = course(littleCar);
    const double scale = pictureOf(launch(makeCar(document))).xScale();
    const double partsWidth = scale * document.imageWH.body->width;
    EXPECT_THAT(partsWidth, DoubleNear(242, 15));

    const Car& mirrored = launch(tampered([](CarGroup& parts) { parts.scaleBy({-1, 1}); }));
    EXPECT_THAT(pictureOf(mirrored).scale(), IsAt(-scale, scale));

    // Without stored sizes the fit has to come out the same, to within rounding.
    document.imageWH = {};
    EXPECT_THAT(pictureOf(launch(makeCar(document))).contentWidth(), DoubleNear(partsWidth, 1e-6));
}

// The body must exist and keep its mass even when no brick gives it a shape. Staying within 300 of
// the start shows that it neither fell through the road nor was flung away.
TEST_F(CarTest, StartsWithoutBricksOrWithoutWheels) {
    for (const auto& kept : std::vector<std::vector<BlockType>>{
             {BlockType::Wheel}, {BlockType::Paster}, {BlockType::Block}, {BlockType::Wheel, BlockType::Paster}}) {
        CarDocument document = course(littleCar);
        std::erase_if(document.children,
                      [&](auto& part) { return !std::ranges::count(kept, getBlockType(part.name)); });
        Car& car = launch(makeCar(document));
        wait(2s);
        EXPECT_THAT(car.getMass(), DoubleNear(13.56 + 1.8 * car.getWheels().size(), 0.02));
        EXPECT_THAT(car.getBody().position(), IsNear(0, 0, 300));
    }
}

TEST_F(CarTest, ACarOfManyBricksKeepsItsOutlineWithFewShapes) {
    CarDocument document = course(littleCar);
    document.children.clear();
    // Builds a wall of 15 columns and 10 rows. The whole-number division i / 15 gives the row, and
    // a brick 119 high on a spacing of 94 reaches 25 into the next one, as studs do.
    for (int i = 0; i < 150; ++i) {
        document.children.push_back({.name = "blocks-block-yellow-11",
                                     .position = {126.0 * (i % 15), 94.0 * (i / 15)},
                                     .anchor = Vec2{0, 1},
                                     .wh = {126, 119}});
    }
    Car& car = makeCar(document);
    // Read before the launch, as the car stands. With no wheels it rests on its lower edge, so its
    // centre must settle half this height above the road.
    const double height = car.bodyH();
    launch(car);
    wait(2s);

    // With 150 bricks, one shape per brick would exceed this limit, so neighbours have to be
    // merged.
    EXPECT_LT(bodyOf(car.getBody())->shapeCount(), 100);
    // Merging must not change the lower edge, or the car would sink or float.
    EXPECT_THAT(car.getBody().y(), DoubleNear(-height / 2, 3));
    EXPECT_LT(tiltOf(car), 1);
}

// A part with a zero, tiny, huge or undefined measure is left out, and the car runs on the rest.
// In each round one fault hits the first part and the first wheel, which leaves one wheel and a
// mass of 13.56 + 1.8 = 15.36.
TEST_F(CarTest, DropsImpossibleParts) {
    const double nan = std::nan("");
    const std::function<void(PartView&)> faults[] = {
        [](PartView& part) { part.setScale(0); },      [](PartView& part) { part.setYScale(1e-9); },
        [](PartView& part) { part.setScale(1e12); },   [=](PartView& part) { part.setXScale(nan); },
        [=](PartView& part) { part.setX(nan); },       [](PartView& part) { part.setY(1e30); },
        [=](PartView& part) { part.setRotation(nan); }};
    for (const auto& spoil : faults) {
        Car& car = launch(tampered([&](CarGroup& parts) {
            spoil(*parts.parts().front());
            for (PartView* part : parts.parts()) {
                // Leaves the lambda after the first wheel, so the other one stays whole.
                if (part->blockType == BlockType::Wheel) return spoil(*part);
            }
        }));
        wait(1s);
        EXPECT_EQ(car.getWheels().size(), 1);
        EXPECT_THAT(car.getMass(), DoubleNear(15.36, 0.02));
        EXPECT_THAT(car.getBody().position(), IsNear(0, 0, 300));
    }
}

// The three cars fail for different reasons: a group scaled to nothing, a part 200,000 away from
// the others, and a folder that does not exist. A refusal is told by the return value, and the
// callback must stay silent.
TEST_F(CarTest, RefusesToStartWhatIsNoCar) {
    Car* const hopeless[] = {&tampered([](CarGroup& parts) { parts.setScale(0); }),
                             &tampered([](CarGroup& parts) { parts.parts().front()->setX(200'000); }),
                             &makeCar(course(littleCar), "nowhere")};
    for (Car* car : hopeless) {
        EXPECT_FALSE(car->start([] { ADD_FAILURE() << "called back"; }));
        // A car that never started must still bear being driven and removed.
        car->drive();
        car->removeSelf();
    }
    EXPECT_EQ(engine.physics.bodyCount(), 1);
}

// The strip at y = 400 shares the car's filter bits, and the ordinary ground at -50 does not. If
// the filter failed, the car would be held up far above the strip.
TEST_F(CarTest, AShowCarTouchesOnlyItsOwnRoadAndOnlyWithItsWheels) {
    const CollisionFilter strip{.categoryBits = 4, .maskBits = 4};
    engine.physics.addBody(world.add<Group>(), BodyType::Static,
                           {.geometry = PolygonShape::box({-500, 400, 500, 500}), .filter = strip});
    addGround({{-500, -50}, {500, -50}});

    CarGroup& parts = loadExt(app, stage, course(littleCar));
    Car& car = world.add<Car>(ctx, parts, Car::Options{.folder = CarFolder::course(littleCar), .simpleBody = true});
    // The filter is set before the launch, so the car never meets the road with other bits.
    car.setFilter({.categoryBits = 4, .maskBits = 4, .groupIndex = -1});
    launch(car);
    wait(2s);

    // As a sensor the body pushes against nothing, so the wheels alone carry the car. Their
    // centres rest about one radius of 30 above the strip.
    EXPECT_TRUE(bodyOf(car.getBody())->isSensor());
    EXPECT_THAT(car.getWheels().front()->y(), DoubleNear(400 - 30, 15));
}

// The speed does not follow the radius steadily: it is 2400 at 40, 2220 at 30 and 2400 again at
// 18. Hence the cases are spread over the sizes, with 46 and 45 lying close together.
TEST(WheelLimits, DependOnTheRadius) {
    struct Case {
        double radius, normal, spedUp;
    };
    for (const auto [radius, normal, spedUp] : {Case{46, 2112, 2552}, Case{45, 2160, 2610}, Case{40, 2400, 2900},
                                                Case{30, 2220, 2682.5}, Case{24, 2328, 2813}, Case{18, 2400, 2813}}) {
        // Turns a limit in degrees per second into the speed of the rim, reduced by the divisor
        // 1.2917. For a radius of 40 a limit of about 4440 gives 77.5 radians per second, 3100 at
        // the rim and 2400 after the division.
        const double toRimSpeed = toRadians(1) * radius / (1 + 17.5 / 60);
        EXPECT_NEAR(wheelLimits(radius).normal * toRimSpeed, normal, 1e-6) << radius;
        EXPECT_NEAR(wheelLimits(radius).spedUp * toRimSpeed, spedUp, 1e-6) << radius;
    }
}

}  // namespace
}  // namespace tw::test
