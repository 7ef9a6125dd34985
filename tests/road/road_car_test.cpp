/*
 * Checks the car and the camera of the road game with real course data. The cars are loaded as
 * parts, scaled, turned into a RoadCar and started, and are then read through their physics
 * bodies. The camera is stepped by hand over a loaded level, with a plain group in place of the
 * car.
 */
#include "road/road_car.h"

#include "car/courses/course.h"
#include "car/document/data_loader.h"
#include "frame/game_context.h"
#include "road/road_camera.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

class RoadCarTest : public AppTest {
protected:
    RoadCarTest() {
        engine.physics.setScale(car::physicsScale);
        // Without gravity nothing pulls at the car, so a turning wheel owes its speed to the
        // drive.
        engine.physics.setGravity({});
    }

    road::RoadCar& startCar(std::string_view course) {
        const auto folder = car::CarFolder::course(course);
        car::CarGroup& parts = *car::load(app, engine.stage, folder.document(), car::LoadType::Course).value();
        parts.scaleBy(app.config.game.carScale);
        auto& made = engine.stage.add<road::RoadCar>(ctx, parts, road::RoadCar::Options{.folder = folder});
        made.start().value();
        return made;
    }

    GameContext ctx{app};
};

TEST_F(RoadCarTest, EveryCourseCarHasTheSameMassesAndRoundWheels) {
    for (const car::Course& course : car::courseInfo()) {
        SCOPED_TRACE(course.key);
        road::RoadCar& made = startCar(course.key);
        EXPECT_NEAR(bodyOf(made.getBody())->mass(), 5.9, 0.01);
        EXPECT_NEAR(bodyOf(made.getChassis())->mass(), 7.66, 0.01);
        for (const DisplayObject* wheel : made.getWheels()) {
            EXPECT_NEAR(bodyOf(*wheel)->mass(), 1.8, 0.01);
            EXPECT_LT(wheel->width() / wheel->height(), 1.3) << "a track has to be taken apart";
        }
        // Removed before the next car is loaded onto the same stage.
        made.removeSelf();
    }
}

TEST_F(RoadCarTest, OutOfControlNothingTurnsTheWheelsNotEvenASpeedUp) {
    engine.physics.start();
    road::RoadCar& made = startCar("5");
    const Body& wheel = *bodyOf(*made.getWheels().front());
    made.speedUp(100);
    EXPECT_EQ(made.getMaxSpeed(), 180);

    made.setControllable(false);
    made.setSpeed(160);
    engine.step();
    EXPECT_NEAR(wheel.angularVelocity(), 0, 0.01);
    // Control is still off here: the automatic speed drives the wheel where setSpeed could not.
    made.setAutoSpeed(160);
    engine.step();
    EXPECT_GT(wheel.angularVelocity(), 100);
}

using RoadCameraTest = AppTest;

TEST_F(RoadCameraTest, ZoomsOutWithHeightAndNeverFreesTheClouds) {
    Group& view = engine.stage.add<Group>();
    const auto sky = front::RoadBackground::createBackground(app.screen, view, view);
    const auto level = front::RoadLevel::loadLevel(app, view, 1);
    Group& chassis = level->grounds->add<Group>();
    road::RoadCamera camera(app, view, sky, *level, chassis);
    camera.lockY(true);
    camera.lockY(false);

    // The scale drops by 0.0001 for each unit away from y 300: at 0 it is 1 - 0.03, at -1700 it is
    // 1 - 0.2. At 9000 that would give 0.13, so the floor of 0.5 holds.
    for (const auto& [y, scale] : {std::pair{0, 0.97}, {300 - 2000, 0.8}, {300 + 1000, 0.9}, {9000, 0.5}}) {
        chassis.setY(y);
        for (int frame = 0; frame < 400; ++frame) camera.update();
        EXPECT_NEAR(level->grounds->xScale(), scale, 0.001) << y;
        EXPECT_NEAR((chassis.localToContent() - app.screen.center() - Vec2{-300, 300}).length(), 0, 0.01) << y;
    }
    // The view has moved up and down, and lockY(false) was called, yet the cloud keeps its height.
    EXPECT_EQ(sky.cloud1->y(), 0);
}

}  // namespace
}  // namespace tw::test
