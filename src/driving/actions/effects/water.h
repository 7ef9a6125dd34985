#pragma once

#include <deque>

#include "driving/actions/action.h"
#include "driving/actions/effects/one_per_object.h"

namespace tw::driving {

/// A stretch of endlessly flowing water in two layers, in which the car floats and is braked. It is idle while it is
/// off the screen.
class Water final : public Group, public OnePerObject<Water> {
public:
    struct Options {
        int amount = 0;        ///< one more tile than this lies right of the target, and one left of it
        double gravity = 0.5;  ///< the car's gravity scale in it
        int dir = 1;           ///< 1 flows to the right, -1 to the left, 0 not at all
    };

    /// The scope's target becomes one of its back tiles.
    Water(Parent parent, const ActionScope& scope, Options options);

    /// For good: it stays as it is, and leaves the car alone.
    void comeToRest() { frames_.disconnect(); }

private:
    using Row = std::deque<Handle<DisplayObject>>;

    DisplayObject& addTile(std::string_view picture, Vec2 position);
    void enterFrame();
    void carryCar();
    void flow(Row& row, double speed) const;

    ActionScope scope_;
    Options options_;
    Vec2 tileScale_;
    double tileWidth_;
    double leftLimit_ = 0;
    double rightLimit_ = 0;
    Row back_;  ///< from left to right
    Row front_;
    bool holdsCar_ = false;
    Connection frames_;
};

}  // namespace tw::driving
