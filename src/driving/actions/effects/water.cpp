/*
 * Builds a strip of water from a level object by laying copies beside it, and makes it flow and
 * hold the car. The constructor lines up a back row, with the target as its second tile, and a
 * front row over it. At each frame on the screen, `carryCar` sets the car's gravity and damping,
 * and `flow` moves the rows at different speeds, sending tiles that leave one end to the other.
 */
#include "driving/actions/effects/water.h"

#include "car/physics/vehicle.h"
#include "driving/actions/run_effects.h"
#include "frame/app.h"

namespace tw::driving {
namespace {

constexpr std::string_view backTile = "/scene/game/road-31.png";
constexpr std::string_view frontTile = "/scene/game/road-30.png";
constexpr double unscaledTileWidth = 993;
// Units a frame.
constexpr double backSpeed = 8;
constexpr double frontSpeed = 3;
constexpr double dampingInWater = 20;

}  // namespace

Water::Water(Parent parent, const ActionScope& scope, Options options)
    : Group(parent),
      scope_(scope),
      options_(options),
      tileScale_(scope.target->scale()),
      tileWidth_(unscaledTileWidth * std::abs(tileScale_.x)) {
    // `scope.target` must be set, as the initialisers above have already read its scale.
    DisplayObject& target = *scope.target;
    const Vec2 step{tileWidth_, 0};
    back_.emplace_back(addTile(backTile, target.position() - step));
    // Moves the target into this group between the copies, so the front tiles added later cover it
    // too.
    insert(target);
    back_.emplace_back(target);
    // Runs `amount` + 1 times: an amount of 2 gives three tiles after the target, five in the row.
    for (int i = 0; i <= options.amount; ++i) back_.emplace_back(addTile(backTile, back_.back()->position() + step));
    for (const auto& tile : back_) front_.emplace_back(addTile(frontTile, tile->position()));

    // Fixed at creation from the outer edges of the row, before anything has moved.
    leftLimit_ = back_.front()->x() - tileWidth_ / 2;
    rightLimit_ = back_.back()->x() + tileWidth_ / 2;
    link(target, *this);
    frames_ = scope.ctx.app.engine.enterFrame.add(*this, [this] { enterFrame(); });
}

DisplayObject& Water::addTile(std::string_view picture, Vec2 position) {
    DisplayObject& tile = scope_.ctx.app.images.newImageRect(*this, image(picture));
    tile.setPosition(position);
    tile.setScale(tileScale_);
    return tile;
}

void Water::enterFrame() {
    // Reset before the early return, so that water off the screen does not claim the car.
    holdsCar_ = false;
    if (!contentBounds().overlaps(scope_.ctx.app.screen.bounds())) return;
    if (scope_.ctx.car) carryCar();
    flow(back_, backSpeed * options_.dir);
    flow(front_, frontSpeed * options_.dir);
}

// Several waters share one car. One that does not hold it restores normal gravity and damping only
// if no other does, or it would undo the other's effect at each frame.
void Water::carryCar() {
    car::Vehicle& car = *scope_.ctx.car;
    holdsCar_ = contentBounds().overlaps(car.getBody().contentBounds());
    if (holdsCar_) {
        car.setGravityScale(options_.gravity);
        car.setCarDamping(dampingInWater);
    } else if (std::ranges::none_of(scope_.effects.allWater,
                                    [](const auto& other) { return other && other->holdsCar_; })) {
        car.setGravityScale(1);
        car.resetCarDamping();
    }
}

void Water::flow(Row& row, double speed) const {
    // Tiles may have been removed, the target by another action for example, and the loop below
    // dereferences each handle.
    std::erase_if(row, [](const auto& tile) { return !tile; });
    for (const auto& tile : row) tile->translate({speed, 0});

    if (speed < 0 && row.front()->x() - tileWidth_ / 2 < leftLimit_) {
        // With tiles 993 wide, a left limit of 0 and a speed of -8, the front tile's edge reaches
        // -8 and it moves to one width beyond the last: from 488.5 to 5453.5 in a row of five.
        row.front()->setX(row.back()->x() + tileWidth_);
        // Keeps the row ordered from left to right, which `front` and `back` depend on at the next
        // frame.
        std::ranges::rotate(row, row.begin() + 1);
    } else if (speed > 0 && row.back()->x() + tileWidth_ / 2 > rightLimit_) {
        row.back()->setX(row.front()->x() - tileWidth_);
        std::ranges::rotate(row, row.end() - 1);
    }
}

}  // namespace tw::driving
