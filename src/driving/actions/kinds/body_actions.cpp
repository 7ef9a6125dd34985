/*
 * Builds callbacks that change the target's body, its looks or its joints. Each factory reads its
 * properties at once, so a bad value throws while the action is being built and not in the middle
 * of a run. The callback looks the body up anew when it runs, and does without one where there is
 * none.
 */
#include "driving/actions/catalogue.h"
#include "driving/actions/effects/motion.h"
#include "driving/actions/run_effects.h"
#include "driving/level_object.h"
#include "frame/display/colors.h"
#include "zonecraft/loader/loader.h"

namespace tw::driving::actions {
namespace {

struct Blink {
    Milliseconds delay;
    double alpha;
};

// Each entry waits, then fades for blinkTime: 600 + 300 + 600 ms, so the target vanishes after
// about 1.5 seconds.
constexpr Blink warningBlinks[] = {{500ms, 0.1}, {200ms, 1}, {500ms, 0.1}};
constexpr Milliseconds blinkTime = 100ms;

void blinkAndVanish(TransitionManager& transMgr, DisplayObject& target, std::span<const Blink> blinks) {
    if (blinks.empty()) {
        // As a sensor it still reports contacts but no longer holds anything up.
        if (Body* body = bodyOf(target)) body->setSensor(true);
        return target.setVisible(false);
    }
    // Each completed fade starts the next with one entry fewer, until the span is empty. The span
    // only points at its entries, so they must outlive the whole chain, as a static array does.
    transMgr.add(target,
                 {.time = blinkTime,
                  .delay = blinks.front().delay,
                  .alpha = blinks.front().alpha,
                  .onComplete = [&transMgr, &target, blinks] { blinkAndVanish(transMgr, target, blinks.subspan(1)); }});
}

}  // namespace

Callback physicToDynamic(const ActionScope& scope, Properties&) {
    return [scope, isFirst = true]() mutable {
        Body* body = scope.targetBody();
        if (!body) return;
        // A body that was moving already starts its fall from rest.
        if (std::exchange(isFirst, false)) body->setType(BodyType::Static);
        body->setType(BodyType::Dynamic);
    };
}

Callback physicToStatic(const ActionScope& scope, Properties&) {
    return [scope] {
        Body* body = scope.targetBody();
        if (!body) return;
        auto& motions = scope.effects.physicsJoints;
        const auto motion = std::ranges::find_if(motions, [&](const auto& each) { return each->moves(*scope.target); });
        // Erasing destroys the motion, which must not go on driving a body that is to stand still.
        // An action that made it finds its handle empty and does not make another.
        if (motion != motions.end()) motions.erase(motion);
        body->setType(BodyType::Static);
    };
}

Callback destroy(const ActionScope& scope, Properties&) {
    return scope.onTarget([](DisplayObject& target) { target.removeSelf(); });
}

Callback disappear(const ActionScope& scope, Properties& properties) {
    // Any phase but "began" gives an action that does nothing.
    const bool works = properties.text("phase", Properties::anyLength, "began") == "began";
    return scope.onTarget([&ctx = scope.ctx, works](DisplayObject& target) {
        if (works) blinkAndVanish(ctx.transMgr, target, warningBlinks);
    });
}

Callback prop(const ActionScope& scope, Properties& properties) {
    constexpr double unchanged = 999;
    const double alpha = properties.number("alpha", {-10000, 10000}, 1);
    const bool visible = properties.flag("visible", true);
    const bool sensor = properties.flag("sensor");
    const Color color = hexColor(properties.text("color", Properties::anyLength, "#ffffffff"));
    const double gravityScale = properties.number("gravityScale", {-10000, 10000}, unchanged);

    return scope.onTarget([=](DisplayObject& target) {
        // Properties that were not given are applied as their defaults: with "alpha=0.5" alone,
        // the target also becomes visible and solid, and a shape turns white. Only the gravity
        // scale is left as it was.
        target.setAlpha(alpha);
        target.setVisible(visible);
        if (auto* shape = dynamic_cast<Shape*>(&target)) shape->setFillColor(color);
        if (Body* body = bodyOf(target)) {
            body->setSensor(sensor);
            if (gravityScale != unchanged) body->setGravityScale(gravityScale);
        }
    });
}

Callback removeJoint(const ActionScope& scope, Properties& properties) {
    // The loader is looked up while the action is built, so the target must exist by then. A
    // target that is no level object makes the callback do nothing.
    const LevelObject* object = LevelObject::of(*scope.target);
    return [name = properties.text("name"), loader = object ? object->loaderID : nullptr] {
        if (loader) loader->removeJoint(name);
    };
}

}  // namespace tw::driving::actions
