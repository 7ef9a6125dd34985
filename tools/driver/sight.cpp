#include "driver/sight.h"

#include <map>

#include "runtime/display/shape.h"
#include "runtime/display/text.h"

namespace tw::driver {
namespace {

Bounds overlap(const Bounds& a, const Bounds& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

/// Visits, back to front, the children of every group that is shown, each with the part of the screen open to it.
template <typename Visitor>
void walk(const Group& group, Bounds clip, const Visitor& visit) {
    if (dynamic_cast<const Container*>(&group)) {
        if (!clip.overlaps(group.contentBounds())) return;
        clip = overlap(clip, group.contentBounds());
    }
    for (DisplayObject* child : group.childView()) {
        visit(*child, clip);
        if (child->asGroup() && child->isShown()) walk(*child->asGroup(), clip, visit);
    }
}

}  // namespace

std::vector<Sighting> look(Stage& stage) {
    std::vector<Sighting> seen;
    walk(stage, stage.viewport().visible(), [&](const DisplayObject& object, const Bounds& clip) {
        if (object.asGroup() || !object.isShown()) return;
        const Bounds box = object.contentBounds();
        // What only touches the edge, like the next page of a pager, is not on the screen.
        if (!box.overlaps(clip.grown(-1))) return;
        if (const auto* text = dynamic_cast<const Text*>(&object)) {
            seen.push_back({Sighting::Kind::Text, text->text(), box});
        } else if (const auto* image = dynamic_cast<const Shape*>(&object); image && !image->label().empty()) {
            seen.push_back({Sighting::Kind::Image, std::string(image->label()), box});
        }
    });
    return seen;
}

std::vector<std::vector<Bounds>> touchableAreas(Stage& stage) {
    std::vector<std::vector<Bounds>> families;
    std::map<const Group*, size_t> familyOf;
    walk(stage, stage.viewport().visible(), [&](const DisplayObject& object, const Bounds& clip) {
        if (!object.listens() || !(object.isShown() || object.isHitTestable())) return;
        const Bounds box = object.contentBounds();
        if (!box.overlaps(clip)) return;
        const auto [entry, isNew] = familyOf.emplace(object.parent(), families.size());
        if (isNew) families.emplace_back();
        families[entry->second].push_back(overlap(box, clip));
    });
    return families;
}

}  // namespace tw::driver
