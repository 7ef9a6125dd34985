/*
 * Leads one figure through cutting, fitting and painting, each step started by the completion
 * callback of the one before. The paper with the figure leaves, the table slides to the cutting,
 * and cut pieces are thrown to the left screen. After the last cut the table slides back and the
 * paper returns, and only then are the pieces offered for fitting. The last piece fitted starts
 * the painting.
 */
#include "lab/cutting/fitting/outline_scene.h"

#include "frame/display/world.h"
#include "frame/settings/assets.h"
#include "frame/time/animation.h"

namespace tw::lab {

void OutlineScene::onCreate() {
    cutGroup_ = view().add<CutTable>(*this);
    paintScene_ = view().add<PaintStep>(app, penguin.paths().maskPath());
    auto& back = addReturnButton(*this);
    back.setPosition({app.screen.L + 0.45 * back.width(), app.screen.T + 0.45 * back.height()});
    addFitStep();
    // Has to follow the fit step, because it reads the material slots from that step's skeleton.
    addCutStep();

    animation::moveOut(app, {cutScene_.get()});
    timerMgr.setTimeout(1500ms, [this] {
        movePaperAway([this] {
            animation::moveIn(app, {cutScene_.get()});
            cutGroup_->slideToCutting();
        });
    });
}

void OutlineScene::addFitStep() {
    fitGroup_ = cutGroup_->add<Group>();
    app.images.newImageRect(*fitGroup_, image("/scene/draw/basePaper.png")).setPosition(app.screen.center());
    fitScene_ = fitGroup_->add<FitTogether>(app, penguin.path());
    DisplayObject& figure = fitScene_->skeletonGroup();
    figure.translate(app.screen.center() - getWorldPos(figure));
}

void OutlineScene::addCutStep() {
    const roles::SkeletonPaths paths = penguin.paths();
    const CutInfo info{.basePathInfo = paths,
                       .layoutJsonFile = paths.layoutJsonFile(),
                       .materialsData = fitScene_->skeletonGroup().setting.listByCondition("material"),
                       .onCutOff = [this](CutImage& piece) { cutGroup_->throwLeft(piece); },
                       .onComplete = [this] { cutGroup_->slideBack([this] { bringPaperBack(); }); }};
    cutScene_ = cutGroup_->add<Cut>(app, info);
    // One screen to the right, so it is centred once the table has slid by -RW.
    cutScene_->setPosition(app.screen.center() + Vec2{app.screen.RW, 0});
}

void OutlineScene::movePaperAway(Callback onComplete) {
    transMgr.add(*fitGroup_, {.time = 300ms,
                              .x = app.screen.L - 0.75 * fitGroup_->width(),
                              .y = app.screen.T - 0.4 * fitGroup_->height(),
                              .rotation = 12,
                              .onComplete = std::move(onComplete)});
}

// Brings the paper back to exactly zero, so the figure on it is again where it was before the
// paper left.
void OutlineScene::bringPaperBack() {
    transMgr.add(*fitGroup_, {.time = 500ms, .delay = 500ms, .x = 0, .y = 0, .rotation = 0, .onComplete = [this] {
                                  startToFit();
                              }});
}

void OutlineScene::startToFit() {
    // The figure leaves the paper for the table. Both have the same origin by now, so it keeps its
    // place.
    cutGroup_->insert(*fitScene_);
    fitScene_->startToFit(*cutGroup_);
    // Finds the pieces thrown here during the cutting as well as those `startToFit` has just
    // added, which is why its answer is not needed.
    for (CutImage* piece : cutGroup_->childrenOf<CutImage>()) {
        // Pieces thrown earlier would otherwise lie beneath the figure just inserted.
        piece->toFront();
        fitScene_->offer(*piece, [this] { startToPaint(); });
    }
}

void OutlineScene::startToPaint() {
    paintScene_->setTarget(fitScene_->skeletonGroup());
    timerMgr.setTimeout(500ms, [this] {
        paintScene_->appear();
        movePaperAway([this] { animation::moveIn(app, {cutScene_.get()}); });
    });
}

}  // namespace tw::lab
