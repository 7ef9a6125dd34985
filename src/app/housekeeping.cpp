/*
 * Brings the stored files into order in four steps, which Game::start runs one after the other
 * before it opens the first scene. They share nothing but the App they are given.
 */
#include "app/housekeeping.h"

#include <nlohmann/json.hpp>

#include "car/storage/car_folder.h"
#include "car/storage/saved_cars.h"
#include "frame/text/ids.h"

namespace tw::app {

void ensureInstallId(App& app) {
    const auto stored = app.data.loadText(storedFiles::installId);
    if (!stored || !isUuid(*stored)) app.data.save(storedFiles::installId, uuid(app.engine.random));
}

void emptyTemporaryDirectory(App& app) {
    if (const Status emptied = app.engine.files.emptyFolder({"", Directory::Temporary}); !emptied) {
        app.log.error("{}", emptied.error().reason);
    }
}

void removeDeletedCars(App& app) {
    app.data.reportWrite(storedFiles::deletedCars, car::SavedCars(app.engine.files).removeRetired());
}

void removeUnfinishedWrites(App& app) {
    const Files& files = app.engine.files;
    const auto sweep = [&files](const FilePath& folder) {
        // A folder that cannot be listed counts as an empty one.
        for (const std::string& name : files.list(folder).valueOr({})) {
            if (Files::isTemporary(name)) std::ignore = files.removeTree(folder / name);
        }
    };
    sweep({"", Directory::Documents});
    const FilePath cars = car::savedCarsFolder();
    // The sweep looks at one level only, so each car folder needs a sweep of its own. Plain files
    // among the cars are passed over.
    for (const std::string& name : files.list(cars).valueOr({})) {
        if (isPlainName(name) && files.isFolder(cars / name)) sweep(cars / name);
    }
}

}  // namespace tw::app
