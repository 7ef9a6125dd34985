#pragma once

#include "runtime/render/side_context.h"

namespace tw::inline runtime {

/// Makes contexts in the format of the one current on this thread, for other threads, on a display of their own.
/// Empty when none is current, when the graphics driver keeps no cache of the code it compiles, since then a context
/// elsewhere saves the window's nothing, and when there can be no display but the window's.
SideContextMaker sideContextsLikeCurrent();

}  // namespace tw::inline runtime
