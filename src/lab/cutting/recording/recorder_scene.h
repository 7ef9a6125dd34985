#pragma once

#include <string>

#include "frame/scenes/my_scene.h"
#include "lab/cutting/recording/my_cut.h"
#include "runtime/display/text.h"

namespace tw::lab::recording {

/// A tool that records the order in which the outline points of a figure's "manual" pieces are cut. Each piece's
/// points go into a file "NAME.outline" in the documents, under the path of the figure's export folder.
class RecorderScene : public SceneWith<FigureParams> {
public:
    explicit RecorderScene(App& app) : SceneWith(app), cutSounds_(app) {}

    const Recording& recording() const { return recording_; }

private:
    void onCreate() override;
    void onDestroy() override;

    void addCut(const roles::SkeletonPaths& paths);
    /// `row` counts button heights from the middle of the screen.
    void addButton(std::string label, Color color, int row, void (RecorderScene::*action)());
    void next();
    void save();
    void reset();
    void reverse();

    CutSoundManager cutSounds_;
    Recording recording_;
    bool isReversed_ = false;
    Handle<Text> status_;
};

}  // namespace tw::lab::recording
