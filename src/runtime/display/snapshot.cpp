/*
 * Shares one canvas texture between the fill and `picture_`, which later redraws it.
 */
#include "runtime/display/snapshot.h"

namespace tw::inline runtime {

Snapshot::Snapshot(Parent parent, Size size)
    : Rect(parent, size), picture_(std::make_shared<CanvasTexture>(stage(), size)) {
    setFill(picture_);
}

}  // namespace tw::inline runtime
