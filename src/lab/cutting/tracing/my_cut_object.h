#pragma once

#include <optional>

#include "lab/cutting/library/cut_object.h"
#include "lab/cutting/library/scissor.h"
#include "lab/cutting/tracing/track_painter.h"

namespace tw::lab::tracing {

/// A piece that is cut with scissors. Its drag dot is invisible, and keeps the scissors from straying.
class MyCutObject : public CutObject {
public:
    MyCutObject(Parent parent, App& app, const Data& data);

    Handle<Scissor> tiedTouchDot;
    /// Optional; removed when the piece is cut out.
    Handle<DisplayObject> manualShadow;
    int startDelay = 2;  ///< moves still to be ignored, so that a shaky start chooses no direction

    // Given by the material.
    Handle<DisplayObject> tiedEdgeView;
    Handle<DisplayObject> tiedThickEdge;
    Handle<Snapshot> tiedEdgeCanvas;
    Handle<TrackPainter> painter;

    void startToCut() override { tiedTouchDot->setVisible(true); }

private:
    bool checkFinished(OutlineWalk& walk) override;
    CutImage& createCutImage() override;

    void addTouchReceiver();
    bool touchScissors(const ManagedTouch& event);
    void grab(const TouchEvent& event);
    void follow(Vec2 finger);
    void letGo(TouchId finger);
    void leadDot(Vec2 point);
    void drawTrack(Vec2 point) const;

    Vec2 finger_;                   ///< content units
    std::optional<Vec2> firstPos_;  ///< of the dot on the screen, when the scissors were first taken
    std::optional<Vec2> prevP_;     ///< where the scissors were; absent while the dot does not follow them
    bool isFinished_ = false;
};

}  // namespace tw::lab::tracing
