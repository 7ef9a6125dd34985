#pragma once

#include "frame/sound/sound_manager.h"
#include "ui/pages/pager_slide_view.h"

namespace tw::ui {

/// A whole paged grid over the safe area: lazy, with blank cells, a page text and the page-flip sound.
class SliderView : public Group {
public:
    struct Options {
        int itemCount = 0;
        int rows = 1;
        int columns = 1;
        std::optional<Paddings> paddings;
        /// Fills the group of one cell, which is placed afterwards.
        std::function<void(Group& group, PagerSlideView& view, const PagerSlideViewCell& cell)> fillCell;
        std::optional<int> pageNo;  ///< the page to turn to
    };

    static SliderView& create(App& app, const SoundManager& sndMgr, Group& parent, Options options) {
        return parent.add<SliderView>(app, sndMgr, std::move(options));
    }

    SliderView(Parent parent, App& app, const SoundManager& sndMgr, Options options);

    PagerSlideView& view() const { return *view_; }
    void clearSelf() { removeSelf(); }

private:
    Handle<PagerSlideView> view_;
};

}  // namespace tw::ui
