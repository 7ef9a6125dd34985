#pragma once

#include "frame/display/object_note.h"
#include "runtime/display/group.h"

namespace tw::ui {

/// What was last pressed inside a group. A scroll list reads this to hand a finger back.
inline Handle<DisplayObject>& focusChild(Group& group) {
    struct FocusChild {
        Handle<DisplayObject> child;
    };
    return noteOn<FocusChild>(group).child;
}

}  // namespace tw::ui
