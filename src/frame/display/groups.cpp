/*
 * Walks, searches and empties display trees, and hangs extra state on single objects as notes.
 * Teardown goes from the leaves up through removeAllChildren and cleanGroup, which call each
 * other. Removing an object can run teardowns that change the tree, so these two take handles and
 * check again before they go on.
 */
#include "frame/display/groups.h"

#include <ranges>

#include "frame/display/object_note.h"
#include "frame/math/points.h"

namespace tw::inline frame {
namespace {

struct Teardowns {
    std::vector<Callback> stack;
};

struct TouchStop {
    bool on = false;
};

}  // namespace

int getZIndex(const DisplayObject& object) {
    require(object.parent(), "an object without a parent has no place among siblings");
    return groupIndexOf(object.parent(), object);
}

int groupIndexOf(const Group* group, const DisplayObject& object, int start) {
    const auto index = group ? group->indexOf(object) : std::nullopt;
    // An index of 2 becomes position 3, and 0 is left free to mean "not found"; with a start of 4,
    // that object gives 0 as well.
    const int position = index ? static_cast<int>(*index) + 1 : 0;
    return position >= start ? position : 0;
}

void allChildren(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    if (const Group* group = object.asGroup()) {
        for (DisplayObject* child : group->children()) allChildren(*child, visit);
    }
    visit(object);
}

Vec2 midPoint2(const Group& group) {
    std::vector<Vec2> positions;
    for (const DisplayObject* child : group.childView()) positions.push_back(child->position());
    return midPoint(positions);
}

void removeAllChildren(Handle<DisplayObject> object) {
    DisplayObject* emptied = object.get();
    if (!emptied) return;
    if (const Group* group = emptied->asGroup()) {
        const auto children = group->children();
        for (DisplayObject* child : children | std::views::reverse) {
            // The list was taken beforehand, so a child that an earlier sibling's teardown has
            // moved elsewhere is passed over.
            if (child->parent() == group) cleanGroup(child);
        }
    }
    emptied->touch.clear();
    emptied->tap.clear();
}

void cleanGroup(Handle<DisplayObject> object) {
    removeAllChildren(object);
    // Emptying the object may already have removed it, hence the second look at the handle.
    if (object) object->removeSelf();
}

void removeAllEvent(DisplayObject& object) {
    allChildren(object, &DisplayObject::removeListeners);
}

void cancelAllTouchEvent(Handle<DisplayObject> object) {
    if (!object) return;
    allChildren(*object,
                [](DisplayObject& each) { each.touch.emit({.phase = TouchPhase::Cancelled, .target = each}); });
}

void aliasRemoveSelf(DisplayObject& object, Callback teardown) {
    auto& stack = noteOn<Teardowns>(object).stack;
    // One finalize listener serves the whole stack, so only the first teardown adds it. It refers
    // to the note's own stack, which must stay in place until then.
    if (stack.empty()) {
        object.finalize.add([&stack] {
            // Moved out first, so that a teardown which registers another does not change the list
            // being walked.
            const auto teardowns = std::move(stack);
            for (const Callback& each : teardowns | std::views::reverse) each();
        });
    }
    stack.push_back(std::move(teardown));
}

void setStopReceiveTouchEvent(DisplayObject& object, bool stop) {
    noteOn<TouchStop>(object).on = stop;
}

bool stopsReceiveTouchEvent(const DisplayObject& object) {
    // Looks without creating a note; an object that was never flagged counts as false.
    const auto* stop = findNoteOn<TouchStop>(object);
    return stop && stop->on;
}

void stopChildrenTouch(Group& group, bool stop) {
    for (DisplayObject* child : group.childView()) setStopReceiveTouchEvent(*child, stop);
}

}  // namespace tw::inline frame
