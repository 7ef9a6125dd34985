#pragma once

#include <string>

#include "frame/app.h"
#include "runtime/display/text.h"
#include "ui/pages/pager_slide_view.h"

namespace tw::ui {

/// A row of dots, one for each page, centred on its origin. Redraw it from a paged view's page renderer.
class DotPager : public Group {
public:
    struct Options {
        double spacing = 80;
        std::string otherImage = image("/scene/select/ui6-heidian-2.png");
        std::string currentImage = image("/scene/select/ui6-heidian-1.png");
    };

    DotPager(Parent parent, App& app, Options options) : Group(parent), app_(app), options_(std::move(options)) {}
    DotPager(Parent parent, App& app);

    /// A dot was released. Listeners stay when the dots are redrawn.
    Listeners<void(int pageNo)> selectPage;

    void render(int currentPageNo, int totalPageNum);
    void clear() { removeChildren(); }

private:
    App& app_;
    Options options_;
};

/// The current page and the number of pages, as a text.
class NumberPager : public Group {
public:
    NumberPager(Parent parent, App& app);

    Text& text() const { return *text_; }
    /// "2/5"
    void render(int currentPageNo, int totalPageNum);

private:
    App& app_;
    Handle<Text> text_;
};

/// Adds the galleries' large pager, which reads "2 / 5", and makes it the view's page renderer.
NumberPager& addPageText(App& app, Group& parent, PagerSlideView& view);

}  // namespace tw::ui
