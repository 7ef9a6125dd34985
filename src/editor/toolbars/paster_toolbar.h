#pragma once

#include "editor/toolbars/free_toolbar.h"

namespace tw::editor {

/// The free build's second toolbar: four lists of stickers. All of it starts out of view.
class PasterToolbar : public FreeToolbar {
public:
    PasterToolbar(Parent parent, Workbench& bench, Rules& rules, Page& page)
        : FreeToolbar(parent, bench, rules, page,
                      {.layouts = {"5_1", "5_2", "5_3", "5_4"}, .icons = SelectPanel::Icons::Pasters}) {
        selectPanel_.selectByIndex(1);
        selectDrawer_.startHidden();
        scroll();
    }
};

}  // namespace tw::editor
