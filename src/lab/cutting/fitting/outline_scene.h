#pragma once

#include <vector>

#include "lab/cutting/figures.h"
#include "lab/cutting/fitting/fit_together.h"
#include "lab/cutting/fitting/paint.h"
#include "lab/cutting/library/cut.h"
#include "lab/scenes/base_scene.h"

namespace tw::lab {

/// Three steps with one figure: its pieces are cut out, fitted together and painted.
class OutlineScene : public BaseScene {
public:
    using BaseScene::BaseScene;

private:
    void onCreate() override;
    void addFitStep();
    void addCutStep();
    void movePaperAway(Callback onComplete);
    void bringPaperBack();
    void startToFit();
    void startToPaint();

    Handle<CutTable> cutGroup_;
    Handle<Group> fitGroup_;  ///< the paper, and at first the figure on it
    Handle<FitTogether> fitScene_;
    Handle<Cut> cutScene_;
    Handle<PaintStep> paintScene_;
};

}  // namespace tw::lab
