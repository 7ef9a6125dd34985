#include "app/housekeeping.h"

#include <nlohmann/json.hpp>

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
    car::SavedCars(app.engine.files).removeRetired();
}

}  // namespace tw::app
