#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/base/result.h"

namespace tw::lab::BT {

// Behaviour trees as a tree editor exports them. One pass decides and acts at once, and nothing lasts until the next.

struct Node {
    enum class Type { Start, Selector, Sequence, Filter, Condition, Action };

    Type type = Type::Start;
    std::string name;  ///< of a condition, the function that it asks
    std::string func;  ///< what an action or a condition does, and what a filter asks
    std::vector<Node> children;
};

struct Tree {
    std::vector<Node> nodes;  ///< the first is the start node
};

/// What a tree walks: its functions by the names that the document has for them. An action's answer is ignored.
using Object = std::map<std::string, std::function<bool()>>;

/// From the export's JSON, of which all that is the editor's own is ignored. Fails for an unknown type of node.
Result<Tree> parseTree(std::string_view json);

/// Throws for a function that the object lacks, and for a start node.
bool evaluate(const Node& node, const Object& object);

/// Evaluates the first child of the start node.
void run(const Tree& tree, const Object& object);

}  // namespace tw::lab::BT
