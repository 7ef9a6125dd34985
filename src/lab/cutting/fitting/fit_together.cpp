/*
 * Fits loose pieces into a skeleton's slots. `startToFit` has to come first, since it records an
 * edge for each movable slot under the slot's name; `offer` then looks up a piece's edge by the
 * same name, and `fit` swaps the slot's ghost for the piece's picture.
 */
#include "lab/cutting/fitting/fit_together.h"

#include "frame/display/world.h"
#include "roles/spine_loader.h"

namespace tw::lab {

FitTogether::FitTogether(Parent parent, App& app, const std::string& roleName)
    : Group(parent),
      app_(app),
      role_(roles::SpineLoader::create(app, *this, roleName).role),
      edges_(add<graphics::EdgeGroup>()),
      outlinePath_(roles::SkeletonPaths::ofName(roleName)->outlinePath()) {
    edges_->setAlpha(0);
}

std::vector<CutImage*> FitTogether::startToFit(Group& parent) {
    std::vector<CutImage*> pieces;
    for (roles::SlotImage* slot : role_->objectsByKey("movable")) {
        slot->tiedImage->setAlpha(0.2);
        auto& edge = app_.images.newImageRect(*edges_, outlinePath_ + slot->imageName + ".png");
        // The place is worked out once, in the coordinates of the edge group, and does not follow
        // the slot later.
        edge.setPosition(edges_->contentToLocal(slot->localToContent()));
        edge.setFillColor(Color::black());
        tiedEdges_[slot->name] = edge;
        edges_->edgeByName[slot->name] = {slot->contentBounds()};
        ++edges_->count;
        // Material slots already have their ghost and edge and are in the count, but their pieces
        // come from the caller.
        if (role_->setting.valueByKey(slot->name, "material")) continue;

        auto& piece = parent.add<CutImage>(slot->name);
        app_.images.newImageRect(piece, slot->imagePath);
        // The piece keeps its slot's x and rests on the bottom edge: with B 1000 and height 200,
        // its centre is at 900.
        piece.setPosition(parent.contentToLocal({slot->localToContent().x, app_.screen.B - piece.height() / 2}));
        pieces.push_back(&piece);
    }
    return pieces;
}

// The piece must bear the name of a movable slot, or `at` throws.
void FitTogether::offer(CutImage& piece, Callback onAllFitted) {
    app_.engine.tweens.to(piece, {.time = 200ms, .rotation = 0});
    auto& handler = graphics::moveTouch(app_, piece, {piece.name, piece.size(), tiedEdges_.at(piece.name)}, *edges_,
                                        std::move(onAllFitted));
    handler.onPlaced = [this, &piece] {
        // The picture moves into the slot before the piece that held it is removed, or it would go
        // with the piece.
        fit(piece.name, piece.child(0));
        piece.removeSelf();
    };
}

void FitTogether::fit(const std::string& name, DisplayObject& picture) {
    roles::SlotImage& slot = *role_->objectByUniqueName(name);
    slot.tiedImage->removeSelf();
    slot.insert(picture);
    slot.tiedImage = picture;
}

}  // namespace tw::lab
