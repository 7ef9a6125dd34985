#pragma once

#include <optional>
#include <vector>

#include "driving/level/level_document.h"
#include "driving/level/level_item.h"
#include "runtime/display/group.h"

namespace tw::inline frame {
class App;
}

namespace tw::driving {

/// The layers of a build level's document, shifted so that the end mark stands at the centre of the screen and then
/// onto the grid. Its ancestors must not be scaled while it is made.
class BuildLevel : public Group {
public:
    /// Throws, naming the file and the item, for a sprite that does not exist.
    BuildLevel(Parent parent, App& app, const LevelDocument& document);

    DisplayObject& startPosMark() const { return *startPosMark_; }
    DisplayObject& endPosMark() const { return *endPosMark_; }

    /// The fixed items that are still there, in the document's order, wherever they have been moved since.
    std::vector<LevelItem*> getAllMembers() const;
    /// Takes the items of the top layer off that list.
    std::vector<LevelItem*> takeTopLayer();

    /// What the child has to place. These are not shown here.
    const std::vector<ItemRecord>& movables() const { return movables_; }
    /// Around the part of the level that a car meets, as the document has it, the movable items included: the
    /// overview, the pan and the fail line are measured from it. The ground at the ends and below lies outside.
    const Bounds& extent() const { return extent_; }
    /// Around one of its objects, in its own coordinates.
    std::optional<Bounds> boundsOf(const DisplayObject& object) const;

private:
    LevelItem& createItem(App& app, Group& layer, const ItemRecord& record);

    std::vector<Handle<LevelItem>> members_;
    std::vector<ItemRecord> movables_;
    Handle<DisplayObject> startPosMark_;
    Handle<DisplayObject> endPosMark_;
    Bounds extent_;
};

}  // namespace tw::driving
