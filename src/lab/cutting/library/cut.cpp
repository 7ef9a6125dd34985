/*
 * Builds the materials of a layout and lets the user cut them one at a time. A touch starts a
 * material and blocks the others; its completion frees them again, and the last one to complete
 * reports the end.
 */
#include "lab/cutting/library/cut.h"

#include "frame/display/groups.h"
#include "frame/display/world.h"

namespace tw::lab {

Cut::Cut(Parent parent, App& app, CutInfo info, const MakeMaterial& makeMaterial)
    : Group(parent), app_(app), info_(std::move(info)) {
    // Added before the materials, so that all the papers lie beneath them.
    auto& papers = add<Group>();
    materials_ = add<Group>();
    std::vector<MaterialLayout> layouts = readCutLayout(app.engine.files, info_.layoutJsonFile).value();
    for (MaterialLayout& layout : layouts) {
        std::erase_if(layout.pieces,
                      [this](const auto& piece) { return !info_.materialsData.contains(piece.imageName); });
        // A material without pieces has nothing to start and would never complete, so the whole
        // cutting could not end.
        if (layout.pieces.empty()) continue;
        const CutMaterial::Data data{info_.basePathInfo, layout, papers};
        // A maker has to put its material into the group it is given, for `materials` looks among
        // that group's children.
        adopt(makeMaterial ? makeMaterial(*materials_, data) : materials_->add<CutMaterial>(app, data));
    }
}

void Cut::adopt(CutMaterial& material) {
    material.onCutOff = [this](CutImage& piece, Vec2 offset) { cutOff(piece, offset); };
    material.onComplete = [this, &material] {
        // Cleared before the check below, or the last material would still count as active.
        material.isActive = false;
        stopChildrenTouch(*materials_, false);
        if (std::ranges::none_of(materials(), &CutMaterial::isActive)) onAllComplete(material);
    };
    app_.touchRecord.addFunctionListener(material, [this, &material](const TouchEvent& event) {
        if (stopsReceiveTouchEvent(material)) return false;
        if (event.phase == TouchPhase::Began) {
            // Drops the material's touches, so that another touch does not start its first piece
            // again.
            material.touch.clear();
            onMaterialStarted();
            material.allCutObjects.front()->startToCut();
        }
        return true;
    });
}

void Cut::cutOff(CutImage& piece, Vec2 offset) {
    if (info_.onCutOff) return info_.onCutOff(piece);
    display::changeParent(piece, *this);
    app_.engine.tweens.to(piece, {.x = offset.x, .y = offset.y, .delta = true});
}

void Cut::onMaterialStarted() {
    stopChildrenTouch(*materials_, true);
}

void Cut::onAllComplete(const CutMaterial&) {
    if (info_.onComplete) info_.onComplete();
}

}  // namespace tw::lab
