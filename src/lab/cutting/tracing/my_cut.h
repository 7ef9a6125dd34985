#pragma once

#include "lab/cutting/library/cut.h"
#include "lab/cutting/tracing/my_cut_object.h"

namespace tw::lab::tracing {

struct TrackStyle {
    Color fruitColor;  ///< of the track
    Color outlineColor = Color::black();
    double scaleRatio = 1;  ///< of the thin outlines
};

/// A material whose pieces have a thin and a thick outline, and a canvas for the track of the scissors.
class MyCutMaterial : public CutMaterial {
public:
    MyCutMaterial(Parent parent, App& app, const Data& data, const TrackStyle& style);

private:
    Vec2 flyOutOffset(const CutImage& cutImage) const override;
    void outline(MyCutObject& piece, Group& outlines, const roles::SkeletonPaths& paths, const TrackStyle& style);

    TrackPainter painter_;
};

/// Cutting with scissors. When all is cut, it fades away.
class MyCut : public Cut {
public:
    MyCut(Parent parent, App& app, CutInfo info, const TrackStyle& style);

private:
    void onMaterialStarted() override { app_.sounds.play("touch"); }
    void onAllComplete(const CutMaterial& last) override;
};

}  // namespace tw::lab::tracing
