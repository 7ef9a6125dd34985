#pragma once

#include "frame/app.h"

namespace tw::car {

/// The faint squares of the editor's board, over the whole safe area.
DisplayObject& addBoardLines(App& app, Group& parent);

}  // namespace tw::car
