#pragma once

#include <string>

#include "runtime/display/group.h"

namespace tw::inline frame {
class App;
}

namespace tw::car {

/// A part's icon out of the sheet document "blocks.pfcs", on the parent's origin. Null when it cannot be made.
/// The editor's toolbars have sheets of their own and do not use it.
DisplayObject* createBlockIcon(App& app, Group& parent, const std::string& name);

}  // namespace tw::car
