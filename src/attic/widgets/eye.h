#pragma once

#include <vector>

#include "frame/app.h"

namespace tw::attic {

/// A cartoon eye that looks at a finger, and shuts when it is poked while the eyes tied to it squint.
class Eye : public Group {
public:
    /// A share for each lid.
    struct Lids {
        double top = 0;
        double bottom = 0;
    };

    struct Options {
        FilePath eyeBase;  ///< the white
        FilePath eye;      ///< the pupil
        FilePath eyelid;   ///< both lids
        FilePath mask;
        Lids eyelidRatio;           ///< how much of the eye each covers at rest
        Lids blinkRatio{.top = 1};  ///< how far each closes in a blink
        Vec2 moveRangeRatio{1, 1};  ///< how much of its room the pupil uses
        bool touchable = false;
    };

    Eye(Parent parent, App& app, const Options& options);

    /// Turns the pupil towards a point of the screen.
    void stare(Vec2 target);
    /// The same at once, for calling every frame.
    void enterFrameStare(Vec2 target);
    /// Looks straight ahead after the delay, and opens.
    void resume(Milliseconds delay = 250ms);

    /// Only a closed or squinting eye opens, and it counts as such until its lids are at rest.
    void open(Milliseconds delay = 500ms);
    void blink();
    void close();
    void squint();

    /// Starts following touches, if it was made `touchable`.
    void start();
    /// Replaces its listener for the touches of the whole screen; an empty one leaves it with none.
    void addTouchHandle(TouchListener touchHandle);

    /// Moves the lids at once.
    void setEyelidRatio(Lids ratio);
    void setBlinkRatio(Lids ratio) { blinkRatio_ = ratio; }
    void setMoveRangeRatio(Vec2 ratio) { moveRangeRatio_ = ratio; }
    /// How long the pupil takes to turn.
    void setAlertness(Milliseconds time) { alertness_ = time; }

    /// The tie goes one way: tie each eye of a pair to the other.
    void tiedEyes(Eye& other) { linkedEyes_.emplace_back(other); }
    bool anyTiedEyesClosed() const { return anyTiedEye(&Eye::isClosed); }
    bool anyTiedEyesSquinting() const { return anyTiedEye(&Eye::isSquinting); }
    bool anyTiedEyesDisturbed() const { return anyTiedEye(&Eye::isDisturbed); }

    bool isClosed() const { return isClosed_; }
    bool isSquinting() const { return isSquinting_; }
    /// Whether a finger is on it.
    bool isDisturbed() const { return isDisturbed_; }

    /// The pupil.
    DisplayObject& getEye() const { return pupil_; }

private:
    void onRemove() override { runtimeTouch_.disconnect(); }
    void followTouch(const TouchEvent& event);
    Vec2 pupilPlaceFor(Vec2 target) const;
    /// The y of each lid when it covers that share of the eye.
    Lids lidPlacesAt(Lids cover) const;
    void narrowTo(Lids cover);
    bool anyTiedEye(bool (Eye::*test)() const) const;

    App& app_;
    Tweens& tweens_;
    DisplayObject& white_;
    DisplayObject& pupil_;
    DisplayObject& topLid_;
    DisplayObject& bottomLid_;
    Lids eyelidRatio_;
    Lids blinkRatio_;
    Vec2 moveRangeRatio_;
    Milliseconds alertness_{10};
    bool touchable_;
    bool isClosed_ = false;
    bool isSquinting_ = false;
    bool isDisturbed_ = false;
    std::vector<Handle<Eye>> linkedEyes_;
    Subscription runtimeTouch_;
};

}  // namespace tw::attic
