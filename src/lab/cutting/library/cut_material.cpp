/*
 * Shows a sheet of paper as a snapshot and cuts its pieces in a chain. Each finished piece erases
 * its shape from the paper, is handed on to fly off, and starts the next.
 */
#include "lab/cutting/library/cut_material.h"

#include "frame/display/world.h"

namespace tw::lab {

CutMaterial::CutMaterial(Parent parent, App& app, const Data& data, const MakeCutObject& makeCutObject)
    : Group(parent), name(data.layout.name), tiedInfo(data.layout.tiedInfo), app_(app) {
    const std::string paper = fmt::format("{}images/{}.png", roles::SkeletonPaths::materialPath(), name);
    tiedCanvas = data.papers->add<Snapshot>(app.images.sizeOf(paper));
    // Later stamps are drawn onto what the paper already shows, so the holes add up.
    tiedCanvas->setCanvasMode(CanvasTexture::Mode::Discard);
    app.images.newImageRect(tiedCanvas->canvas(), paper);
    tiedCanvas->invalidateCanvas();
    tiedCanvas->setPosition(data.layout.position);
    // The paper lives in another group, so both get the same position, and a piece's coordinates
    // fit either.
    setPosition(data.layout.position);
    add<TouchArea>(tiedCanvas->size());

    for (const PieceLayout& layout : data.layout.pieces) {
        const CutObject::Data pieceData{data.basePathInfo, layout};
        CutObject& piece = makeCutObject ? makeCutObject(*this, pieceData) : add<CutObject>(app, pieceData);
        piece.onComplete = [this](CutObject& cut, CutImage& cutImage) { onPieceComplete(cut, cutImage); };
        // Pieces A, B and C become A to B to C. C has no next one, which ends the material.
        if (!allCutObjects.empty()) allCutObjects.back()->nextCutObject = piece;
        allCutObjects.emplace_back(piece);
    }
}

Shape& CutMaterial::stamp(const std::string& path, const CutObject& piece) {
    Shape& picture = app_.images.newImageRect(tiedCanvas->canvas(), path);
    helper::setPositionAndDirection(picture, piece, false);
    return picture;
}

// Calls both callbacks unchecked, so they must be set before a piece is finished.
void CutMaterial::onPieceComplete(CutObject& piece, CutImage& cutImage) {
    stamp(piece.imagePath, piece).setBlendMode(BlendMode::erase());
    tiedCanvas->invalidateCanvas();

    onCutOff(cutImage, flyOutOffset(cutImage));
    if (piece.nextCutObject) {
        piece.nextCutObject->startToCut();
    } else {
        onComplete();
    }
}

}  // namespace tw::lab
