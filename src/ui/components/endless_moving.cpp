#include "ui/components/endless_moving.h"

namespace tw::ui {
namespace {

constexpr double seamOverlap = 10;  // design units

/// Puts the object's origin at that content x.
void moveToContentX(DisplayObject& object, double x) {
    object.setPosition(object.parent()->contentToLocal({x, object.localToContent().y}));
}

}  // namespace

EndlessMoving::EndlessMoving(DisplayObject& target, App& app, Options options)
    : Component(target, app), velocity_(std::abs(options.speed) * options.direction) {
    require(target.asGroup(), "EndlessMoving component must be add to a displayGroupObject");
}

void EndlessMoving::enable() {
    frame_ = app().engine.enterFrame.add([this] {
        wrapChildren();
        moveToContentX(target(), target().localToContent().x + velocity_);
    });
}

void EndlessMoving::wrapChildren() {
    const Group& band = *target().asGroup();
    const auto& screen = app().screen;
    const auto reach = [&](const DisplayObject& child) { return child.contentWidth() / 2 - screen.ppi(seamOverlap); };

    for (DisplayObject* child : band.childView()) {
        if (child->contentBounds().xMax < screen.L) moveToContentX(*child, band.contentBounds().xMax + reach(*child));
    }
    for (DisplayObject* child : band.childView()) {
        if (child->contentBounds().xMin > screen.R) moveToContentX(*child, band.contentBounds().xMin - reach(*child));
    }
}

}  // namespace tw::ui
