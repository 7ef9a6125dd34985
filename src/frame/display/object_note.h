#pragma once

#include "runtime/display/display_object.h"

namespace tw::inline frame {

/// A plain value that a helper keeps on an object of any class. Its type is its name, so give it one of its own.
template <typename Value>
class ObjectNote : public Attachment {
public:
    explicit ObjectNote(DisplayObject& object) : Attachment(object) {}

    Value value{};
};

/// Null when the object has none.
template <typename Value>
const Value* findNoteOn(const DisplayObject& object) {
    const auto* note = object.attachment<ObjectNote<Value>>();
    return note ? &note->value : nullptr;
}

/// Made on first use.
template <typename Value>
Value& noteOn(DisplayObject& object) {
    auto* note = object.attachment<ObjectNote<Value>>();
    return (note ? *note : object.attach<ObjectNote<Value>>()).value;
}

}  // namespace tw::inline frame
