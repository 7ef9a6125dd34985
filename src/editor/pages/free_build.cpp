/*
 * Runs the page on which a car is built in two steps. A saved car is loaded before the rules and
 * toolbars are made, so they start from a bench that already holds it. The step controller then
 * drives the page through prepareTo, while the toolbars reach the page through its Page interface,
 * whose methods need the controller to exist. Where parts are removed here, the car is checked
 * again to decide whether the way on is offered.
 */
#include "editor/pages/free_build.h"

#include "car/document/data_loader.h"
#include "car/storage/car_folder.h"
#include "editor/scaling/scale_control.h"

namespace tw::editor {

using Step = StepController::Step;

FreeBuild::FreeBuild(Parent parent, const Setting& setting, const std::string& dataPath)
    : BuildPage(parent, setting),
      isReopened_(reopen(dataPath)),
      rules_(bench_),
      blockBar_(add<BlockToolbar>(bench_, rules_, static_cast<Page&>(*this))),
      pasterBar_(add<PasterToolbar>(bench_, rules_, static_cast<Page&>(*this))) {
    bench_.grids.cacheGrids(bench_.app.screen.size());
    // adoptParts tests parts against this box, so it has to be set before that call.
    bench_.toolbarBox = blockBar_.getBounds();
    bench_.scaleControl = &add<ScaleControl>(bench_, [this](car::PartView& target) { finishResize(target); });
    bench_.tempGroup->toFront();

    const StepController::Options exits{
        .onStep = [this](Step step) { prepareTo(step); }, .onFinish = setting.go, .onHomeBack = setting.back};
    stepController_ = add<StepController>(bench_.app, bench_.sndMgr, exits);
    // Raised only now, because the controller has just been added in front of the toolbars.
    blockBar_.setPanelsToTop(*this);
    pasterBar_.setPanelsToTop(*this);

    const auto onOpened = [this] { registerRuntimeTouch(); };
    if (isReopened_) {
        blockBar_.skipHint(onOpened);
        adoptParts();
    } else {
        blockBar_.createHint(*this, onOpened);
    }
}

bool FreeBuild::reopen(const std::string& dataPath) {
    // Created before any return, so that a new car has a recorder too.
    car::OperationRecord& recorder = bench_.operationRecorder.emplace();
    if (dataPath.empty()) return false;

    App& app = bench_.app;
    const FilePath document(dataPath, Directory::Documents);
    const auto loaded = car::load(app, *this, document);
    if (!loaded) {
        app.log.error("The car cannot be edited: {}", loaded.error().reason);
        return false;
    }
    // The base class's empty group is removed only once a car has loaded, so after a failure it is
    // still there to build on.
    std::exchange(bench_.buildGroup, *loaded)->removeSelf();
    recorder.setData(car::readBuildRecord(app.engine.files, car::CarFolder{document.parent()}.record()), **loaded);
    editedCar_ = car::carIdIn(dataPath);
    return true;
}

void FreeBuild::adoptParts() {
    for (car::PartView* part : bench_.buildGroup->parts()) {
        // The car may have been built on a screen of another shape.
        const Vec2 position = part->localToContent();
        // Only the part's own position counts, so one that merely hangs over the screen's edge is
        // kept.
        if (bench_.toolbarBox.contains(position) || !bench_.app.screen.bounds().contains(position)) {
            rules_.remove(*part);
            continue;
        }
        FreeToolbar& home =
            part->blockType == car::BlockType::Paster ? static_cast<FreeToolbar&>(pasterBar_) : blockBar_;
        home.makeDraggable(*part);
        if (auto* scalable = dynamic_cast<car::OutlineGroup*>(part)) home.makeTargetScalable(*scalable);
    }
    setCanGoToNextStep(rules_.checkCarComplete());
}

void FreeBuild::finishResize(car::PartView& target) {
    // Parts other than wheels are recorded without a check. A wheel that fails it at its new size
    // is removed.
    if (target.blockType != car::BlockType::Wheel || rules_.endCheck(target)) {
        bench_.record(target, car::Operation::Scale);
        // A wheel rises as it grows, and has to in the replay as well.
        return bench_.record(target, car::Operation::Move);
    }
    bench_.scaleControl->makeScaleSliderVisible(false);
    rules_.remove(target);
    bench_.sndMgr.blockVanish1();
    setCanGoToNextStep(rules_.checkCarComplete());
}

void FreeBuild::prepareTo(Step step) {
    step == Step::Block ? pasterBar_.hide() : blockBar_.hide();
    // The controller updates its step before it calls here, so this is already the toolbar of the
    // new step.
    currentToolbar().show();
    bench_.scaleControl->makeScaleSliderVisible(false);
    setCanGoToNextStep(rules_.checkCarComplete());
}

FreeToolbar& FreeBuild::currentToolbar() const {
    if (stepController_->isTargetStep(Step::Block)) return blockBar_;
    return pasterBar_;
}

void FreeBuild::hide() {
    currentToolbar().hidePanel();
    stepController_->hide();
    bench_.scaleControl->makeScaleSliderVisible(false);
}

void FreeBuild::show() {
    currentToolbar().show();
    stepController_->show();
    bench_.scaleControl->makeScaleSliderVisible(true);
}

void FreeBuild::registerRuntimeTouch() {
    Input& input = bench_.app.engine.input;
    input.touch.add(*this, [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return false;
        fingersOnBoard_.insert(event.id);
        hide();
        return false;
    });
    // The finger may end on a part, which takes that event.
    input.afterTouch.add(*this, [this](const TouchEvent& event) {
        // Only a finger noted when it began is in the set, so lifting any other leaves the
        // controls alone.
        if (event.isOver() && fingersOnBoard_.erase(event.id) > 0) show();
    });
}

}  // namespace tw::editor
