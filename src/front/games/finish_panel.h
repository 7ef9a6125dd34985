#pragma once

#include "frame/app.h"

namespace tw::front {

/// What a game's popups can ask of the scene that it runs in.
class GameHost {
public:
    virtual void home() = 0;
    virtual void restart() = 0;

protected:
    ~GameHost() = default;
};

/// A plain panel for the end of a run, with a home and a restart button. It stays until its owner removes it.
class FinishPanel : public Group {
public:
    /// Each is called after the scene has been told, and may be empty.
    struct Options {
        Callback homeCallBack;
        Callback restartCallBack;
    };

    FinishPanel(Parent parent, App& app, GameHost& scene, Options options);

    /// The panel without its veil, on the centre of the screen.
    Group& view() const { return *view_; }

private:
    Handle<Group> view_;
};

inline FinishPanel& createFinishPanel(App& app, Group& parent, GameHost& scene, FinishPanel::Options options = {}) {
    return parent.add<FinishPanel>(app, scene, std::move(options));
}

}  // namespace tw::front
