#pragma once

#include <memory>
#include <optional>

#include "car/storage/car_folder.h"
#include "car/views/car_group.h"
#include "driving/actions/parser.h"
#include "driving/build/clouds.h"
#include "driving/build/drive_touch.h"
#include "front/games/base_game.h"
#include "road/road_camera.h"
#include "road/road_car.h"
#include "road/road_sound_manager.h"

namespace tw::road {

/// One drive along a chain of road levels, from the start mark to the end mark. There is no way to lose.
class CarGame final : public front::BaseGame {
public:
    struct Run {
        Handle<car::CarGroup> carGroup;  ///< at the size at which it drives. The game uses it up
        car::CarFolder folder;
        car::ImageSizes imageWH;
        int levelID = 1;

        // The game has paused itself for these two, and waits to be resumed.
        std::function<void(Vec2 boxOnScreen)> onGift;
        Callback onInterrupted;
        /// The car stands at the goal.
        Callback onFinish;
    };

    /// `create` throws for a car that cannot be made and for a level that is missing or malformed; `exit` then clears
    /// away what there is.
    CarGame(MyScene& scene, Group& container, std::string gameName, std::string courseName, Run run);

    /// The camera glides to the car, and follows it from then on.
    void startTracking();

    RoadCar& car() const { return *car_; }
    RoadSoundManager& sndMgr() { return sndMgr_; }

private:
    void onCreate() override;
    void onStart() override;
    void onPause() override;
    void onResume() override;
    void onExit() override;
    void onSystemSuspend() override;
    /// Only the child ends a pause.
    void onSystemResume() override {}

    driving::DrivingContext& ctx() const { return static_cast<driving::DrivingContext&>(context()); }

    void startPhysics() const;
    void addCar(Group& playGroup);
    void putCarAtStart() const;
    DisplayObject& addBeforeEndMark(std::string_view picture, double distance) const;
    void addCamera(Group& playGroup, const front::RoadBackground& sky);
    void startBehaviours();

    void enterFrame();
    void letGo();
    void openGift();
    void slideToGoal();

    Run run_;
    RoadSoundManager sndMgr_;
    Handle<driving::Clouds> clouds_;
    std::unique_ptr<front::RoadLevel> levelLoader_;
    Handle<RoadCar> car_;
    Handle<DisplayObject> goal_;  ///< never shown: the car stops at its left edge
    Handle<DisplayObject> box_;
    std::unique_ptr<RoadCamera> camera_;
    std::unique_ptr<driving::Parser> parser_;

    std::optional<driving::DriveTouch> driveTouch_;
    Subscription frames_;
    bool gameFinished_ = false;
};

}  // namespace tw::road
