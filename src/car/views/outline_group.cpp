/*
 * Lays a slightly larger copy of a part's picture behind it, drawn through an outline shader, and
 * rescales that copy so that its rim keeps its width.
 */
#include "car/views/outline_group.h"

#include "car/parts/config.h"
#include "frame/app.h"
#include "graphics/effects/shader.h"
#include "runtime/display/image_rect.h"

namespace tw::car {

OutlineGroup::OutlineGroup(Parent parent, App& app, const std::string& name)
    : PartView(parent, name, *app.service<Config>().picture(name, Config::Detail::Full)),
      imagePath_(Config::getBlockPath(name)),
      selectedOutline_(
          &add<ImageRect>(image().texture(), Size{image().width() + outlineWidth, image().height() + outlineWidth})) {
    selectedOutline_->toBack();
    selectedOutline_->setEffect(app.service<graphics::Shader>().filters.at("colored_outline"));
}

// The group's own scale is divided out. For a picture 100 wide at scale 2 in an unscaled parent,
// the outline is 108 wide and gets 208 / 216, so it shows 208 wide.
void OutlineGroup::scaleOutline() {
    selectedOutline_->setScale({(image().contentWidth() + outlineWidth) / (selectedOutline_->width() * xScale()),
                                (image().contentHeight() + outlineWidth) / (selectedOutline_->height() * yScale())});
}

void OutlineGroup::setOutlineVisible(bool visible) {
    selectedOutline_->setVisible(visible);
}

}  // namespace tw::car
