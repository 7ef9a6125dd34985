/*
 * Makes pieces whose cut is recorded and goes round until it is completed from outside. Tapping an
 * edge dot moves the walk to its point; tapped and passed edges alike are coloured and added to
 * the shared recording. The material and the cut hand factories to their base classes, so that the
 * general cutting flow uses these pieces.
 */
#include "lab/cutting/recording/my_cut.h"

#include "frame/display/colors.h"

namespace tw::lab::recording {

using outline::EdgeDot;

MyCutObject::MyCutObject(Parent parent, App& app, const Data& data, Recording& recording)
    : CutObject(parent, app, data), recording_(recording) {
    tiedEdge->setVisible(true);
    tiedEdge->toFront();
    tiedOutLine->setVisible(false);
    // Keeps the walk going forwards, which `restartAt` relies on, since it leaves `flag` as it is.
    tiedDragDot->walk.firstCut = false;
}

void MyCutObject::startToCut() {
    CutObject::startToCut();
    for (EdgeDot* dot : tiedEdge->childrenOf<EdgeDot>()) {
        // A tap reaches it even when the drag dot has taken the finger.
        dot->tap.add([this, dot](const TapEvent&) {
            chooseStart(*dot);
            return true;
        });
    }
    recording_.currentCutObject = this;
    recording_.saveTable.clear();
}

void MyCutObject::chooseStart(EdgeDot& dot) {
    dot.tiedRect->setFillColor({0, 1, 0});
    if (const auto previous = std::exchange(start_, dot)) previous->tiedRect->setFillColor(Color::black());
    tiedDragDot->restartAt(dot.id);
    app_.log.debug("id -----------> {}", dot.id);
    recording_.pick(dot.id);
}

void MyCutObject::resetAllDot() {
    for (const EdgeDot* dot : tiedEdge->childrenOf<EdgeDot>()) dot->tiedRect->setFillColor(Color::black());
}

bool MyCutObject::checkFinished(OutlineWalk& walk) {
    if (!walk.isAtEnd()) return false;
    // The closing edge is marked here because the walk ends before it: with 5 edges, passing edge
    // 4 makes `idx` 6, which is `length()`. The restart then puts the dot on point 1 and `count`
    // back to 0.
    markCut(walk.outlinePoints.edgeCount());
    walk.restartAt(1);
    return true;
}

void MyCutObject::markCut(int id) {
    // Ids count from 1 and the list from 0, so this relies on the edge dots keeping the order in
    // which they were made.
    tiedEdge->childrenOf<EdgeDot>().at(id - 1)->tiedRect->setFillColor({1, 0, 0});
    recording_.pick(id);
}

MyCutMaterial::MyCutMaterial(Parent parent, App& app, const Data& data, Recording& recording)
    : CutMaterial(parent, app, data, [&](Group& material, const CutObject::Data& piece) -> CutObject& {
          return material.add<MyCutObject>(app, piece, recording);
      }) {
    for (const auto& piece : allCutObjects) stamp(piece->outlinePath, *piece).setFillColor(hex2rgb("b4b4b4"));
    tiedCanvas->invalidateCanvas();
    app.log.debug("MyCutMaterial ------------------------>");
}

MyCut::MyCut(Parent parent, App& app, CutInfo info, Recording& recording)
    : Cut(parent, app, std::move(info), [&](Group& materials, const CutMaterial::Data& data) -> CutMaterial& {
          return materials.add<MyCutMaterial>(app, data, recording);
      }) {}

}  // namespace tw::lab::recording
