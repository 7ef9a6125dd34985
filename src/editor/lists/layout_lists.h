#pragma once

#include "editor/lists/part_list.h"

// The lists of the free build: a layout document places the icons, and sprite sheets hold their pictures. Both are the
// game's own data, so a fault in them throws.

namespace tw::editor {

/// The list of a layout in all colours, with a sheet for each in the folder `typeName`.
PartList& loadBlocksFromPSD(App& app, Group& parent, std::string_view id, std::string_view typeName, double scale);
/// The list of a layout whose icons are all in the sheet `typeName`.
PartList& loadOtherFromPSD(App& app, Group& parent, std::string_view id, std::string_view typeName, double scale);

/// Starts parsing the records of the sheets that the toolbars' lists show, so that the free build takes them
/// finished when it opens.
void prefetchListSheets(App& app);
/// The toolbars' list of that id, in its `scrollView`. Any other id is taken for an older layout (see level_lists.h).
ui::DragableScrollView& createScrollViewFromPSD(App& app, Group& parent, Size size, std::string_view id,
                                                std::optional<ui::ListPadding> padding = {});

}  // namespace tw::editor
