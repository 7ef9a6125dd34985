/*
 * Parses a behaviour tree kept as the JSON export of an editor, and runs it against an object
 * whose functions print. The export names its functions by strings and the object maps such
 * strings to callables, so a word changed in one has to change in the other.
 */
#include "lab/behaviour_trees/sample_tree.h"

namespace tw::lab::BT {
namespace {

// Of the editor's drawing, only the order and depth of the nodes are kept here.
constexpr std::string_view sampleExport = R"({
  "title": "new Tree", "notes": "", "autolayout": true, "fileversioncreate": "01.04", "fileversionsave": "01.04",
  "nodes": [
    {"id": "__start__", "type": "Start", "name": "", "func": "", "level": 1, "levelindex": 1, "indexchild": 1,
     "children": [
       {"id": "node1", "type": "Selector", "name": "Selector_1", "func": "",
        "level": 2, "levelindex": 2, "indexchild": 1, "children": [
          {"id": "node2", "type": "Filter", "name": "Filter_1", "func": "HasMoney",
           "level": 3, "levelindex": 3, "indexchild": 1, "children": [
             {"id": "node7", "type": "Sequence", "name": "Sequence_1", "func": "",
              "level": 4, "levelindex": 4, "indexchild": 1, "children": [
                {"id": "node8", "type": "Action", "name": "Action_2", "func": "BuySugar",
                 "level": 5, "levelindex": 5, "indexchild": 1},
                {"id": "node9", "type": "Action", "name": "Action_3", "func": "BuyCar",
                 "level": 5, "levelindex": 6, "indexchild": 2}]}]},
          {"id": "node6", "type": "Condition", "name": "Sleepy", "func": "Rest",
           "level": 3, "levelindex": 7, "indexchild": 2},
          {"id": "node5", "type": "Action", "name": "Action_3", "func": "GoHome",
           "level": 3, "levelindex": 8, "indexchild": 3, "selected": true}]}]}]})";

}  // namespace

// Parses the text anew at each call. The result is unwrapped with no fallback, so an edited export
// still has to parse.
Tree sampleTree() {
    return parseTree(sampleExport).value();
}

void runPrintTest(const std::function<void(std::string_view)>& print) {
    const auto no = [] { return false; };
    // The inner lambda copies the view, whose text is a literal, but only refers to `print`, so
    // nothing built from it may outlive this call.
    const auto saying = [&print](std::string_view line) {
        return [&print, line] {
            print(line);
            return true;
        };
    };
    // Five keys are "func" entries of the export. "Sleepy" is the "name" of the condition whose
    // "func" is "Rest".
    const Object object{{"HasMoney", no},
                        {"Sleepy", no},
                        {"Rest", saying("rest")},
                        {"BuyCar", saying("buy car")},
                        {"BuySugar", saying("buy sugar")},
                        {"GoHome", saying("go home")}};
    const Tree tree = sampleTree();
    // The callbacks keep no state, so every pass meets the same answers.
    for (int pass = 0; pass < 20; ++pass) run(tree, object);
}

}  // namespace tw::lab::BT
