#pragma once

#include <vector>

#include "lab/cutting/library/cut_object.h"
#include "runtime/display/snapshot.h"

namespace tw::lab {

/// A sheet of paper whose pieces are cut out one after another.
class CutMaterial : public Group {
public:
    struct Data {
        roles::SkeletonPaths basePathInfo;
        MaterialLayout layout;
        /// Where the paper goes: beneath the materials, so that one can put things between it and its pieces.
        Handle<Group> papers;
    };

    using MakeCutObject = std::function<CutObject&(Group& material, const CutObject::Data&)>;

    /// Without a maker its pieces are plain ones.
    CutMaterial(Parent parent, App& app, const Data& data, const MakeCutObject& makeCutObject = {});

    const std::string name;
    const Vec2 tiedInfo;
    Handle<Snapshot> tiedCanvas;  ///< the paper
    std::vector<Handle<CutObject>> allCutObjects;
    bool isActive = true;  ///< until all its pieces are cut

    std::function<void(CutImage&, Vec2 offset)> onCutOff;
    Callback onComplete;

protected:
    /// How far a piece is to fly, once it has left a hole in the paper.
    virtual Vec2 flyOutOffset(const CutImage&) const { return tiedInfo; }
    /// Adds an image to what the paper draws next, placed like the piece.
    Shape& stamp(const std::string& path, const CutObject& piece);

    App& app_;

private:
    void onPieceComplete(CutObject& piece, CutImage& cutImage);
};

}  // namespace tw::lab
