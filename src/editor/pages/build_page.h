#pragma once

#include "editor/workbench.h"
#include "frame/scenes/my_scene.h"

namespace tw::editor {

/// A page of the editor: the squared board, and the car on it.
class BuildPage : public Group {
public:
    /// What the scene gives its page.
    struct Setting {
        MyScene& scene;
        const CutSoundManager& sndMgr;
        Callback go;    ///< saves the car and leaves
        Callback back;  ///< just leaves
    };

    Workbench& bench() { return bench_; }
    /// The id of the saved car that the one on the board is a new version of.
    const std::optional<std::string>& editedCar() const { return editedCar_; }

protected:
    /// The car starts empty. The subclass stacks its groups.
    BuildPage(Parent parent, const Setting& setting);

    Workbench bench_;
    std::optional<std::string> editedCar_;
};

}  // namespace tw::editor
