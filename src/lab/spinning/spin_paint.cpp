/*
 * Keeps a masked plate turning and paints on it wherever the touch position is. The touch listener
 * only stores or clears that position; the painting happens once a frame, so a resting finger
 * still draws a line as the plate moves beneath it.
 */
#include "lab/spinning/spin_paint.h"

#include "frame/display/backgrounds.h"
#include "frame/display/colors.h"
#include "frame/settings/assets.h"
#include "lab/spinning/plate.h"
#include "runtime/display/mask.h"

namespace tw::lab {

SpinPaint::SpinPaint(Parent parent, App& app) : Group(parent), painter_(app) {
    app.touchRecord.addFunctionListener(addFullScreenBackground(app.screen, *this, image("/scene/draw/bg.png")),
                                        TOUCH_BLOCKER);
    plate_ = add<Snapshot>(app.images.sizeOf(plateImage()));
    layPlate(app, *plate_);
    const std::string mask = roles::SkeletonPaths::materialPath() + "images/plate_mask.png";
    plate_->setMask({.texture = app.engine.graphics.loadTexture(mask).value()});

    painter_.addCanvas(*plate_);
    painter_.setBrushColor(hex2rgb("e2a946"));
    painter_.setBrushSize(0.5);
    painter_.setBrushType("brushMarker");

    app.touchRecord.addFunctionListener(*plate_, [this](const TouchEvent& event) {
        if (!event.isOver()) touchPos_ = event.position;
        if (event.phase == TouchPhase::Ended) touchPos_.reset();
        return true;
    });
    app.engine.enterFrame.add(*this, [this] { enterFrame(); });
}

void SpinPaint::enterFrame() {
    // Half a degree a frame makes a full turn in 720 frames. The turn comes first, so the brush
    // meets the plate at its new angle.
    plate_->rotate(0.5);
    if (!touchPos_) return;
    painter_.onDrawEvent(*plate_, *touchPos_);
    painter_.invalidate();
}

}  // namespace tw::lab
