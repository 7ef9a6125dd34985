/*
 * Builds the bottom strip and slides it in and out of view. The background's size sets the room
 * for the icon row, the height reported to the level view and both resting places. The placer is
 * switched along with each slide, before the movement starts.
 */
#include "driving/toolbar/build_toolbar.h"

#include "frame/app.h"

namespace tw::driving {

namespace {

constexpr Milliseconds slideTime = 300ms;

Size addBackground(App& app, Group& strip) {
    ImageRect& picture = app.images.newImageRect(strip, image("/scene/build/ui-kuang2.png"));
    picture.setWidth(app.screen.RW);
    return picture.size();
}

}  // namespace

BuildToolbar::BuildToolbar(Parent parent, App& app, LevelView& view, BuildSoundManager& sndMgr)
    : Group(parent),
      strip_(add<Group>()),
      stripSize_(addBackground(app, strip_)),
      screenBottom_(app.screen.B),
      row_(strip_.add<IconRow>(app, stripSize_, view.level().movables())),
      toolKit_(add<ToolKit>(app, sndMgr, row_)),
      placer_(app, view, row_, toolKit_, sndMgr, *this),
      transMgr_(app) {
    view.setToolbarHeight(stripSize_.height);
    strip_.setPosition({app.screen.CX, screenBottom_ - stripSize_.height / 2});
    strip_.tap.add([](const TapEvent&) { return true; });
    slideOut();
}

void BuildToolbar::slideIn() {
    placer_.setEnabled(true);
    slideTo(screenBottom_ - stripSize_.height / 2);
}

void BuildToolbar::slideOut() {
    placer_.setEnabled(false);
    // The strip's centre goes 0.6 of its height below the screen's edge: at a height of 200, its
    // top ends 20 out of sight.
    slideTo(screenBottom_ + 0.6 * stripSize_.height);
}

void BuildToolbar::slideTo(double y) {
    // Drops a slide still under way, so that two do not pull the strip in opposite directions.
    transMgr_.cancelAll();
    transMgr_.add(strip_, {.time = slideTime, .y = y});
}

}  // namespace tw::driving
