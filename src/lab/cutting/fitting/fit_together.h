#pragma once

#include <string>
#include <vector>

#include "graphics/touch/piece_to_target.h"
#include "lab/cutting/library/cut_object.h"
#include "roles/spine_object.h"

namespace tw::lab {

/// A figure that is taken apart and put together again. Its "material" slots are filled by pieces that were cut
/// elsewhere, and its other "movable" ones by pieces of its own.
class FitTogether : public Group {
public:
    FitTogether(Parent parent, App& app, const std::string& roleName);

    roles::SpineObject& skeletonGroup() const { return *role_; }

    /// Leaves ghosts of the parts that are missing, and answers its own pieces, which it puts into `parent`.
    /// The figure must stay where it is on the screen from here on.
    std::vector<CutImage*> startToFit(Group& parent);
    /// Lets a finger drag the piece into its place. There it joins the figure, and after the last, `onAllFitted` runs.
    void offer(CutImage& piece, Callback onAllFitted);
    void clear() { removeSelf(); }

private:
    void fit(const std::string& name, DisplayObject& picture);

    App& app_;
    Handle<roles::SpineObject> role_;
    Handle<graphics::EdgeGroup> edges_;
    std::string outlinePath_;
    std::map<std::string, Handle<DisplayObject>> tiedEdges_;
};

}  // namespace tw::lab
