#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/handle.h"
#include "zonecraft/nodes/custom_class.h"

namespace tw::zonecraft {

class ZonecraftLoader;

/// What every display object made from a document carries. Its kind is its class.
struct ZCNode {
    std::string zcUniqueName;
    std::optional<int> zcTag;  ///< layers and batches have none
    int zcZOrder = 0;          ///< only stored: nodes are stacked in document order
    std::optional<CustomClass> zcUserCustomInfo;
    Handle<ZonecraftLoader> zcParentLoader;  ///< of a main layer, and of what is added to it later

    /// Empty without a custom class.
    std::string userInfoClassName() const { return zcUserCustomInfo ? zcUserCustomInfo->className : ""; }
};

template <typename Object>
std::vector<Object*> liveObjects(const std::vector<Handle<Object>>& handles) {
    std::vector<Object*> objects;
    for (const auto& handle : handles) {
        if (handle) objects.push_back(handle.get());
    }
    return objects;
}

/// The first with that unique name, or null.
template <typename Node>
Node* firstNamed(const std::vector<Node*>& nodes, std::string_view name) {
    const auto found = std::ranges::find_if(nodes, [&](const Node* node) { return node->zcUniqueName == name; });
    return found == nodes.end() ? nullptr : *found;
}

template <typename Node>
std::vector<Node*> onlyTagged(std::vector<Node*> nodes, int tag) {
    std::erase_if(nodes, [&](const Node* node) { return node->zcTag != tag; });
    return nodes;
}

}  // namespace tw::zonecraft
