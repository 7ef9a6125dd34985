#pragma once

#include "front/common/bobbing_clouds.h"
#include "ui/layout/psd_ui_manager.h"

namespace tw::front {

/// The backdrop of the course select and the gallery: hills, a road along the bottom edge and drifting clouds.
class SelectBkg : public Group {
public:
    SelectBkg(Parent parent, App& app);

    void setRoadLineVisible(bool visible) const { layer("line").setVisible(visible); }
    /// Where the page dots go.
    Vec2 getRoadPosition() const { return levelWith("square1"); }
    Vec2 getNumberPagePosition() const { return levelWith("square1-2"); }
    void clearSelf() { removeSelf(); }

private:
    DisplayObject& layer(std::string_view name) const { return *uiMgr_.getChild({"select", name}); }
    Vec2 levelWith(std::string_view layerName) const;
    void enterFrame() const;

    App& app_;
    ui::PsdUiManager uiMgr_;
    Handle<Group> clouds_;
    BobbingClouds bobbing_;
};

}  // namespace tw::front
