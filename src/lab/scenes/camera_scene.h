#pragma once

#include <memory>

#include "frame/display/camera.h"
#include "lab/scenes/base_scene.h"
#include "roles/spine_object.h"
#include "zonecraft/level.h"

namespace tw::lab {

/// A camera whose zoom leaves one height of the screen where it is. Its layers must rest at y = 0.
class AnchoredCamera : public Camera {
public:
    using Camera::Camera;

    /// In content units. Sideways it is the focus that holds the picture.
    Vec2 scaleAnchor;

    void update() override;
};

/// A dog walks between two balls. At the right one the camera zooms in, at the left one out again.
class CameraScene : public BaseScene {
public:
    using BaseScene::BaseScene;

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void onDestroy() override { loader_.reset(); }

    void loadLevel(Group& cameraView);
    void addDog(Group& grounds);
    DisplayObject& addBall(Group& grounds, double x);
    void walkTowards(double x);
    void stopDog();
    void enterFrame();

    std::unique_ptr<zonecraft::LoadedLevel> loader_;
    Handle<DisplayObject> leftFence_;
    Handle<DisplayObject> rightFence_;
    /// Listeners that are tied to it end when the scene hides.
    std::unique_ptr<AnchoredCamera> camera_;
    Handle<roles::SpineObject> dog_;
    Handle<DisplayObject> lBall_;
    Handle<DisplayObject> rBall_;
    double speed_ = 0;  ///< content units a frame
};

}  // namespace tw::lab
