#pragma once

#include <vector>

#include "car/physics/car.h"
#include "front/common/bobbing_clouds.h"
#include "front/games/base_game.h"
#include "ui/layout/psd_ui_manager.h"

namespace tw::front {

/// The parade: a few course cars that drive along the road of the home layout for ever, under its bobbing clouds.
/// It has the physics world to itself from `create` until `exit`.
class HomeScene : public BaseGame {
public:
    HomeScene(MyScene& scene, Group& group, const ui::PsdUiManager& homeUIMgr);

    /// Starts tracing the outline of the road for its body, so that the frame that lays the road takes it finished.
    static void prefetchRoad(Graphics& graphics);

private:
    struct Marcher {
        Handle<car::Car> car;
        double initPosX = 0;
        int randomSpeed = 0;
    };

    void onCreate() override;
    void onStart() override;
    void onPause() override;
    void onResume() override;
    void onExit() override;

    void layRoad();
    void createCars();
    Status addCar(const car::Course& model, Marcher marcher);
    int drawSpeed() const;
    void enterFrame();

    Handle<DisplayObject> road_;
    BobbingClouds clouds_;
    Handle<Group> physicsGroup_;
    std::vector<Marcher> cars_;
    Subscription frames_;
};

}  // namespace tw::front
