#pragma once

#include "runtime/display/display_object.h"

namespace tw::driving {

/// Base of an effect of which a level object has at most one, shared by all the actions aimed at that object.
template <typename Effect>
class OnePerObject {
public:
    /// Null when there is no object, or it has no such effect now.
    static Effect* of(const DisplayObject* object) {
        const Link* link = object ? object->attachment<Link>() : nullptr;
        return link ? link->effect.get() : nullptr;
    }

protected:
    static void link(DisplayObject& object, Effect& effect) {
        Link* link = object.attachment<Link>();
        (link ? *link : object.attach<Link>()).effect = effect;
    }

private:
    friend Effect;
    OnePerObject() = default;

    struct Link final : Attachment {
        explicit Link(DisplayObject& object) : Attachment(object) {}

        Handle<Effect> effect;
    };
};

}  // namespace tw::driving
