#pragma once

#include <string>

#include "frame/app.h"
#include "lab/cutting/library/cut_layout.h"
#include "lab/cutting/library/outline_walk.h"
#include "roles/skeleton_paths.h"

namespace tw::lab {

/// A piece that has been cut out. Its first child is its picture.
class CutImage : public Group {
public:
    CutImage(Parent parent, std::string name) : Group(parent), name(std::move(name)) {}

    const std::string name;
};

/// The handle of a cut, which stays on the outline. It is hidden until it is started.
class DragDot : public Circle {
public:
    DragDot(Parent parent, App& app, OutlinePoints outline);

    OutlineWalk walk;

    /// Shows it, and lets a finger lead it.
    void start();
    void clear() { removeSelf(); }

    /// In the coordinates of its parent.
    void advance(Vec2 from, Vec2 to);
    void restartAt(int index);

private:
    App& app_;
};

/// One piece of a material: its picture, the outline to cut along, and the dot that is led round it.
class CutObject : public Group {
public:
    struct Data {
        roles::SkeletonPaths basePathInfo;
        PieceLayout layout;
    };

    CutObject(Parent parent, App& app, const Data& data);

    const std::string imageName;
    const std::string imagePath;
    const std::string outlinePath;  ///< of its outline's image
    Handle<CutObject> nextCutObject;
    /// It is cut out.
    std::function<void(CutObject&, CutImage&)> onComplete;

    // These three go when it is cut out.
    Handle<Group> tiedOutLine;
    Handle<Group> tiedEdge;  ///< the edge dots, hidden
    Handle<DragDot> tiedDragDot;

    virtual void startToCut() { tiedDragDot->start(); }

protected:
    // The hooks of the walk.
    virtual void piecesCut(OutlineWalk&) {}
    /// Completes the cut at the end of the outline.
    virtual bool checkFinished(OutlineWalk& walk);

    /// On the stage, where the piece is, and with the piece's picture.
    virtual CutImage& createCutImage();
    /// Makes the cut image, takes the means of cutting away and reports.
    void complete();

    App& app_;

private:
    Handle<ImageRect> picture_;
};

}  // namespace tw::lab
