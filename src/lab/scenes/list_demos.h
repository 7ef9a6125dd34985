#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/collections/toggler.h"
#include "lab/scenes/base_scene.h"

namespace tw::lab {

/// A strip of cards whose pictures can be pulled out and left anywhere.
class DragListScene : public BaseScene {
public:
    using BaseScene::BaseScene;

private:
    void onCreate() override;
};

/// Pages of cells that can be deleted one by one, the following cells closing the gap.
class RemovablePagerScene : public BaseScene {
public:
    using BaseScene::BaseScene;

private:
    void onCreate() override;
    void addToggleButton();
    void useCells(bool deletable);
    Group& renderCell(const ui::PagerSlideViewCell& cell, bool deletable);
    void deleteCell(int id);
    void finishDeleting();

    std::vector<std::string> labels_;
    Handle<ui::PagerSlideView> pages_;
    std::optional<Toggler> renderers_;
    Timer deleting_;
};

}  // namespace tw::lab
