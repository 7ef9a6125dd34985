#pragma once

#include <memory>

#include "frame/scenes/my_scene.h"

namespace tw::car {
struct CarFolder;
}

namespace tw::road {

class CarGame;
class RoadControls;

/// The road game with its buttons and popups. Opened without a car group, it builds the car from its folder.
class SceneGame final : public SceneWith<RoadGameParams> {
public:
    explicit SceneGame(App& app);
    ~SceneGame() override;

    /// Null between runs.
    CarGame* game() const { return game_.get(); }

private:
    void onCreate() override;
    void onDestroy() override;

    car::CarFolder carFolder() const;
    /// A run that cannot be made is reported, and the scene is left.
    void beginRun();
    void createGame();
    void clear();

    void pauseFrom(Vec2 position);
    void showPause(Vec2 from);
    void showGift(Vec2 from);
    void resumeGame() const;
    void finish();

    void restart();
    void home();
    void edit();
    /// Clears the run behind the loading overlay, and goes on.
    void afterRun(Callback next);
    SceneDescriptor backScene() const;

    std::string gameName_;
    Handle<Group> gameGroup_;
    std::unique_ptr<CarGame> game_;
    Handle<RoadControls> controls_;
};

}  // namespace tw::road
