/*
 * Reads a behaviour tree from JSON and walks it against an object's named functions. Parsing is
 * recursive and reports bad input as a failed Result, while the walk throws when a function or a
 * needed node is absent. Nothing is stored between walks, so each run() decides again from the
 * top.
 */
#include "lab/behaviour_trees/interpreter.h"

#include <nlohmann/json.hpp>

#include "runtime/io/json.h"

namespace tw::lab::BT {
namespace {

using enum Node::Type;

Result<std::vector<Node>> parseNodes(const Json& holder, std::string_view key) {
    static const std::map<std::string, Node::Type> types{{"Start", Start},         {"Selector", Selector},
                                                         {"Sequence", Sequence},   {"Filter", Filter},
                                                         {"Condition", Condition}, {"Action", Action}};
    std::vector<Node> nodes;
    for (const Json* record : listAt(holder, key)) {
        // A missing field reads as empty text, so a record without a type fails the lookup below
        // instead of passing unnoticed.
        const auto text = [record](std::string_view field) { return textAt(*record, field).value_or(""); };
        const auto type = types.find(text("type"));
        if (type == types.end()) return failure("a tree has no nodes of type \"{}\"", text("type"));
        auto children = parseNodes(*record, "children");
        // One bad record anywhere below fails the whole parse, and no partial tree comes back.
        if (!children) return children;
        nodes.push_back({type->second, text("name"), text("func"), std::move(*children)});
    }
    return nodes;
}

bool call(const Object& object, const std::string& name) {
    const auto found = object.find(name);
    require(found != object.end(), "the object has no function \"{}\"", name);
    return found->second();
}

const Node& firstOf(const std::vector<Node>& nodes) {
    require(!nodes.empty(), "the tree lacks a node");
    return nodes.front();
}

}  // namespace

Result<Tree> parseTree(std::string_view json) {
    const Result<Json> document = parseJson(json);
    if (!document) return document.error();
    auto nodes = parseNodes(*document, "nodes");
    if (!nodes) return nodes.error();
    return Tree{std::move(*nodes)};
}

bool evaluate(const Node& node, const Object& object) {
    const auto holds = [&object](const Node& child) { return evaluate(child, object); };
    switch (node.type) {
        // Stops at the first child that answers true, so later ones never act. Without children a
        // selector answers false and a sequence true.
        case Selector: return std::ranges::any_of(node.children, holds);
        case Sequence: return std::ranges::all_of(node.children, holds);
        case Filter:
            if (!call(object, node.func)) return false;
            // The child's answer is dropped: once the filter's function agrees, the filter counts
            // as true, and a selector above it looks no further.
            holds(firstOf(node.children));
            return true;
        case Condition:
            // A condition asks `name` and, if that agrees, falls through to run `func` as an
            // action does.
            if (!call(object, node.name)) return false;
            [[fallthrough]];
        case Node::Type::Action: call(object, node.func); return true;
        case Start: break;
    }
    fail("a start node cannot be evaluated");
}

void run(const Tree& tree, const Object& object) {
    // Other top nodes, and further children of the start node, are not evaluated.
    evaluate(firstOf(firstOf(tree.nodes).children), object);
}

}  // namespace tw::lab::BT
