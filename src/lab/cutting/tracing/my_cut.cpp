/*
 * Sets up cutting with scissors: each piece gets a thick outline that starts hidden, a thin
 * coloured one, and a canvas for the track. These lie in one group behind the pieces; the piece
 * receives them and the material's painter and uses them while it is cut. The material also works
 * out how far a cut piece flies off, and the cut fades away at the end.
 */
#include "lab/cutting/tracing/my_cut.h"

#include "frame/display/world.h"
#include "frame/math/points.h"

namespace tw::lab::tracing {

MyCutMaterial::MyCutMaterial(Parent parent, App& app, const Data& data, const TrackStyle& style)
    : CutMaterial(parent, app, data,
                  [&app](Group& material, const CutObject::Data& piece) -> CutObject& {
                      return material.add<MyCutObject>(app, piece);
                  }),
      painter_(app) {
    auto& outlines = add<Group>();
    outlines.toBack();
    // The base constructor makes the pieces before `painter_` exists, so they get the painter and
    // their outlines here and not in their own constructor.
    for (MyCutObject* piece : childrenOf<MyCutObject>()) outline(*piece, outlines, data.basePathInfo, style);
    painter_.setBrushColor(style.fruitColor);
    painter_.setBrushSize(1);
}

void MyCutMaterial::outline(MyCutObject& piece, Group& outlines, const roles::SkeletonPaths& paths,
                            const TrackStyle& style) {
    constexpr double margin = 128;
    auto& thick = app_.images.newImageRect(outlines, paths.outlinePath2() + piece.imageName + ".png");
    thick.setAlpha(0.9);
    thick.setVisible(false);
    auto& thin = app_.images.newImageRect(outlines, piece.outlinePath);
    thin.setFillColor(style.outlineColor.withAlpha(0.7));
    thin.setScale(style.scaleRatio);
    // A 300 by 200 outline gets a canvas of 428 by 328, which leaves room for a track that runs
    // beyond its edge.
    auto& canvas = outlines.add<Snapshot>(Size{thick.width() + margin, thick.height() + margin});
    painter_.addCanvas(canvas);
    for (DisplayObject* each : std::array<DisplayObject*, 3>{&thick, &thin, &canvas}) {
        helper::setPositionAndDirection(*each, piece, false);
    }

    piece.tiedThickEdge = thick;
    piece.tiedEdgeView = thin;
    piece.tiedEdgeCanvas = canvas;
    piece.painter = painter_;
}

Vec2 MyCutMaterial::flyOutOffset(const CutImage& cutImage) const {
    if (allCutObjects.size() == 1 || name == "1" || name == "3" || name == "15") return tiedInfo;

    const Vec2 from = cutImage.localToContent();
    const Vec2 center = app_.screen.center();
    const Bounds sheet = contentBounds();
    const bool left = from.x < center.x;
    const double across = left ? from.x - sheet.xMin : sheet.xMax - from.x;
    const double down = from.y < center.y ? from.y - sheet.yMin : sheet.yMax - from.y;
    // Half the width takes the piece just past the sheet. With the screen's centre at x 500, a
    // sheet from 100 to 900 and a piece 120 wide at 300, `across` is 200 and the offset -260, so
    // its centre lands on 40 and its right side on 100.
    const double clearance = std::abs(across) < 10 ? 0 : cutImage.contentWidth() / 2;
    // The sine scales the vertical part: a piece level with the screen's centre gets none, one
    // straight above or below gets all of it.
    return {(left ? -1 : 1) * (across + clearance),
            (down + cutImage.contentHeight() / 2) * std::sin(toRadians(angleOf(center, from)))};
}

MyCut::MyCut(Parent parent, App& app, CutInfo info, const TrackStyle& style)
    : Cut(parent, app, std::move(info), [&](Group& materials, const CutMaterial::Data& data) -> CutMaterial& {
          return materials.add<MyCutMaterial>(app, data, style);
      }) {}

void MyCut::onAllComplete(const CutMaterial& last) {
    app_.log.debug("All Complete -----------> {}", last.name);
    app_.engine.tweens.to(*this, {.time = 1s, .delay = 1s, .alpha = 0});
    // Runs as the fade begins, since that waits 1s too. `last` is held by reference and has to
    // live until then.
    app_.engine.timers.after(1s, whileAlive([this, &last] { Cut::onAllComplete(last); }));
}

}  // namespace tw::lab::tracing
