#pragma once

#include "editor/panels/choice_panels.h"
#include "editor/toolbars/free_toolbar.h"

namespace tw::editor {

/// The free build's first toolbar: bricks, wheels, lights and windows, and at the right edge the colours of the bricks
/// and windows. Only its tabs are in view until it is opened.
class BlockToolbar : public FreeToolbar {
public:
    BlockToolbar(Parent parent, Workbench& bench, Rules& rules, Page& page);

    /// Shows a hand on the tabs, and opens at the first touch there. `onOpened` comes when the entrance is over.
    void createHint(Group& page, Callback onOpened);
    /// Opens at once, for a child who is coming back to a car.
    void skipHint(Callback onOpened);

    void show() override { show(0ms); }
    void hidePanel() override;
    void setPanelsToTop(Group& page) override;

private:
    enum Category { Bricks = 1, Wheels, Lights, Windows };

    void open(Callback onOpened);
    void show(Milliseconds colorPanelDelay);
    void selectList(int id) override;
    void selectColor(std::string_view color);
    bool isColored() const { return currentSelectId() == Bricks || currentSelectId() == Windows; }

    ColorPanel& colorPanel_;
    const Drawer colorDrawer_;
    bool hasEntered_ = false;
};

}  // namespace tw::editor
