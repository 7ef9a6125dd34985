#pragma once

#include "driving/build/build_camera.h"
#include "driving/build/clouds.h"
#include "driving/build/ground_skirt.h"
#include "driving/level/build_level.h"
#include "driving/level/prop_layer.h"
#include "frame/app.h"
#include "frame/time/transition_manager.h"
#include "runtime/display/shapes.h"

namespace tw::driving {

/// What is left of a move of `box` if it must go on touching `view`. Each axis is limited by itself: with `clamp` it
/// goes as far as it can, and without it not at all.
Vec2 limitTranslation(const Bounds& box, const Bounds& view, Vec2 move, bool clamp);

/// The level under its sky, and all the ways in which it moves on the screen: the intro, zooming, panning and
/// following the car. While the child builds, the camera holds an invisible point in the middle of the screen, and the
/// level is moved by moving that point the other way.
class LevelView : public Group {
public:
    LevelView(Parent parent, App& app, const LevelDocument& document);

    /// Holds the level, the props and the car. Its coordinates are those of the physics world.
    Group& ground() const { return ground_; }
    BuildLevel& level() const { return level_; }
    PropLayer& buildGroup() const { return buildGroup_; }
    Clouds& clouds() const { return clouds_; }
    /// Dims the sky and the clouds while props are placed.
    const Rect& greyMask() const { return greyMask_; }
    RunCamera& camera() { return camera_; }

    /// The part of the screen above the toolbar.
    const Bounds& viewBoundary() const { return viewBoundary_; }
    void setToolbarHeight(double height) { viewBoundary_.yMax = app_.screen.B - height; }
    /// The level's fixed items and the ground that carries it on beyond them.
    void tintLevel(Color tint) const;
    /// A car whose y in the ground is greater has fallen off the level.
    double failLine() const;

    /// Shrinks the level until all of it shows.
    void showOverview();
    /// From the overview back to the scale before it, and over to the start mark.
    void playIntro(TransitionManager& transMgr, Callback onComplete);
    /// Moves the level so that the start mark is on that point of the screen.
    void putStartMarkAt(Vec2 point);

    void zoomInBuilding();
    void zoomOutBuilding();
    void zoomInRunning();
    void zoomOutRunning();

    void followCar(DisplayObject& body);
    /// Dims the sky, and glides back to where the child last worked, or to the start mark.
    void showBuildSite(bool atStartMark);
    /// Remembers the present view as the one where the child works.
    void recordBuildPos() { buildPosition_ = startMarkOnScreen(); }

    /// Moves the level at once, unless that would lose it from view. Answers how far it went.
    Vec2 pan(Vec2 move);

private:
    void onRemove() override { camera_.stopTrack(); }

    Vec2 startMarkOnScreen() const { return level_.startPosMark().localToContent(); }
    /// Of the overview, by which it multiplies the scale: the size at which the whole level fits the screen.
    double overviewFit() const;
    Bounds initialBoundary() const;
    Vec2 limited(Vec2 move, bool clamp) const;
    void zoom(double scale);
    void expandBoundaryRect();

    App& app_;

    // From back to front.
    DisplayObject& sky_;
    Clouds& clouds_;
    Rect& greyMask_;
    Group& cameraView_;
    Group& ground_;
    BuildLevel& level_;
    PropLayer& buildGroup_;
    Group& rangeLayer_;
    DisplayObject& viewRange_;

    std::optional<GroundSkirt> skirt_;  ///< made once the marks are at the back
    BuildCamera camera_;
    Bounds viewBoundary_;
    Bounds boundaryRect_;  ///< in the ground: the part of the level that cannot be panned out of view
    double scaleBeforeOverview_ = 1;
    std::optional<Vec2> buildPosition_;  ///< of the start mark on the screen
    bool isFirstLoad_ = false;           ///< the intro has just put the level where building starts
};

}  // namespace tw::driving
