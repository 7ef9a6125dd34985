#pragma once

#include <string>
#include <vector>

#include "frame/scenes/my_scene.h"
#include "ui/pages/pager_slide_view.h"

namespace tw::lab {

/// What a developer list shows: one labelled rectangle for each entry.
struct EntryList {
    struct Entry {
        std::string label;
        std::function<void(int pageNo)> open;  ///< given the page that is showing
    };

    std::vector<Entry> entries;
    Size cellSize{500, 200};
    /// With one, a pressed cell shrinks and clicks; without, it changes colour.
    std::optional<double> pressedScale;
    PageNo pageNo;  ///< to turn to at first

    int size() const { return static_cast<int>(entries.size()); }
};

/// Centres the view, which was made for that many records, fills it and puts a backdrop behind it.
void showEntries(MyScene& scene, ui::PagerSlideView& view, const EntryList& list);

}  // namespace tw::lab
