#include "front/common/select_bkg.h"

#include "frame/app.h"

namespace tw::front {
namespace {

constexpr double driftPerFrame = 0.25;
/// How far beyond the edges of the screen a cloud leaves and comes back.
constexpr double cloudMargin = 158;

}  // namespace

SelectBkg::SelectBkg(Parent parent, App& app)
    : Group(parent),
      app_(app),
      uiMgr_(app, *this, "select"),
      clouds_(uiMgr_.getChild<Group>({"select", "cloud"})),
      bobbing_(*clouds_, app.engine.random, {.reach = 15, .paces = 4}) {
    DisplayObject& road = layer("road");
    road.setXScale(app.screen.RW / road.width());
    app.engine.enterFrame.add(*this, [this] { enterFrame(); });
}

Vec2 SelectBkg::levelWith(std::string_view layerName) const {
    return {app_.screen.CX, layer(layerName).localToContent().y};
}

void SelectBkg::enterFrame() const {
    for (DisplayObject* cloud : clouds_->childView()) {
        cloud->translate({driftPerFrame, 0});
        if (cloud->contentBounds().xMin <= app_.screen.R + cloudMargin) continue;
        // A wide cloud needs more than the margin to come back unseen.
        cloud->setX(app_.screen.L - std::max(cloudMargin, cloud->contentWidth() / 2));
    }
    bobbing_.showAt(app_.engine.clock.now());
}

}  // namespace tw::front
