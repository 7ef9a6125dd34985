/*
 * Files built objects by name within their group and links each one to the layer it came from.
 * Names are looked up one level at a time; a nested group has its own dictionary.
 */
#include "ui/layout/layout_node.h"

namespace tw::ui {

const LayoutInfo& LayoutInfo::of(const DisplayObject& object) {
    const LayoutInfo* info = object.attachment<LayoutInfo>();
    require(info, "the object was not built from a layout document");
    return *info;
}

void LayoutNode::addChild(const std::string& name, DisplayObject& child) {
    if (childrenDict_.emplace(name, child).second) {
        insert(child);
    } else {
        child.removeSelf();
    }
}

Handle<DisplayObject> LayoutNode::getChild(std::string_view name) const {
    if (const auto found = childrenDict_.find(name); found != childrenDict_.end()) return found->second;
    require(!options_.strict, "{}: {} not found!!!", loadPath(), name);
    return nullptr;
}

const LayoutSetting& LayoutNode::getChildCustomSetting(std::string_view name) const {
    return LayoutInfo::of(*getChild(name)).setting();
}

void LayoutNode::centering() {
    // With the content centred on (200, 100), the members move by (-200, -100) and the node goes
    // to where that point lay in its parent, so the two shifts cancel out.
    const Vec2 center = localBounds().center();
    for (DisplayObject* member : childView()) member->translate(-center);
    setPosition(localTransform().apply(center));
}

}  // namespace tw::ui
