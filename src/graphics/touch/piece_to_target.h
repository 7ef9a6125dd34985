#pragma once

#include <map>
#include <string>

#include "graphics/touch/drag.h"

namespace tw::graphics {

/// The outlines of a puzzle's pieces, which show while a piece is held.
class EdgeGroup : public Group {
public:
    using Group::Group;

    struct Edge {
        Bounds tiedBounds;  ///< content coordinates
    };

    std::map<std::string, Edge> edgeByName;
    int count = 0;  ///< of the pieces not yet placed
};

struct PuzzlePiece {
    std::string name;
    Size originalSize;
    Handle<DisplayObject> tiedEdge;  ///< hidden once the piece is in place
};

/// A piece that snaps into its outline when it is dropped there, and else falls to the bottom of the screen.
class PieceHandler : public DragHandler {
public:
    PieceHandler(DisplayObject& object, App& app, PuzzlePiece piece, EdgeGroup& edgeGroup, Callback onAllPlaced);

    /// It has landed in its place. It may remove the piece.
    Callback onPlaced;

    /// Dropped in its place. It takes touches and ignores them until it has landed, when this handler goes.
    bool isDead() const { return isDead_; }

private:
    bool onTouch(const TouchEvent& event) override;
    void follow(Vec2 movement) override;

    void pickUp();
    void drop();
    void land();
    void glideTo(Vec2 point, Callback onComplete = {});

    PuzzlePiece piece_;
    Handle<EdgeGroup> edgeGroup_;
    Callback onAllPlaced_;
    bool isDead_ = false;
};

inline PieceHandler& moveTouch(App& app, DisplayObject& object, PuzzlePiece piece, EdgeGroup& edgeGroup,
                               Callback onAllPlaced = {}) {
    return object.attach<PieceHandler>(app, std::move(piece), edgeGroup, std::move(onAllPlaced));
}

}  // namespace tw::graphics
