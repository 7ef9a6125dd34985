/*
 * Builds the small world that the run tests share: a simple cart, boxes with behaviour strings,
 * and a parser over them. Boxes are added first and collected in a list; startRun() then hands
 * that list to a new parser, and visit() brings the car to a place to set off touches. The test
 * object itself serves as the scene, so endings come back to it.
 */
#include "driving/actions/run_test.h"

#include "runtime/display/shapes.h"

namespace tw::test {
namespace {

/// A box on two wheels that nobody turns.
class Cart final : public car::Vehicle {
public:
    Cart(Parent parent, GameContext& ctx)
        : Vehicle(parent, ctx, nullptr, {.speedUpShare = 0.4, .suspension = {30, 1}}) {
        Group& body = add<Group>();
        body.add<Rect>(Size{120, 40});
        // Shapes with the same negative group never collide, so the overlapping boxes and wheels
        // of the cart do not push each other apart.
        const BodyShape box{.filter = {.groupIndex = -1}};
        const BodyShape disc{.geometry = CircleShape{20}, .filter = box.filter};
        std::vector<Member> members{{body, {box}}, {add<Rect>(Size{120, 10}), {box}}};
        for (const double x : {-40, 40}) {
            members.push_back({add<Circle>(20), {disc}});
            // Wheels are 20 in radius and sit 20 below the centre, so the cart reaches 40 down,
            // and 60 to each side.
            members.back().object->setPosition({x, 20});
        }
        launch(std::move(members), {});
        setCollisionListener();
    }

private:
    void spinWheel(size_t, Body&, double) override {}
};

car::Vehicle& makeCart(Group& world, GameContext& ctx) {
    Physics& physics = ctx.app.engine.physics;
    // The scale is set before the cart makes its bodies, which are measured by it.
    physics.setScale(car::physicsScale);
    physics.setGravity({});
    physics.start();
    return world.add<Cart>(ctx);
}

}  // namespace

// Uses world and ctx while the members are still being set up, so both must stay declared before
// car.
RunTest::RunTest() : car(makeCart(world, ctx)) {
    app.sounds.dynamicLoadSounds("build");
    car.setPosition(parkingPlace.x, parkingPlace.y);
    ctx.car = car;
    ctx.scene = this;
}

DisplayObject& RunTest::add(const std::string& name, driving::BehaviourRecord behaviour, Vec2 position, Size size) {
    Rect& box = world.add<Rect>(Bounds::around(position, size));
    engine.physics.addBody(box, BodyType::Static);
    // The list holds plain pointers to what is attached to the box; the box itself belongs to the
    // world group.
    auto& object = *objects_.emplace_back(&box.attach<driving::LevelObject>());
    object.name = object.zcUniqueName = name;
    object.zcUserCustomInfo = std::move(behaviour);
    return box;
}

DisplayObject& RunTest::addSensor(const std::string& name, driving::BehaviourRecord behaviour, Vec2 position) {
    DisplayObject& sensor = add(name, std::move(behaviour), position);
    bodyOf(sensor)->setSensor(true);
    return sensor;
}

void RunTest::startRun() {
    // The old parser must be gone before the new one is made. Assigning alone would build the
    // second while the first still lives.
    parser.reset();
    parser = std::make_unique<driving::Parser>(ctx);
    parser->registerAll(objects_);
}

DisplayObject& RunTest::load(const std::string& onLoad) {
    // Objects of earlier runs stay in the world as bodies but take no part in the new run.
    objects_.clear();
    DisplayObject& object = addSensor("thing", {{Trigger::OnLoad, onLoad}});
    startRun();
    return object;
}

void RunTest::visit(Vec2 place) {
    car.setPosition(place.x, place.y);
    // A resting body notices nothing.
    car.setLinearSpeed({1, 0});
    step(4);
}

// Supplies the layers that road scenery is drawn on; without them such actions add nothing. It
// also clears the scene, so a test that needs endings has to set it again afterwards.
void RunTest::giveRoadLayers() {
    ctx.grounds = world;
    ctx.uiView = stage.add<Group>();
    ctx.cloud1 = stage.add<Group>();
    ctx.scene = nullptr;
}

}  // namespace tw::test
