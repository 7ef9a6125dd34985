#include "ui/helpers/breathe.h"

#include "frame/display/object_note.h"
#include "runtime/display/stage.h"

namespace tw::ui {
namespace {

constexpr int period = 72;
constexpr double depth = 0.1;

struct Breath {
    int count = 1;
};

}  // namespace

void createBreatheEffect(DisplayObject& object) {
    int& count = noteOn<Breath>(object.stage()).count;
    count = (count + 1) % period;
    object.setScale(1 + depth * std::sin(toRadians(360.0 * count / period)));
}

}  // namespace tw::ui
