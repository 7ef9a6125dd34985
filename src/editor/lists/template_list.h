#pragma once

#include "editor/lists/part_list.h"

namespace tw::editor {

/// A course's list, with an icon for each of the names: bricks, then equipment, stickers and wheels, each kind in the
/// order given. A name without a thumbnail gets none.
PartList& loadBlocksByGroup(App& app, Group& parent, std::vector<std::string> partNames, double scale);

}  // namespace tw::editor
