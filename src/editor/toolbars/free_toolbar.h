#pragma once

#include <array>

#include "car/views/outline_group.h"
#include "editor/panels/select_panel.h"
#include "editor/toolbars/drawer.h"
#include "editor/toolbars/toolbar.h"

namespace tw::editor {

/// What the free build's two toolbars are alike in: four lists, and tabs at the left edge that choose among them.
/// The strip starts out of view.
class FreeToolbar : public Toolbar {
public:
    /// The page, which keeps its controls out of the way of a drag.
    class Page {
    public:
        virtual void hide() = 0;
        virtual void show() = 0;
        virtual void setCanGoToNextStep(bool can) = 0;

    protected:
        ~Page() = default;
    };

    // The strip with its panels.
    virtual void show();
    void hide();
    /// The panels alone.
    virtual void hidePanel() { selectDrawer_.hide(); }

    /// Moves the panels to the front of the page, above its buttons.
    virtual void setPanelsToTop(Group& page) { page.insert(selectPanel_); }
    /// Rolls the lists in from the left.
    void scroll();
    /// Makes the size of a part fresh from this toolbar the middle of the slider for that wheel or sticker.
    void makeTargetScalable(car::OutlineGroup& target) const;

protected:
    struct Options {
        std::array<std::string_view, SelectPanel::cardCount> layouts;
        SelectPanel::Icons icons;
        double freshScale = 1;  ///< of a wheel or sticker, on top of the catalogue's
    };

    FreeToolbar(Parent parent, Workbench& bench, Rules& rules, Page& page, const Options& options);

    /// Answers false, and never calls back, when the strip is up already.
    bool showStrip(Callback onArrival = {});
    virtual void selectList(int id);
    int currentSelectId() const { return currentSelectId_; }
    /// Whether it is the toolbar in use, even if its strip is down for a change of list.
    bool isUp() const { return isUp_; }
    PartList& partList(int id) const;
    ui::DragableScrollView& list(int id) const { return *lists_.at(id - 1); }

    SelectPanel& selectPanel_;
    const Drawer selectDrawer_;

private:
    void addList(std::string_view layout);
    void showCurrentList();

    car::PartView* createPart(PartIcon& icon) override;
    void onDragBegan(car::PartView& /*part*/) override { page_.hide(); }
    void onFirstMove(car::PartView& part, Vec2 finger) override;
    void onDrop(car::PartView& part, Vec2 finger) override;

    Page& page_;
    const double freshScale_;
    const Drawer stripDrawer_;
    std::vector<ui::DragableScrollView*> lists_;
    int currentSelectId_ = 1;
    bool isUp_ = false;
};

}  // namespace tw::editor
