/*
 * Turns the parts of a `CarGroup` into a vehicle. Construction moves the wheels into the car
 * itself and everything else into `parts_`, then centres that group. `start` draws the saved
 * picture in its place, lets the subclass shape the members while the parts can still be measured,
 * takes out the equipment, and only then removes the parts and launches. A `parts_` that is gone
 * marks a started car.
 */
#include "car/physics/assembled_car.h"

#include "car/views/car_group.h"
#include "frame/app.h"
#include "frame/display/world.h"
#include "frame/game_context.h"
#include "runtime/display/image_rect.h"

namespace tw::car {

namespace {

// Content units. A car that the editor can make is some hundreds long.
constexpr double smallestPart = 0.5;
constexpr double smallestWheelRadius = 2;
// Limits a part's sides and a wheel's radius, and at the start the whole car.
constexpr double largestCar = 10'000;
constexpr double farthestPart = 100'000;

constexpr Size fakeBrick{100, 100};

}  // namespace

// The base is initialised first, so it reads `options.sounds` before `options_` moves the rest
// away.
AssembledCar::AssembledCar(Parent parent, GameContext& ctx, CarGroup& carGroup, Options options,
                           const Handling& handling)
    : Vehicle(parent, ctx, options.sounds, handling),
      options_(std::move(options)),
      parts_(add<Group>()),
      mirrored_(carGroup.xScale() < 0) {
    takeParts(carGroup);
    centerBody();
    bodyH_ = height();
}

// An object without bounds gets a box at its position, so callers need not handle an absent one.
Bounds AssembledCar::boxInParent(const DisplayObject& object) {
    return object.boundsUnder(object.localTransform()).value_or(Bounds::at(object.position()));
}

/// Written so that a number that is not one fails.
bool AssembledCar::isPossible(const PartView& part) {
    const Bounds box = boxInParent(part);
    const auto isLength = [](double length) { return length >= smallestPart && length <= largestCar; };
    const bool rolls = getBlockType(part.name) != BlockType::Wheel ||
                       (wheelRadius(part) >= smallestWheelRadius && wheelRadius(part) <= largestCar);
    return isLength(box.width()) && isLength(box.height()) && part.position().length() <= farthestPart && rolls;
}

DisplayObject& AssembledCar::addInvisibleRect(Group& parent, const Bounds& box) {
    Rect& rect = parent.add<Rect>(box);
    rect.setVisible(false);
    return rect;
}

void AssembledCar::takeParts(CarGroup& carGroup) {
    for (PartView* part : carGroup.parts()) {
        const bool isWheel = getBlockType(part->name) == BlockType::Wheel;
        part->touch.clear();
        // Moved before it is judged, because `isPossible` measures the part in its parent's
        // coordinates, which must be the car's by then.
        display::changeParent(*part, isWheel ? *this : *parts_);
        if (!isPossible(*part)) {
            part->removeSelf();
        } else if (isWheel) {
            wheelViews_.emplace_back(part);
            // A wheel that comes before the first kept part of the body goes behind the body.
            if (parts_->numChildren() == 0) part->toBack();
        }
    }
}

void AssembledCar::centerBody() {
    // Measured before the invisible brick is added, so that it stays empty for a car of wheels
    // alone. `start` and `makePicture` rely on that.
    pictureBox_ = parts_->boundsUnder({});
    const auto isBrick = [](const PartView* part) { return getBlockType(part->name) == BlockType::Block; };
    if (std::ranges::none_of(partsOf(*parts_), isBrick)) {
        addInvisibleRect(*parts_, Bounds::around(localBounds().center(), fakeBrick));
    }
    // Moves the origin without moving any part: with the middle at (40, 10), the group goes to
    // (40, 10) and a part at (50, 10) goes to (10, 0), which is the same place in the car.
    const Vec2 middle = parts_->localBounds().center();
    parts_->translate(middle);
    for (DisplayObject* part : parts_->childView()) part->translate(-middle);
}

Status AssembledCar::start(const Callback& callback) {
    require(parts_, "a car cannot be started twice");
    // The failures all return before anything in the car has changed.
    if (!pictureBox_ && wheelViews_.empty()) return failure("the car has no part that can be used");
    if (width() > largestCar || height() > largestCar) return failure("the car's parts lie too far apart");
    const auto texture = ctx_.app.engine.graphics.loadTexture(options_.folder.body());
    if (!texture) return texture.error();

    // The order matters: the picture takes its place from `parts_`, the shapes are read from it,
    // and the equipment is taken from it, so it can be removed only after all three.
    Group& body = makePicture(*texture);
    std::vector<Member> members = makeMembers(body);

    const SpeedGauge gauge = [this] { return getSpeed(); };
    equipsMgr_ = std::make_unique<CarEquipMgr>(ctx_, *parts_, options_.equipmentFollowsSpeed ? gauge : nullptr);
    for (const auto& equip : equipsMgr_->equips()) body.insert(*equip);
    parts_->removeSelf();

    launch(std::move(members), callback);
    return {};
}

Group& AssembledCar::makePicture(const std::shared_ptr<Texture>& texture) {
    Group& body = add<Group>();
    body.setPosition(parts_->position());
    // Takes the index of `parts_`, so that wheels stay behind or in front of the body as they
    // were.
    insert(*indexOf(*parts_), body);
    if (!pictureBox_) return body;

    ImageRect& picture = body.add<ImageRect>(texture);
    // The stored width leaves out the picture's transparent border.
    const double storedWidth = options_.imageWH.body.value_or(Size{}).width;
    // An absent, tiny, infinite or NaN width falls back to the picture's own. With a stored width
    // of 600 and parts 300 wide, the scale is 0.5.
    const bool isUsable = storedWidth >= 1 && std::isfinite(storedWidth);
    const double scale = pictureBox_->width() / (isUsable ? storedWidth : picture.width());
    picture.setScale({mirrored_ ? -scale : scale, scale});
    // The box is in the car's coordinates, the picture's position in the body's.
    picture.setPosition(pictureBox_->center() - body.position());
    return body;
}

}  // namespace tw::car
