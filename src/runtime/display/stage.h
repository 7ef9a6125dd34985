#pragma once

#include <memory>
#include <vector>

#include "runtime/display/group.h"
#include "runtime/display/viewport.h"

namespace tw::inline runtime {

class Graphics;

/// The root of all that is drawn, and the keeper of removed objects until the end of the frame.
class Stage final : public Group {
public:
    Stage(const Viewport& viewport, Graphics& graphics, const ErrorBarrier& barrier);
    ~Stage() override;

    const Viewport& viewport() const { return viewport_; }
    Graphics& graphics() const { return graphics_; }
    const ErrorBarrier& barrier() const { return barrier_; }

    /// A second root, never drawn or touched, for objects that are only drawn into textures.
    Group& offstage() const { return *offstage_; }

    void invalidate() { needsRedraw_ = true; }
    bool needsRedraw() const { return needsRedraw_; }
    void markDrawn() { needsRedraw_ = false; }

    /// Frees what was removed. No callback of the game may be running.
    void collectRemoved();
    /// Removes and frees everything on both roots.
    void clear();

    /// Of both roots, groups included.
    size_t objectCount() const;

private:
    friend class Attachment;
    friend class DisplayObject;

    Viewport viewport_;
    Graphics& graphics_;
    const ErrorBarrier& barrier_;
    Group* offstage_;                      ///< owned
    std::vector<DisplayObject*> removed_;  ///< owned
    std::vector<std::unique_ptr<Attachment>> detached_;
    bool needsRedraw_ = true;
};

}  // namespace tw::inline runtime
