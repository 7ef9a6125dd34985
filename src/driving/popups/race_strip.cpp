/*
 * Drives a real physics car over two road pieces that take turns. Each frame `step` sets the car's
 * speed, shifts the road group back by the car's position so that the car stays in the window, and
 * moves a piece that has gone out on the left to the right end.
 */
#include "driving/popups/race_strip.h"

#include "car/physics/show_car.h"
#include "driving/popups/picture_mask.h"
#include "frame/app.h"

namespace tw::driving {

namespace {

constexpr uint16_t stripCategory = 4;
constexpr double carScale = 0.15;
constexpr double driveSpeed = 15;

// The solid part of the road's picture, in heights below its centre.
constexpr double groundTop = 0.37;
// A picture 200 high is solid from 74 to 90 below its centre.
constexpr double groundBottom = 0.45;

}  // namespace

RaceStrip::RaceStrip(Parent parent, App& app, const std::string& roadPicture, const car::CarFolder& folder)
    : Group(parent), ctx_(app), road_(add<Group>()), pieces_{&addPiece(roadPicture), &addPiece(roadPicture)} {
    pieces_.back()->setX(roadSize().width);
    setMask(maskFor(app, roadPicture));
    app.engine.physics.start();
    addCar(folder);
}

DisplayObject& RaceStrip::addPiece(const std::string& picture) {
    ImageRect& piece = ctx_.app.images.newImageRect(road_, picture);
    const auto [width, height] = piece.size();
    const Bounds ground{-width / 2, groundTop * height, width / 2, groundBottom * height};
    ctx_.app.engine.physics.addBody(
        piece, BodyType::Static,
        {.geometry = PolygonShape::box(ground), .friction = 1, .filter = {stripCategory, stripCategory}});
    return piece;
}

void RaceStrip::addCar(const car::CarFolder& folder) {
    // Category and mask let the car meet only the strip's road; the shared negative group keeps
    // its own parts from colliding with each other.
    const auto made = car::addShowCar(
        ctx_, road_, {.folder = folder, .scale = carScale, .filter = {stripCategory, stripCategory, -1}});
    if (!made) return;
    car_ = *made;
    ctx_.app.engine.enterFrame.add(*car_, [this] { step(); });
}

void RaceStrip::step() {
    car_->setSpeed(driveSpeed);
    road_.setX(-car_->getBody().x());

    auto& [left, right] = pieces_;
    const double width = roadSize().width;
    // With pieces 500 wide at 0 and 500, the left one moves to 1000 once the road reaches -500.
    // The swap keeps the pair in left-to-right order for the next check.
    if (road_.x() + left->x() <= -width) {
        left->setX(right->x() + width);
        std::swap(left, right);
    }
}

}  // namespace tw::driving
