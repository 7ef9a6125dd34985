#pragma once

#include <functional>
#include <memory>

#include "runtime/display/viewport.h"

namespace tw::inline runtime {

/// A GL context of its own for a thread other than the game's, drawing into a small surface of the window's format.
/// It is made on the game's thread but touches GL only on the thread that uses it, which also destroys it.
class SideContext {
public:
    virtual ~SideContext() = default;

    /// Makes it current on the calling thread. False when that cannot be.
    virtual bool makeCurrent() = 0;
    /// Its surface, which is not shown.
    virtual PixelSize size() const = 0;
};

/// Null when there can be none. Empty where no other thread may draw.
using SideContextMaker = std::function<std::unique_ptr<SideContext>()>;

}  // namespace tw::inline runtime
