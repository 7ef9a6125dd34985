/*
 * Guards pictures against the loss of textures by writing them to numbered files in a temporary
 * folder. On Android the keeper listens for system events, gives each snapshot its own file and
 * keeps a handle to it; on resume the snapshots that still exist redraw themselves from their
 * files. Elsewhere snapshots get no file, which makes their saving and resuming return at once.
 */
#include "attic/pictures/picture_keeper.h"

#include "frame/display/world.h"
#include "runtime/display/image_rect.h"

namespace tw::attic {
namespace {

FilePath folder() {
    return {"tmp_for_android", Directory::Temporary};
}

// Logs a failure and lets the caller go on, so a file error here does not throw.
bool succeeded(const Logger& log, const Status& status) {
    if (!status) log.error("{}", status.error().reason);
    return static_cast<bool>(status);
}

}  // namespace

KeptSnapshot::KeptSnapshot(Parent parent, App& app, Size size, std::optional<FilePath> file)
    : Snapshot(parent, size), app_(app), file_(std::move(file)) {
    // Schedules the first save, which catches what is drawn before the timer fires. Later changes
    // need `shouldSave` set and another call.
    save2file();
}

void KeptSnapshot::save2file() {
    // The flag is cleared when the save is scheduled, not when it succeeds, so a failed write is
    // not tried again by itself.
    if (!file_ || !std::exchange(shouldSave, false)) return;
    const auto save = [this, prevAlpha = alpha()] {
        succeeded(app_.log, app_.engine.graphics.captureToFile(*this, *file_));
        // With an alpha of 0.4 before, the 1 set for the capture drops back to 0.4. If someone
        // chose 0.2 meanwhile, that stays.
        setAlpha(std::min(prevAlpha, alpha()));
    };
    setAlpha(1);
    app_.engine.timers.after(20ms, whileAlive(save));
}

void KeptSnapshot::resume() {
    if (!file_) return;
    // Not through the texture cache, which may hold an earlier save.
    Result<Bitmap> saved = app_.engine.graphics.loadBitmap(*file_);
    const Vec2 worldScale = helper::getWorldScale(*this);
    // The scale is a divisor below, so an object squeezed to nothing keeps what it shows.
    if (!saved || worldScale.x == 0 || worldScale.y == 0) return;

    canvas().add<Rect>(size()).setBlendMode(BlendMode::erase());
    // The file shows the picture as it lay on the screen.
    Group& unscaled = canvas().add<Group>();
    // Undoes the world transform inside out: the image is turned back first, and then the group
    // undoes the scale, with 0.5 for a world scale of 2.
    unscaled.setScale({1 / worldScale.x, 1 / worldScale.y});
    unscaled.add<ImageRect>(makeTexture(*std::move(saved), contentBounds().size()))
        .setRotation(-helper::getWorldRotation(*this));
    invalidateCanvas();
}

PictureKeeper::PictureKeeper(App& app) : app_(app) {
    if (!app.pf.isAndroid()) return;
    succeeded(app.log, app.engine.files.makeFolder(folder()));
    systemEvents_ = app.engine.system.add([this](AppEvent event) {
        if (event == AppEvent::Suspend && whenSuspend) whenSuspend();
        if (event == AppEvent::Resume) whenResume();
    });
}

KeptSnapshot& PictureKeeper::newSnapshot(Group& parent, Size size) {
    if (!app_.pf.isAndroid()) return parent.add<KeptSnapshot>(app_, size, std::nullopt);
    return *snapshotPool_.emplace_back(parent.add<KeptSnapshot>(app_, size, newFile()));
}

void PictureKeeper::callWhenAndroid(const Callback& function) const {
    if (app_.pf.isAndroid()) function();
}

void PictureKeeper::whenResume() {
    // Handles of removed snapshots are empty and must go before the loop follows them.
    std::erase_if(snapshotPool_, std::logical_not{});
    for (const Handle<KeptSnapshot>& snapshot : snapshotPool_) snapshot->resume();
}

void PictureKeeper::clearCache() {
    if (app_.pf.isAndroid()) succeeded(app_.log, app_.engine.files.emptyFolder(folder()));
    snapshotPool_.clear();
}

ImageRect& PictureKeeper::captureInto(Group& parent, const DisplayObject& object, const CaptureOptions& options) {
    Graphics& graphics = app_.engine.graphics;
    if (app_.pf.isAndroid()) {
        const FilePath file = newFile();
        // If the file cannot be written, the capture falls through to a plain texture.
        if (succeeded(app_.log, graphics.captureToFile(object, file, options))) {
            // Loaded now, since `clearCache` may delete the file before the picture is first drawn.
            return parent.add<ImageRect>(graphics.preload(file).value(),
                                         options.area.value_or(object.contentBounds()).size());
        }
    }
    return parent.add<ImageRect>(graphics.captureTexture(object, options).value());
}

FilePath PictureKeeper::newFile() {
    // Starts at "1.png". `clearCache` does not reset the counter, so one keeper does not reuse a
    // name.
    return folder() / fmt::format("{}.png", ++lastFile_);
}

}  // namespace tw::attic
