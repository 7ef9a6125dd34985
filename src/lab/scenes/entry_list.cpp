/*
 * Fills a paged view with a coloured, labelled rectangle for each entry and opens the entry when
 * its rectangle is released. The renderer given to the view holds its own copy of the list, so the
 * caller's may be gone when a cell is drawn. A CellTouch on each rectangle shows the press, then
 * calls the entry with the page showing at that moment.
 */
#include "lab/scenes/entry_list.h"

#include "frame/display/colors.h"
#include "frame/math/numbers.h"
#include "graphics/touch/touch_handler.h"
#include "lab/scenes/base_scene.h"
#include "ui/buttons/label.h"

namespace tw::lab {
namespace {

Color cellColor(bool pressed) {
    return hexColor(pressed ? "#a9001144" : "#a96511ff");
}

/// The system font has no Chinese.
std::string fontFor(std::string_view label) {
    // One byte outside ASCII selects the font file. As a signed char such a byte would be negative
    // and pass the test, hence the unsigned parameter.
    return std::ranges::all_of(label, [](unsigned char c) { return c < 0x80; }) ? "" : "assets/fonts/chinese.ttc";
}

class CellTouch : public graphics::TouchHandler {
public:
    CellTouch(DisplayObject& cell, App& app, std::optional<double> pressedScale, Callback open)
        : TouchHandler(cell, app), pressedScale_(pressedScale), open_(std::move(open)) {}

private:
    bool onTouch(const TouchEvent& event) override {
        if (event.phase == TouchPhase::Moved) return grip_.holds(event);
        if (event.phase == TouchPhase::Began) {
            grip_.take(event);
            if (pressedScale_) app_.sounds.play("button");
        } else {
            grip_.release();
        }
        // The cell looks released before open_ runs. A touch that ends in another way, such as a
        // cancelled one, also restores it but opens nothing.
        showPressed(grip_.isHeld());
        if (event.phase == TouchPhase::Ended) open_();
        return true;
    }

    void showPressed(bool pressed) {
        if (pressedScale_) {
            object().setScale(pressed ? *pressedScale_ : 1);
        } else {
            // Without a pressedScale the touched object must be a Shape, as the Rect in
            // showEntries() is.
            static_cast<Shape&>(object()).setFillColor(cellColor(pressed));
        }
    }

    std::optional<double> pressedScale_;
    Callback open_;
};

}  // namespace

void showEntries(MyScene& scene, ui::PagerSlideView& view, const EntryList& list) {
    App& app = scene.app;
    addPlainBackground(scene).toBack();
    view.attachCellRender([&app, list](const ui::PagerSlideViewCell& cell, ui::PagerSlideView& pages) -> Group& {
        // Ids start at 1, and at() throws if the view has more cells than the list has entries.
        const EntryList::Entry& entry = list.entries.at(cell.getId() - 1);
        auto& group = pages.layout().add<Group>();
        group.setPosition(cell.position());
        auto& rect = group.add<Rect>(list.cellSize);
        rect.setFillColor(cellColor(false));
        rect.attach<CellTouch>(app, list.pressedScale, [&pages, open = entry.open] { open(pages.getCurrentPageNo()); });
        ui::addText(group, entry.label, {.size = 44, .font = fontFor(entry.label)});
        return group;
    });
    view.setDebug(true);
    view.setPosition(app.screen.center());
    view.render();

    app.log.debug("info: pageNo = {}", list.pageNo.value_or(1));
    // The page may be one of another list.
    if (list.pageNo) view.swithToPage(clamp(*list.pageNo, 1, std::max(view.getTotalPageNum(), 1)));
}

}  // namespace tw::lab
