#include "editor/toolbars/toolbar.h"

#include "editor/panels/layout_image.h"
#include "frame/display/object_note.h"

namespace tw::editor {
namespace {

constexpr double stripExtraHeight = 100;
constexpr double stripOverhang = 30;  // past each side of the safe area

/// The finger on a part.
struct Hold {
    std::optional<TouchId> finger;
    Vec2 position;
    bool hasMoved = false;
};

}  // namespace

Toolbar::Toolbar(Parent parent, Workbench& bench, Rules& rules, double shownShare)
    : Group(parent), bench_(bench), rules_(rules), layoutGroup_(add<Group>()) {
    const Screen& screen = bench.app.screen;
    auto& base = bench.app.images.newImageRect(layoutGroup_, layoutImage("ui1"));
    const double height = base.height() + stripExtraHeight;
    const double top = screen.B - shownShare * height;
    bounds_ = {screen.L - stripOverhang, top, screen.R + stripOverhang, top + height};
    base.setSize(bounds_.size());
    base.setPosition(bounds_.center());
}

void Toolbar::offer(ui::DragableScrollView& list) {
    list.attachNewCardRender([this](DisplayObject& item) -> DisplayObject* {
        auto& icon = static_cast<PartIcon&>(item);
        return icon.isLocked() || !mayDrag() ? nullptr : createPart(icon);
    });
    list.onNewDragTouch([this](DisplayObject& part, const TouchEvent& event) {
        return drag(static_cast<car::PartView&>(part), event);
    });
    list.render();
}

void Toolbar::makeDraggable(car::PartView& part) {
    bench_.app.touchRecord.addTableListener(part, part,
                                            [this, &part](const TouchEvent& event) { return drag(part, event); });
}

bool Toolbar::drag(car::PartView& part, const TouchEvent& event) {
    Input& input = bench_.app.engine.input;
    Hold& hold = noteOn<Hold>(part);

    if (event.phase == TouchPhase::Began) {
        if (!mayDrag()) return false;
        if (hold.finger) return true;
        hold = {event.id, event.position};
        input.setFocus(part, event.id);
        rules_.begin(part, event.position);
        onDragBegan(part);
        return true;
    }
    // A cancellation that code has made up is for any finger, and has no position.
    const bool isMadeUp = event.id == TouchId::None;
    if (!hold.finger || (event.id != hold.finger && !isMadeUp)) return true;
    if (!isMadeUp) hold.position = event.position;

    if (event.isOver()) {
        input.clearFocus(*std::exchange(hold.finger, std::nullopt));
        onDrop(part, hold.position);
        return true;
    }
    if (!std::exchange(hold.hasMoved, true)) {
        bench_.sndMgr.blockPick();
        onFirstMove(part, event.position);
    }
    rules_.move(part, event.position);
    return true;
}

}  // namespace tw::editor
