#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frame/collections/counter.h"
#include "roles/skeleton_view.h"
#include "runtime/display/sprite.h"

namespace tw::inline frame {
class App;
}

namespace tw::roles {

/// The animated eyes of a skeleton whose slots ask for them with "sprite_1" to "sprite_3".
class Eyes : public Attachment {
public:
    explicit Eyes(DisplayObject& skeletonView) : Attachment(skeletonView) {}

    /// Attaches them on first use.
    static Eyes& of(SkeletonView& view);

    /// Null for any other flag, and when the image registry has no such eyes: the slot then keeps its picture.
    Sprite* createEyes(App& app, SlotImage& image, std::string_view typeFlag);

    /// "normal" is the resting face; it restarts the count to the next blink unless `goahead` is set.
    void setEyesAnimation(std::string_view sequenceName, bool goahead = false);
    const std::string& eyesAnimationType() const { return eyesAnimationType_; }

    /// Makes the skeleton a creature (a fish, an insect, a shape man), with a count to its next blink.
    void enliven(Random& random);
    std::optional<CircularCounter>& counter() { return counter_; }

private:
    std::vector<Handle<Sprite>> sprites_;
    std::optional<CircularCounter> counter_;
    std::string eyesAnimationType_;
};

}  // namespace tw::roles
