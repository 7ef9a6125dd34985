#pragma once

#include "support/engine_test.h"

namespace tw::test {

/// A running world at 60 units to the metre, pulling down by 600 units a second squared.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { startWorld(); }

    void startWorld() {
        physics.start();
        physics.setScale(60);
        physics.setGravity({0, 10});
    }

    /// A metre square and a kilogram unless told otherwise.
    DisplayObject& box(Vec2 position, BodyType type = BodyType::Dynamic, Size size = {60, 60}) {
        auto& object = level.add<TouchArea>(Bounds::around(position, size));
        physics.addBody(object, type, {.bounce = 0});
        return object;
    }

    /// Its top is at y 0.
    DisplayObject& floor() { return box({0, 30}, BodyType::Static, {20000, 60}); }

    Physics& physics = engine.physics;
    Group& level = stage.add<Group>();
};

}  // namespace tw::test
