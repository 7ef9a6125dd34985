#pragma once

#include <vector>

#include "lab/scenes/base_scene.h"

namespace tw::lab {

// Scenes that only start a prototype. A prototype is a group, and ends when that is removed.

class SpinDiskScene : public BaseScene {
public:
    using BaseScene::BaseScene;

private:
    void onCreate() override;
};

class SteeringScene : public BaseScene {
public:
    using BaseScene::BaseScene;

private:
    void onCreate() override;
};

/// Shows one of several prototypes at a time, with a numbered button for each.
class ShelfScene : public TestBaseScene {
public:
    /// Builds a prototype in an empty group.
    using Exhibit = void (*)(MyScene& scene, Group& parent);

protected:
    ShelfScene(App& app, std::vector<Exhibit> exhibits) : TestBaseScene(app), exhibits_(std::move(exhibits)) {}

private:
    void onCreate() override;

    std::vector<Exhibit> exhibits_;
};

/// The role demo, the fish and the water.
class MotionShelfScene : public ShelfScene {
public:
    explicit MotionShelfScene(App& app);
};

/// The spin painting, the scissors and the letter game.
class CraftShelfScene : public ShelfScene {
public:
    explicit CraftShelfScene(App& app);
};

}  // namespace tw::lab
