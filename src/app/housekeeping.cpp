#include "app/housekeeping.h"

#include <nlohmann/json.hpp>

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
    const FilePath cars(storedFiles::carFolders, Directory::Documents);
    for (const std::string& name : app.data.loadTexts(storedFiles::deletedCars)) {
        // "" or ".." would take every car with it.
        if (!isPlainName(name)) continue;
        if (const Status removed = app.engine.files.removeTree(cars / name); !removed) {
            app.log.error("{}", removed.error().reason);
        }
    }
    app.data.save(storedFiles::deletedCars, Json::array());
}

}  // namespace tw::app
