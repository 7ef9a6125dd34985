#pragma once

#include <map>
#include <string>
#include <utility>

#include "runtime/engine.h"
#include "zonecraft/documents/sheet_documents.h"
#include "zonecraft/notifications.h"
#include "zonecraft/settings.h"
#include "zonecraft/shared_info.h"

namespace tw::inline frame {
class App;
}

namespace tw::zonecraft {

/// How nodes are built.
enum class Factories {
    Plain,
    /// Layers and batches only record their sprites in the shared caches. A sprite made singly gets an image sheet
    /// of its own, and its first frame when it has none.
    Dynamic,
    /// As `Plain`, but even road blocks and props are cut from their sheets, and no sprite keeps its entry.
    SheetsOnly,
};

/// All that levels and their sprites share, for the whole run: `app.service<LevelRuntime>()`.
/// Scenes come in through `Level` and `createSpriteFromFCDocument`.
class LevelRuntime {
public:
    explicit LevelRuntime(App& app);

    App& app;
    Engine& engine;
    ZCSettings settings{engine};
    MyZCSharedInfo shared;
    FCDocumentLoader documents{settings, shared};
    LevelNotifications notifications;
    Factories factories = Factories::Plain;

    /// "UntitledSprite_0", "UntitledSprite_1"... Each kind counts for itself, and anew for each of the factories.
    std::string untitled(const std::string& kind);

private:
    std::map<std::pair<std::string, Factories>, int> untitledCounts_;
};

}  // namespace tw::zonecraft
