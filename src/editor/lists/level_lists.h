#pragma once

#include "editor/lists/part_list.h"

// The older part lists, whose layouts are level documents. A missing document gives an empty list. Each list keeps its
// document's loader until it is removed.

namespace tw::editor {

PartList& loadBlocksLayout(App& app, Group& parent, std::string_view layoutId, double scale);
/// The white bricks of layout "1", and the same in every other colour that has icons.
PartList& loadAllBlocks(App& app, Group& parent, double scale);

/// The wheels in three sizes, one list for each, of which one shows.
class WheelLists : public Group {
public:
    using Group::Group;

    /// From 1.
    void showList(int id);
};

WheelLists& loadAllWheels(App& app, Group& parent, double scale);

/// The older list of that id, in its `scrollView`.
ui::DragableScrollView& createScrollView(App& app, Group& parent, Size size, std::string_view id,
                                         std::optional<ui::ListPadding> padding = {});

}  // namespace tw::editor
