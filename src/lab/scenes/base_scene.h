#pragma once

#include "frame/scenes/my_scene.h"
#include "ui/buttons/round_button.h"
#include "ui/buttons/ui_button.h"
#include "ui/lists/dragable_scroll_view.h"
#include "ui/pages/pager_slide_view.h"

namespace tw::lab {

/// A developer scene, with the building blocks of a list. The views that it makes are neither placed nor rendered.
class BaseScene : public SceneWith<PageParams> {
public:
    explicit BaseScene(App& app) : BaseScene(app, {2, 3}, {4, 4}) {}

    /// `name` lacks its ".png"; the pressed picture is `name` and "_hover.png".
    ui::UiButton& addTopLeftButton(Group& parent, const std::string& name, Callback action);
    ui::PagerSlideView& addSlideViewWithDotPager(Group& parent, int records);
    ui::PagerSlideView& addSlideViewWithNumberPager(Group& parent, int records);
    ui::DragableScrollView& addDragListView(Group& parent, const ui::DragableScrollView::Options& options);

protected:
    struct Grid {
        int rows;
        int columns;
    };

    BaseScene(App& app, Grid dotted, Grid numbered) : SceneWith(app), dotted_(dotted), numbered_(numbered) {}

private:
    ui::PagerSlideView& addSlideView(Group& parent, Grid grid, int records, const ui::Paddings& paddings);

    Grid dotted_;
    Grid numbered_;
};

/// The same with pages of three by three.
class TestBaseScene : public BaseScene {
public:
    explicit TestBaseScene(App& app) : BaseScene(app, {3, 3}, {3, 3}) {}

    /// Its top left corner lies on the parent's origin.
    ui::RoundButton& createTextButton(Group& parent, std::string text, ui::TouchCallback callback,
                                      double fontSize = 64);
};

/// Puts the view's page number at the foot of the screen.
void addNumberPager(App& app, Group& parent, ui::PagerSlideView& view);

/// Fades back to the list of the developer scenes.
void returnToTestHome(App& app, PageNo pageNo = {});

/// A button in the top left corner that does so, in front of all that the scene holds so far.
ui::UiButton& addReturnButton(MyScene& scene);

/// A plain backdrop on which both white and dark things show.
Rect& addPlainBackground(MyScene& scene);

}  // namespace tw::lab
