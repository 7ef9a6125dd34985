#pragma once

#include <array>

#include "car/storage/car_folder.h"
#include "frame/game_context.h"
#include "runtime/display/group.h"

namespace tw::car {
class Car;
}

namespace tw::driving {

/// A window in which a car drives on the spot over an endless road. It shares the physics world with whatever level
/// is there, and touches nothing of it.
class RaceStrip : public Group {
public:
    /// The window's mask lies beside the road's picture. The road stays empty for a car that cannot be made.
    RaceStrip(Parent parent, App& app, const std::string& roadPicture, const car::CarFolder& folder);

    Size roadSize() const { return pieces_.front()->size(); }

private:
    void onRemove() override { ctx_.onExit(); }

    DisplayObject& addPiece(const std::string& picture);
    void addCar(const car::CarFolder& folder);
    void step();

    GameContext ctx_;
    Group& road_;
    std::array<DisplayObject*, 2> pieces_;  ///< of the road, from left to right
    Handle<car::Car> car_;
};

}  // namespace tw::driving
