#pragma once

#include <string>

#include "lab/cutting/library/cut_material.h"
#include "roles/slot_settings.h"

namespace tw::lab {

struct CutInfo {
    roles::SkeletonPaths basePathInfo;
    std::string layoutJsonFile;
    /// Only these pieces of the layout are cut.
    roles::SlotSettings::Entries materialsData;
    /// Takes a piece over from the stage. Without one, the piece flies off by its material's offset.
    std::function<void(CutImage&)> onCutOff;
    Callback onComplete;
};

/// The cutting of one figure: its materials, around the origin. A touch on a material starts its first piece.
class Cut : public Group {
public:
    using MakeMaterial = std::function<CutMaterial&(Group& materials, const CutMaterial::Data&)>;

    /// Without a maker its materials are plain ones. Throws when the layout cannot be read.
    Cut(Parent parent, App& app, CutInfo info, const MakeMaterial& makeMaterial = {});

    std::vector<CutMaterial*> materials() const { return materials_->childrenOf<CutMaterial>(); }
    void clear() { removeSelf(); }

protected:
    /// A material has been touched for the first time. This one keeps the others waiting.
    virtual void onMaterialStarted();
    /// No material has a piece left.
    virtual void onAllComplete(const CutMaterial& last);

    App& app_;

private:
    void adopt(CutMaterial& material);
    void cutOff(CutImage& piece, Vec2 offset);

    CutInfo info_;
    Handle<Group> materials_;
};

}  // namespace tw::lab
