/*
 * Counts and frees the display objects under two roots, the stage itself and `offstage_`. Removal
 * and deletion are separate steps: `clear` first empties both roots, then `collectRemoved` deletes
 * what has gathered in the lists.
 */
#include "runtime/display/stage.h"

namespace tw::inline runtime {
namespace {

size_t countBelow(const Group& group) {
    size_t count = group.numChildren();
    for (const DisplayObject* child : group.childView()) {
        if (const Group* inner = child->asGroup()) count += countBelow(*inner);
    }
    return count;
}

}  // namespace

Stage::Stage(const Viewport& viewport, Graphics& graphics, const ErrorBarrier& barrier)
    : Group(*this), viewport_(viewport), graphics_(graphics), barrier_(barrier), offstage_(new Group(*this)) {}

Stage::~Stage() {
    clear();
    delete offstage_;
    detachAll();
    collectRemoved();
}

void Stage::collectRemoved() {
    // A destructor may remove further objects.
    while (!removed_.empty() || !detached_.empty()) {
        // Each list is swapped out before it is walked, so a destructor that appends to it cannot
        // invalidate the loop; the outer loop picks up the additions.
        std::exchange(detached_, {}).clear();
        for (DisplayObject* object : std::exchange(removed_, {})) delete object;
    }
}

void Stage::clear() {
    while (numChildren() > 0 || offstage_->numChildren() > 0) {
        removeChildren();
        offstage_->removeChildren();
    }
    collectRemoved();
}

size_t Stage::objectCount() const {
    return countBelow(*this) + countBelow(*offstage_);
}

}  // namespace tw::inline runtime
