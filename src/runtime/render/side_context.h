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

/// The threads on which the graphics driver writes what it has compiled to its cache on disk, where another context
/// finds it. They are the driver's own, and come and go as it likes.
class ShaderCacheWriters {
public:
    virtual ~ShaderCacheWriters() = default;

    /// Gives them the priority of the calling thread where the system allows, which the driver left them at the
    /// lowest. Those that it starts later need this again.
    virtual void hurry() = 0;
    /// Whether all of them wait for work now, so that whatever was compiled before has reached the disk. True where
    /// there are none.
    virtual bool areIdle() = 0;
};

}  // namespace tw::inline runtime
