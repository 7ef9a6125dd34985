#pragma once

#include <string>

#include "frame/scenes/scene_params.h"
#include "ui/layout/layout_loader.h"

namespace tw::attic {

/// Builds a game's stage from its documents. Layout documents are the only kind that it knows.
struct GameLoader {
    static ui::PSDLoader createFromPsd(App& app, Group& parent, std::string path, ui::PSDLoader::Document data = {}) {
        return {app, parent, std::move(path), std::move(data)};
    }
};

/// The catalogue of a recorder's scenes, which the game does not have.
struct RecordSceneInfo {
    static SceneDescriptor home() { return {"app.ui.recorder.home", PageParams{}}; }
};

}  // namespace tw::attic
