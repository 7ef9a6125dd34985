/*
 * Makes a prop from its toolbar icon, and mirrors it about the middle of its block by moving it
 * back after the change of scale.
 */
#include "driving/toolbar/placed_prop.h"

#include "driving/level/build_rules.h"

namespace tw::driving {

PlacedProp::PlacedProp(Parent parent, App& app, PropIcon& icon, double levelScale)
    : TouchWrapper(parent, app, icon.record.name), tiedSelectObj(icon) {
    item().setActions(icon.record.actions);
    // The icon gives only the signs: with its xScale at -0.4 and a levelScale of 0.8, the prop
    // gets -0.8.
    setScale({std::copysign(levelScale, icon.xScale()), std::copysign(levelScale, icon.yScale())});
    translate(-blockCenter());
}

/// In the parent's coordinates.
Vec2 PlacedProp::blockCenter() const {
    return parent()->contentToLocal(tiedBlock().contentBounds().center());
}

void PlacedProp::flip(Vec2 axes) {
    const Vec2 center = blockCenter();
    scaleBy(axes);
    translate(center - blockCenter());
    snapDropped(item());
}

}  // namespace tw::driving
