#pragma once

#include <map>

#include "driving/build/level_view.h"
#include "runtime/input/input.h"

namespace tw::driving {

class BuildToolbar;

/// For as long as it exists, the level follows the middle of the fingers that came down on the background.
class BackgroundPan : public Tracked {
public:
    BackgroundPan(Input& input, LevelView& view, BuildToolbar& toolbar);

private:
    bool touch(const TouchEvent& event);

    LevelView& view_;
    BuildToolbar& toolbar_;
    std::map<TouchId, Vec2> fingers_;
};

}  // namespace tw::driving
