/*
 * Turns touches on parts into drags, whether a part comes out of a list's icon or already lies
 * elsewhere. Both routes end in `drag`, which notes the holding finger on the part itself and
 * calls the subclass's hooks: `beginDrag`, then `onFirstMove` once and `continueDrag` for each
 * move, and `onDrop` at the end. A touch that ends without a move goes straight from `beginDrag`
 * to `onDrop`.
 */
#include "editor/toolbars/part_source.h"

#include "frame/display/object_note.h"

namespace tw::editor {
namespace {

/// The finger on a part.
struct Hold {
    std::optional<TouchId> finger;
    Vec2 position;
    bool hasMoved = false;
};

}  // namespace

void PartSource::offer(ui::DragableScrollView& list) {
    list.attachNewCardRender([this](DisplayObject& item) -> DisplayObject* {
        auto& icon = static_cast<PartIcon&>(item);
        return icon.isLocked() || !mayDrag() ? nullptr : createPart(icon);
    });
    list.onNewDragTouch([this](DisplayObject& part, const TouchEvent& event) {
        return drag(static_cast<car::PartView&>(part), event);
    });
    list.render();
}

void PartSource::makeDraggable(car::PartView& part) {
    bench_.app.touchRecord.addTableListener(part, part,
                                            [this, &part](const TouchEvent& event) { return drag(part, event); });
}

bool PartSource::drag(car::PartView& part, const TouchEvent& event) {
    Input& input = bench_.app.engine.input;
    Hold& hold = noteOn<Hold>(part);

    if (event.phase == TouchPhase::Began) {
        if (!mayDrag()) return false;
        if (hold.finger) return true;
        // Replacing the whole note also resets `hasMoved`, so `onFirstMove` runs again in this
        // drag.
        hold = {event.id, event.position};
        input.setFocus(part, event.id);
        beginDrag(part, event.position);
        return true;
    }
    // A cancellation that code has made up is for any finger, and has no position.
    const bool isMadeUp = event.id == TouchId::None;
    if (!hold.finger || (event.id != hold.finger && !isMadeUp)) return true;
    if (!isMadeUp) hold.position = event.position;

    if (event.isOver()) {
        // The focus goes by the noted finger, since a made-up cancellation carries
        // `TouchId::None`. The note is emptied before `onDrop`, so the part counts as free by
        // then.
        input.clearFocus(*std::exchange(hold.finger, std::nullopt));
        onDrop(part, hold.position);
        return true;
    }
    if (!std::exchange(hold.hasMoved, true)) {
        bench_.sndMgr.blockPick();
        onFirstMove(part, event.position);
    }
    continueDrag(part, event.position);
    return true;
}

}  // namespace tw::editor
