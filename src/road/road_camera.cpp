/*
 * Builds the camera's layers for one road run, and on each update lets the base class move them
 * before adjusting the zoom of the main layer. The zoom follows how far the chassis is, up or
 * down, from a height taken once in the constructor.
 */
#include "road/road_camera.h"

#include "frame/app.h"

namespace tw::road {

namespace {

constexpr char cloudLayer[] = "cloud1";
constexpr char mainLayer[] = "grounds";

constexpr Vec2 anchorFromCenter{-300, 300};
constexpr double fullSizeBelowStart = 300;
constexpr double scaleLostPerUnit = 0.0001;
constexpr double smallestScale = 0.5;
constexpr double zoomSpeedRatio = 0.03;

}  // namespace

RoadCamera::RoadCamera(App& app, Group& cameraGroup, const front::RoadBackground& sky, const front::RoadLevel& road,
                       DisplayObject& chassis)
    : BuildCamera(app, cameraGroup),
      chassis_(chassis),
      sceneScale_(app.config.game.sceneScale),
      startHeight_(chassis.y() + app.screen.ppi(fullSizeBelowStart)) {
    sky.addToCamera(*this);
    addLayer("front", {.group = road.front});
    addLayer(mainLayer, {.group = road.grounds});
    addLayer("behind", {.group = road.behind});
    setFocus(chassis);
    setPosition(position() + anchorFromCenter * app.screen.IPAD_PRO);
}

void RoadCamera::update() {
    BuildCamera::update();
    zoom();
}

void RoadCamera::zoom() {
    if (!chassis_) return;
    const double distance = std::abs(chassis_->y() - startHeight_);
    // A distance of 2000 asks for a scale of 0.8, and from 5000 on it stays at 0.5.
    if (distance > 0) scale(mainLayer, std::max(1 - distance * scaleLostPerUnit, smallestScale), zoomSpeedRatio);
}

void RoadCamera::lockX(bool locked) {
    BuildCamera::lockX(locked);
    // Set after the base call so that it has the last word, whatever `locked` is.
    getLayer(cloudLayer)->lockX = false;
}

void RoadCamera::lockY(bool locked) {
    BuildCamera::lockY(locked);
    getLayer(cloudLayer)->lockY = true;
}

}  // namespace tw::road
