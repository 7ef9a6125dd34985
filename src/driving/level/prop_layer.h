#pragma once

#include "driving/level/level_item.h"
#include "runtime/display/group.h"

namespace tw::driving {

/// What lies on top of a level's layers. From back to front: road blocks, ordinary props, props of the top layer.
class PropLayer : public Group {
public:
    using Group::Group;

    /// Takes an item in, upright and at that scale, with its origin where it is on the screen.
    void stack(const LevelItem& item, Vec2 scale);

    std::vector<LevelItem*> items() const;

private:
    size_t placeFor(std::string_view name) const;
};

}  // namespace tw::driving
