#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/app.h"

namespace tw::attic {

struct Entry {
    std::string name;  ///< also names its picture in "/scene/entry"
    /// Called once the popup has gone. Only the test mode gives a level, and only to the entries that have levels.
    std::function<void(const std::string& name, std::optional<int> level)> callBack;
};

/// The older entry popup, on top of the stage: two rows of three buttons and a close button. It comes and goes at
/// once. Entries past the sixth lie further to the right, and nothing pages to them.
Group& createEntrySelectPage(App& app, const std::vector<Entry>& entries);

}  // namespace tw::attic
