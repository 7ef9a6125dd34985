#pragma once

#include <optional>
#include <vector>

#include "driving/level/level_document.h"
#include "ui/lists/closing_row.h"

namespace tw::driving {

/// Stands in the toolbar for one item that the child has to place. It is hidden while that is in the level.
class PropIcon : public Group {
public:
    PropIcon(Parent parent, App& app, const ItemRecord& record);

    const ItemRecord record;
    double initWidth = 0;  ///< in the row's units
};

/// The toolbar's scrolling row of icons, which closes up behind one that leaves.
class IconRow : public ui::DragableScrollView {
public:
    IconRow(Parent parent, App& app, Size size, const std::vector<ItemRecord>& items);

    // Each does nothing when the icon is already so.
    void hideIcon(PropIcon& icon) { closing_->setShown(icon, false); }
    void showIcon(PropIcon& icon) { closing_->setShown(icon, true); }

private:
    std::optional<ui::ClosingRow> closing_;  ///< absent from a row without icons
};

}  // namespace tw::driving
