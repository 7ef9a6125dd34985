#include "editor/toolbars/toolbar.h"

#include "editor/panels/layout_image.h"

namespace tw::editor {
namespace {

constexpr double stripExtraHeight = 100;
constexpr double stripOverhang = 30;  // past each side of the safe area

}  // namespace

Toolbar::Toolbar(Parent parent, Workbench& bench, Rules& rules, double shownShare)
    : PartSource(parent, bench), rules_(rules), layoutGroup_(add<Group>()) {
    const Screen& screen = bench.app.screen;
    auto& base = bench.app.images.newImageRect(layoutGroup_, layoutImage("ui1"));
    const double height = base.height() + stripExtraHeight;
    const double top = screen.B - shownShare * height;
    bounds_ = {screen.L - stripOverhang, top, screen.R + stripOverhang, top + height};
    base.setSize(bounds_.size());
    base.setPosition(bounds_.center());
}

void Toolbar::beginDrag(car::PartView& part, Vec2 finger) {
    rules_.begin(part, finger);
    onDragBegan(part);
}

}  // namespace tw::editor
