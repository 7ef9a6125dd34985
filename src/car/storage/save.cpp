/*
 * Writes a built car into a new folder, and makes the body picture for a saved car that has none.
 * saveToFile copies the build into a Draft at once, then lets a Portrait pose for the two pictures
 * in two later timer callbacks, the second of which commits the draft. commit has SavedCars write
 * the folder through writeFolder and list the car. The outcome, a car id or an error, reaches the
 * caller through the callback.
 */
#include "car/storage/save.h"

#include <ctime>

#include "car/storage/car_folder.h"
#include "car/storage/portrait.h"
#include "car/storage/saved_cars.h"
#include "frame/app.h"
#include "frame/text/ids.h"
#include "frame/time/timer_manager.h"

namespace tw::car {

namespace {

/// Before each picture, so that no one frame bears the whole save.
constexpr Milliseconds pause{100};
// A lower bound for the zoom of a new save: a carScale of 0.5 on a screen with RATIO 2 would give
// 0.25, and 0.3 is used.
constexpr double smallestZoom = 0.3;
constexpr double largestBodyPixels = 2048;

/// All that goes into a car's folder. Nothing is written until it is whole.
struct Draft {
    CarDocument document;
    // Absent when the request has no recorder; no "record.json" is written then.
    std::optional<BuildRecord> record;
    std::optional<std::string> replaces;
    // A picture that could not be taken is carried along as its error, which writeFolder returns.
    Result<std::string> thumb;
    Result<std::string> body;
};

PartRecord describe(PartView& part, BaseGrid& grids) {
    // Brings the cell up to date in the live part as well as in the record. A part without a
    // gridId stays without one.
    if (part.gridId) part.gridId = grids.gridInsideCorner(part.position()).id;
    return {.name = part.name,
            .blockType = part.blockType,
            .position = part.position(),
            .scale = part.scale(),
            .rotation = part.rotation(),
            .anchor = part.anchor(),
            .wh = part.size(),
            .contentWH = part.contentBounds().size(),
            .gridId = part.gridId};
}

Draft draftOf(const App& app, const SaveRequest& request) {
    Draft draft{.document = {.gridScale = request.buildGroup.gridScale.value_or(app.config.game.gridScale),
                             .gridOrigin = request.grids.origin()},
                .replaces = request.replaces};
    for (PartView* part : request.buildGroup.parts()) draft.document.children.push_back(describe(*part, request.grids));
    // A copy, so steps recorded while the pictures are being taken do not get into this save.
    if (request.operationRecorder) draft.record = request.operationRecorder->getData();
    return draft;
}

std::string newCarId(Engine& engine) {
    std::string id;
    do {
        // Seconds, a dash and a uuid: the form that isLocalCarId recognises. A save that replaces
        // a car gets a new id too.
        id = fmt::format("{}-{}", std::time(nullptr), uuid(engine.random));
    } while (engine.files.exists(CarFolder::saved(id).path));
    return id;
}

Status writeFolder(const Files& files, const CarFolder& folder, const Draft& draft) {
    const std::string document = encodeCarDocument(draft.document);
    // A document that could not be opened again is turned down before the folder is made.
    if (const auto readBack = parseCarDocument(document); !readBack) return readBack.error();

    std::vector<std::pair<FilePath, Result<std::string>>> contents{
        {folder.thumb(), draft.thumb}, {folder.body(), draft.body}, {folder.document(), document}};
    if (draft.record) contents.emplace_back(folder.record(), encodeBuildRecord(*draft.record));

    if (const Status made = files.makeFolder(folder.path); !made) return made;
    for (const auto& [file, bytes] : contents) {
        if (!bytes) return bytes.error();
        if (const Status written = files.replace(file, *bytes); !written) return written;
    }
    return {};
}

/// The list is written last, so a crash cannot leave it naming a half-written car.
Result<std::string> commit(App& app, const Draft& draft) {
    const SavedEntry entry{.name = newCarId(app.engine)};
    const auto write = [&](const FilePath& folder) { return writeFolder(app.engine.files, CarFolder{folder}, draft); };
    const Addition added = SavedCars(app.engine.files).addNew(entry, write, draft.replaces);
    // Being listed decides whether the save succeeded. The outcome in unmarked is only reported
    // and does not turn the save into a failure.
    if (added.listed) {
        app.data.reportWrite(storedFiles::deletedCars, added.unmarked);
        return entry.name;
    }
    app.log.error("The car was not saved: {}", added.listed.error().reason);
    app.data.showStorageAlert();
    return added.listed.error();
}

/// Gives the car the width that it has in its "thumb.png".
double bodyZoom(const App& app, const CarDocument& document, Size car) {
    const auto& thumb = document.imageWH.thumb;
    const double pixelsPerUnit = thumb ? thumb->width / car.width : app.config.game.carScale;
    // A thumb 300 pixels wide of a car 600 units wide gives 0.5 pixels per unit, and with RATIO 2
    // a zoom of 0.25. For a car 5000 units wide the limit is 2048 / 5000, about 0.41 pixels per
    // unit.
    return std::min(pixelsPerUnit, largestBodyPixels / std::max(car.width, car.height)) / app.screen.RATIO;
}

}  // namespace

void saveToFile(App& app, const SaveRequest& request, SaveCallback callback) {
    require(request.buildGroup.parent(), "a car that was removed cannot be saved");
    // The timer callbacks run after this function has returned, so they share the draft and take
    // nothing from the request by reference.
    const auto draft = std::make_shared<Draft>(draftOf(app, request));
    // The portrait is loaded from the draft's document, so the pictures show what is saved even if
    // the build changes meanwhile.
    auto& portrait = request.buildGroup.parent()->add<Portrait>(app, draft->document);
    portrait.setZoom(std::max(smallestZoom, app.config.game.carScale / app.screen.RATIO));

    request.timerMgr.setTimeout(pause, portrait.whileAlive([draft, &portrait] {
        draft->document.imageWH.thumb = portrait.getSavedWH();
        draft->thumb = portrait.shoot();
    }));
    // Both delays count from now, so this runs one pause after the thumb. That order matters:
    // showBodyOnly removes the wheels for good, and the thumb needs them.
    request.timerMgr.setTimeout(2 * pause, portrait.whileAlive([&app, draft, &portrait, callback] {
        portrait.showBodyOnly();
        // The sizes are part of the document, so they have to be set before commit encodes it.
        draft->document.imageWH.body = portrait.getSavedWH();
        draft->body = portrait.shoot();
        portrait.removeSelf();

        const auto carId = commit(app, *draft);
        if (callback) callback(carId);
    }));
}

// Writes only "body.png"; the car's document stays as it is. When the picture is already there or
// an early check fails, the callback runs before this function returns.
void createBodyThumb(App& app, TimerManager& timerMgr, Group& parent, const std::string& carId, SaveCallback callback) {
    const auto finish = [carId, callback = std::move(callback)](const Status& outcome) {
        if (callback) callback(outcome ? Result(carId) : outcome.error());
    };
    // Has to come before CarFolder::saved, which throws for such an id.
    if (!isPlainName(carId)) return finish(failure("there is no car named \"{}\"", carId));
    const Files& files = app.engine.files;
    const CarFolder folder = CarFolder::saved(carId);
    if (files.isFile(folder.body())) return finish({});
    const auto document = readCarDocument(files, folder.document());
    if (!document) return finish(document.error());

    auto& portrait = parent.add<Portrait>(app, *document);
    // Worked out while the wheels are still on, because the width of the thumb includes them.
    portrait.setZoom(bodyZoom(app, *document, portrait.carSize()));
    portrait.showBodyOnly();
    timerMgr.setTimeout(pause, portrait.whileAlive([&files, &portrait, folder, finish] {
        const auto picture = portrait.shoot();
        // The portrait goes whether or not the picture succeeded, and before the callback runs.
        portrait.removeSelf();
        finish(picture ? files.replace(folder.body(), *picture) : picture.error());
    }));
}

}  // namespace tw::car
