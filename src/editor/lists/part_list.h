#pragma once

#include <string>
#include <vector>

#include "frame/app.h"
#include "ui/lists/dragable_scroll_view.h"

namespace tw::editor {

/// The side of the least area from which an icon can be taken, before its list's scale.
inline constexpr double brickTouchSize = 130;
inline constexpr double sheetTouchSize = 120;

/// Stands for one kind of part in a toolbar.
class PartIcon : public Group {
public:
    /// Takes the picture over, and takes its position.
    PartIcon(Parent parent, std::string name, DisplayObject& picture, double minTouchSize);

    /// Darkens the icon and puts a padlock on it.
    void lock(App& app);
    bool isLocked() const { return isLocked_; }

    const std::string name;

private:
    bool isLocked_ = false;
};

/// A row of icons. A coloured list holds the row once for each colour, and shows one of them.
class PartList : public Group {
public:
    static constexpr std::string_view firstColor = "yellow";

    PartList(Parent parent, App& app) : Group(parent), app_(app) {}

    /// Makes the picture an icon of the list, or of the row of that colour.
    PartIcon& addIcon(std::string name, DisplayObject& picture, double minTouchSize, std::string_view color = {});
    /// Locks the icons that the lock table names now.
    void lockBlocks();
    /// Scales the finished list, and centres it on its parent's origin.
    void arrange(double scale);

    /// Changes nothing in a list without colours.
    void showColor(std::string_view color);
    /// In the order in which they were added.
    const std::vector<PartIcon*>& icons() const { return icons_; }

private:
    Group& rowOf(std::string_view color);

    App& app_;
    std::vector<PartIcon*> icons_;
    std::map<std::string, Group*, std::less<>> colorRows_;
};

/// Puts a list into a new drag-out strip in front of `parent`'s children, from the strip's left edge on. The caller
/// attaches its callbacks and then calls `render`. The padding defaults to a narrow margin.
ui::DragableScrollView& scrollView(App& app, Group& parent, Size size, PartList& list,
                                   std::optional<ui::ListPadding> padding = {});

}  // namespace tw::editor
