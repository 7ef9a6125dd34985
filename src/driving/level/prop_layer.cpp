/*
 * Keeps level items in drawing order by working out a child index for each one it takes in. Each
 * child must carry a `LevelItem`, or `items` throws.
 */
#include "driving/level/prop_layer.h"

namespace tw::driving {

void PropLayer::stack(const LevelItem& item, Vec2 scale) {
    DisplayObject& object = item.object();
    // Read before `insert`, which changes the parent that the object's coordinates refer to.
    const Vec2 position = contentToLocal(object.localToContent());
    insert(placeFor(item.name()), object);
    object.setPosition(position);
    object.setScale(scale);
    object.setRotation(0);
}

std::vector<LevelItem*> PropLayer::items() const {
    std::vector<LevelItem*> all;
    for (const DisplayObject* child : childView()) all.push_back(&LevelItem::of(*child));
    return all;
}

size_t PropLayer::placeFor(std::string_view name) const {
    if (isInTopLayer(name)) return numChildren();
    const std::vector<LevelItem*> all = items();
    // An ordinary prop goes in at the index of the first top-layer one.
    const auto liesAbove = isProp(name) ? isInTopLayer : isProp;
    const auto lowest = std::ranges::find_if(all, liesAbove, &LevelItem::name);
    return lowest == all.end() && !isProp(name) ? 0 : lowest - all.begin();
}

}  // namespace tw::driving
