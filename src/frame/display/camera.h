#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/group.h"

namespace tw::inline frame {

class App;

struct CameraLayer {
    Handle<DisplayObject> group;
    double moveRatio = 1;  ///< how much of the camera's movement and zoom it takes; 0 for none
    bool lockX = false;
    bool lockY = false;
    bool lockScale = false;
};

/// Moves and zooms parallax layers, never the view itself, to hold the focus object's origin on an anchor point of
/// the screen. Speed ratios are the share of the remaining way that one frame covers.
class Camera : public Tracked {
public:
    using Layers = std::map<std::string, CameraLayer, std::less<>>;

    static constexpr double defaultSpeedRatio = 0.08;

    Camera(App& app, Group& view);
    virtual ~Camera() = default;

    Group& getView() const { return *view_; }

    /// The anchor, in content units: the centre of the screen at first.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }

    /// Null when there is none, or it has been removed; the camera then stands still.
    DisplayObject* focusObject() const { return focusObject_.get(); }
    /// Eases over to a new focus. The first focus, or the same one again, is taken and reported at once.
    void setFocus(DisplayObject& object, double speedRatio = defaultSpeedRatio, Callback onComplete = {});
    /// False when the object is in place already, and then nothing is reported.
    virtual bool faceTo(DisplayObject& object, double speedRatio, Callback onComplete = {});

    /// Replaces an earlier layer of that name.
    CameraLayer& addLayer(const std::string& name, CameraLayer layer);
    CameraLayer* getLayer(std::string_view name);
    Layers& layers() { return layers_; }
    /// Removes the layer's group from the display too.
    void rmoveLayer(std::string_view name);

    /// Zooms until the main layer is all but at `target`. A zoom that this replaces never reports.
    void scale(std::string mainLayerName, double target, double speedRatio, Callback onComplete = {});
    bool isScaling() const { return zoom_.has_value(); }

    /// One frame of zooming and of refocusing or following.
    virtual void update();
    /// Starts and stops updating on every frame.
    void track();
    void stopTrack() { tracking_.disconnect(); }

    void setBoundary(const Bounds& boundary) { boundary_ = boundary; }
    /// Jump to one end of the boundary.
    void moveToxMin(double screenWidth) { jump(travel(screenWidth)); }
    void moveToxMax(double screenWidth) { jump(-travel(screenWidth)); }

    /// To and from the coordinates of a layer, or of the view when none is named. Rotations are ignored.
    Vec2 screen2World(Vec2 point, std::string_view layerName = {}) const;
    Vec2 world2Screen(Vec2 point, std::string_view layerName = {}) const;

    /// Removes the view with all it holds. Layers outside it stay.
    virtual void removeSelf();

protected:
    /// From the focus, which exists, to the anchor. Vertically only while the focus's own y is less than the anchor's.
    virtual Vec2 calculateOffset() const;
    /// Moves every layer by its share of an offset in content units.
    void viewTracking(Vec2 offset);

    /// How a refocus goes.
    struct Glide {
        double speedRatio;
        double acceleration = 1;               ///< multiplies the ratio every frame, up to 1
        std::function<bool(Vec2)> hasArrived;  ///< given the offset that is left
        Callback onComplete;
    };
    /// What `faceTo` does, for a subclass with its own idea of a glide.
    bool glideTo(DisplayObject& object, Glide glide);

private:
    struct Zoom {
        std::string mainLayerName;
        double target;
        double speedRatio;
        Callback onComplete;
    };

    const CameraLayer& layerNamed(std::string_view name) const;
    const DisplayObject& frameOf(std::string_view layerName) const;
    Callback zoomStep();
    Callback glideStep();
    double travel(double screenWidth) const;
    void jump(double distance);

    App& app_;
    Handle<Group> view_;
    Layers layers_;
    Vec2 position_;
    Handle<DisplayObject> focusObject_;
    std::optional<Glide> glide_;
    std::optional<Zoom> zoom_;
    std::optional<Bounds> boundary_;
    Subscription tracking_;
};

}  // namespace tw::inline frame
