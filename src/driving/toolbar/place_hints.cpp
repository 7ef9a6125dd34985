/*
 * Collects the level's hints once, by the prefix of their names, and on each update compares them
 * with the props that stand in the build group. Both sides are reduced to a Spot in the ground's
 * own units, so that scrolling the level does not affect the match.
 */
#include "driving/toolbar/place_hints.h"

#include "driving/toolbar/placed_prop.h"

namespace tw::driving {

namespace {

/// In the level's units, along either axis: about as far from the spot as a small child's drop lands.
constexpr double aim = 100;

Vec2 mirroringOf(const DisplayObject& object) {
    return {std::copysign(1.0, object.xScale()), std::copysign(1.0, object.yScale())};
}

}  // namespace

// Each axis is tested alone, so the tolerance is a square: a prop off by 100 on both axes fits,
// one off by 101 on a single axis does not.
bool fills(const Spot& prop, const Spot& place) {
    const Vec2 off = prop.middle - place.middle;
    return prop.name == place.name && prop.mirroring == place.mirroring && std::abs(off.x) <= aim &&
           std::abs(off.y) <= aim;
}

PlaceHints::PlaceHints(LevelView& view) : view_(view) {
    for (const LevelItem* member : view.level().getAllMembers()) {
        if (member->name().starts_with(hintPrefix)) hints_.emplace_back(member->object());
    }
}

void PlaceHints::update() const {
    const Group& ground = view_.ground();
    const auto middleOf = [&](const DisplayObject& object) {
        return ground.contentToLocal(object.contentBounds().center());
    };
    std::vector<Spot> placed;
    for (const LevelItem* item : view_.buildGroup().items()) {
        const auto* prop = dynamic_cast<const PlacedProp*>(&item->object());
        // A prop in hand does not count, so its hint stays until the finger lets go.
        if (prop && !prop->firstStep && !prop->isFocus)
            placed.push_back({item->name(), middleOf(prop->tiedBlock()), prop->mirroring()});
    }
    for (const auto& hint : hints_) {
        if (!hint) continue;
        const LevelItem& item = LevelItem::of(*hint);
        // The name "prop-shadow-of-props-2" is cut to "props-2", to compare with the prop's own.
        const Spot place{std::string_view(item.name()).substr(hintPrefix.size()), middleOf(item.sprite()),
                         mirroringOf(*hint)};
        hint->setVisible(std::ranges::none_of(placed, [&](const Spot& prop) { return fills(prop, place); }));
    }
}

}  // namespace tw::driving
