#pragma once

#include <optional>

#include "attic/toolbar/older_rules.h"
#include "car/views/outline_group.h"
#include "editor/lists/level_lists.h"
#include "editor/panels/choice_panels.h"
#include "editor/panels/select_panel.h"
#include "editor/toolbars/drawer.h"
#include "editor/toolbars/part_source.h"

namespace tw::attic {

/// Resizes a wheel or sticker by a setting from -1 to 1. At 0 it has the scale that it had when it was first set.
void setScaleValue(car::OutlineGroup& part, double setting);
/// How far a scale, by default the part's own, lies above that first one. 0 until there is one.
double getScaleValue(const car::OutlineGroup& part, std::optional<double> scale = {});

/// The free build's older toolbar: one strip for bricks, wheels in three sizes and two further lists. It starts out
/// centred on its parent's origin, and must be moved into place before the first drag. Its bench's grid is of whole
/// cells, as its rules want.
class Toolbar : public editor::PartSource {
public:
    struct Options {
        /// Whether the colour panel is in use. Without it the wheel panel comes in after its list, and then stays.
        bool isShow = true;
        /// When a finger leaves a list or a part.
        Callback releaseHiddenDetect;
    };

    Toolbar(Parent parent, editor::Workbench& bench, Options options);

    /// Where nothing can be dropped: from the top of the strip down, as it lay when this was first asked for.
    const Bounds& getBounds();
    /// Rolls the lists in from the left.
    void scroll();

    const Rules& rules() const { return rules_; }
    /// The category chosen last, from 1.
    int currentBricks() const { return currentBricks_; }
    editor::ColorPanel& colorPanel() const { return colorPanel_; }
    editor::WheelPanel& wheelPanel() const { return wheelPanel_; }
    editor::SelectPanel& selectPanel() const { return selectPanel_; }

private:
    void placePanels();
    void addLists();
    ui::DragableScrollView& addList(Group& parent, std::string_view id);
    void selectCategory(int id);
    void showCurrentCategory();

    car::PartView* createPart(editor::PartIcon& icon) override;
    void beginDrag(car::PartView& part, Vec2 finger) override;
    void continueDrag(car::PartView& part, Vec2 finger) override { rules_.move(part, finger); }
    void onDrop(car::PartView& part, Vec2 finger) override;

    Options options_;
    Rules rules_;
    Group& layoutGroup_;
    ImageRect& base_;
    Group& bricksGroup_;  ///< one child for each category
    editor::ColorPanel& colorPanel_;
    editor::WheelPanel& wheelPanel_;
    editor::SelectPanel& selectPanel_;
    // Made once all is in place, since a drawer rests where it finds its object.
    std::optional<editor::Drawer> stripDrawer_;
    std::optional<editor::Drawer> colorDrawer_;
    std::optional<editor::Drawer> wheelDrawer_;
    std::vector<ui::DragableScrollView*> lists_;
    int currentBricks_ = 1;
    std::optional<Bounds> bounds_;
};

}  // namespace tw::attic
