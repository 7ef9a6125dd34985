/*
 * Places a toolbar's strip by its picture's height and the screen's edges, and passes the drags of
 * its parts on to the rules.
 */
#include "editor/toolbars/toolbar.h"

#include "editor/panels/layout_image.h"

namespace tw::editor {
namespace {

constexpr double stripExtraHeight = 100;

}  // namespace

Toolbar::Toolbar(Parent parent, Workbench& bench, Rules& rules, const Strip& strip)
    : PartSource(parent, bench), rules_(rules), layoutGroup_(add<Group>()) {
    const Screen& screen = bench.app.screen;
    auto& base = bench.app.images.newImageRect(layoutGroup_, layoutImage("ui1"));
    const double height = base.height() + stripExtraHeight;
    const double whole = height + screen.ppi(strip.rowDrop);
    // With a `whole` of 400 and a `shownShare` of 0.75, the top lies 300 above `screen.B` and the
    // remaining 100 fall below it.
    const double top = screen.B - strip.shownShare * whole;
    stripBounds_ = {screen.L + strip.left, top, screen.R + strip.right, top + height};
    bounds_ = {stripBounds_.xMin, top, stripBounds_.xMax, top + whole};
    base.setSize(stripBounds_.size());
    base.setPosition(stripBounds_.center());
}

void Toolbar::beginDrag(car::PartView& part, Vec2 finger) {
    rules_.begin(part, finger);
    onDragBegan(part);
}

}  // namespace tw::editor
