/*
 * Takes a finger when it comes down on the object, then gives its focus to a dot on the stage. The
 * object's handler reports only the began event, and the dot's handler reports the rest to the
 * same listener. The count of fingers is kept as a note on the object, not in the toucher.
 */
#include "attic/dragging/toucher.h"

#include "frame/display/object_note.h"
#include "runtime/display/shapes.h"

namespace tw::attic {
namespace {

constexpr double dotRadius = 50;
constexpr double debugDotAlpha = 0.5;

struct Held {
    int fingers = 0;
};

}  // namespace

int mtouchTimers(const DisplayObject& object) {
    const Held* held = findNoteOn<Held>(object);
    return held ? held->fingers : 0;
}

Toucher::Toucher(App& app, DisplayObject& object, Options options)
    : app_(app),
      object_(object),
      options_(std::move(options)),
      listening_(object.touch.add([this](const TouchEvent& event) { return touch(event); })) {}

void Toucher::debug(std::string_view message) const {
    if (isDebug_) app_.log.debug("{} debug:{}", options_.debugName, message);
}

bool Toucher::touch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) return false;
    if (options_.accepts && !options_.accepts(event.position)) return false;
    newTrackDot(event);
    ++noteOn<Held>(*object_).fingers;
    const TouchListener listener = options_.listener;  // which may destroy this toucher
    return listener(event);
}

void Toucher::newTrackDot(const TouchEvent& began) const {
    Circle& dot = app_.engine.stage.add<Circle>(dotRadius);
    dot.setPosition(began.position);
    dot.setAlpha(isDebug_ ? debugDotAlpha : 0);
    app_.engine.input.setFocus(dot, began.id);

    // The handler has its own copies of the listener and the object's handle, and reads nothing of
    // the toucher, which may be gone by now.
    dot.touch.add([&dot, finger = began.id, object = object_, listener = options_.listener](TouchEvent event) {
        if (event.id != finger) return false;
        dot.setPosition(event.position);
        if (event.isOver()) {
            dot.removeSelf();
            // Lowered before the listener hears of the end, so `mtouchTimers` no longer counts
            // this finger there.
            if (object) --noteOn<Held>(*object).fingers;
        }
        event.target = object;
        listener(event);
        return true;
    });
}

}  // namespace tw::attic
