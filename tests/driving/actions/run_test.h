#pragma once

#include "car/physics/vehicle.h"
#include "driving/actions/parser.h"
#include "support/app_test.h"

namespace tw::test {

/// A run of hand-made objects, in a weightless world, with a plain car far from them all.
class RunTest : public AppTest, protected driving::RunEnding {
protected:
    using Trigger = driving::Trigger;

    static constexpr Vec2 parkingPlace{-5000, 0};
    static constexpr Vec2 middle{1000, 1000};

    RunTest();

    /// A fixed box of that name, both as sprite name and as unique name.
    DisplayObject& add(const std::string& name, driving::BehaviourRecord behaviour = {}, Vec2 position = middle,
                       Size size = {200, 100});
    /// The same, for the car to pass through.
    DisplayObject& addSensor(const std::string& name, driving::BehaviourRecord behaviour, Vec2 position = middle);
    /// Begins a run over all that was added, in place of the one before.
    void startRun();
    /// Begins a run over nothing but a new object with that on-load string.
    DisplayObject& load(const std::string& onLoad);

    /// Puts the car there, and waits for what that sets off.
    void visit(Vec2 place);
    void giveRoadLayers();

    Group& world = stage.add<Group>();
    driving::DrivingContext ctx{app};
    car::Vehicle& car;
    std::unique_ptr<driving::Parser> parser;
    std::vector<std::string> endings;       ///< what the scene was told
    std::vector<driving::RunCause> causes;  ///< of each fail and finish

private:
    void pause() override { endings.emplace_back("pause"); }
    void fail(const driving::RunCause& cause) override {
        endings.emplace_back("fail");
        causes.push_back(cause);
    }
    void finish(int starCount, const driving::RunCause& cause) override {
        endings.push_back(fmt::format("finish {}", starCount));
        causes.push_back(cause);
    }

    std::vector<driving::LevelObject*> objects_;
};

}  // namespace tw::test
