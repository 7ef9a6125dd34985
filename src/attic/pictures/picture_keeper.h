#pragma once

#include <vector>

#include "frame/app.h"
#include "runtime/display/snapshot.h"

namespace tw::attic {

/// A snapshot whose picture can be kept in a file, and redrawn from there. Without a file it is a plain snapshot.
class KeptSnapshot : public Snapshot {
public:
    KeptSnapshot(Parent parent, App& app, Size size, std::optional<FilePath> file);

    /// Set it when the picture has changed: `save2file` does nothing otherwise.
    bool shouldSave = true;

    /// Writes the picture a moment later, and shows it opaque until then.
    void save2file();
    /// Draws the saved picture in place of what it shows, if one has been saved.
    void resume();

private:
    App& app_;
    std::optional<FilePath> file_;
};

/// Makes snapshots and captures that outlast a suspension on Android, which takes the textures away: there it keeps
/// them in temporary files. Elsewhere it makes plain ones. Get it by `app.service<PictureKeeper>()`.
class PictureKeeper {
public:
    explicit PictureKeeper(App& app);

    Callback whenSuspend;

    KeptSnapshot& newSnapshot(Group& parent, Size size);

    // Each puts a picture of that part of the screen into `parent`, and throws when it cannot be taken.
    ImageRect& capture(Group& parent, const DisplayObject& object) { return captureInto(parent, object, {}); }
    ImageRect& captureBounds(Group& parent, const Bounds& area) {
        return captureInto(parent, app_.engine.stage, {.area = area});
    }
    ImageRect& captureScreen(Group& parent) { return captureBounds(parent, app_.engine.viewport.visible()); }

    void callWhenAndroid(const Callback& function) const;
    /// Redraws the snapshots that are still there, and forgets the others.
    void whenResume();
    /// Deletes every file, and forgets every snapshot.
    void clearCache();
    size_t pooledSnapshots() const { return snapshotPool_.size(); }

private:
    ImageRect& captureInto(Group& parent, const DisplayObject& object, const CaptureOptions& options);
    FilePath newFile();

    App& app_;
    std::vector<Handle<KeptSnapshot>> snapshotPool_;
    int lastFile_ = 0;
    Subscription systemEvents_;
};

}  // namespace tw::attic
