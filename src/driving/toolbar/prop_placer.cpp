/*
 * Follows one finger from press to release in grip_, while the tool kit keeps the selected prop. A
 * press on a prop starts a grip; holding it long enough, or pressing the prop already selected,
 * sets isFocus, and from then on moves drag it. A release goes through letGo before drop, so the
 * grip is empty by the time the prop is placed or deleted. The frame update works on the selection
 * rather than the grip: it stacks a new prop into the build group once that is above the toolbar,
 * then pans the level to keep it in view.
 */
#include "driving/toolbar/prop_placer.h"

#include "driving/build/build_sound_manager.h"
#include "driving/level/build_rules.h"
#include "frame/app.h"
#include "frame/math/numbers.h"

namespace tw::driving {

namespace {

constexpr Milliseconds longPressDuration = 200ms;
constexpr double longPressSlop = 20;
constexpr double kitMargin = 20;       ///< how much of the tool kit may be off the screen
constexpr double edgeScrollStep = 15;  ///< of the level's units, each frame

/// How far a span sticks out of another: negative before it, positive after it.
double overhang(double min, double max, double viewMin, double viewMax) {
    // In a view from 0 to 100, a span from -30 to 50 gives -30, one from 60 to 120 gives 20, and
    // one inside gives 0. A span that sticks out at both ends reports only the near one.
    return min < viewMin ? min - viewMin : std::max(max - viewMax, 0.0);
}

}  // namespace

PropPlacer::PropPlacer(App& app, LevelView& view, IconRow& row, ToolKit& toolKit, BuildSoundManager& sndMgr,
                       Group& overlay)
    : app_(app), view_(view), row_(row), toolKit_(toolKit), sndMgr_(sndMgr), overlay_(overlay), pressTimer_(app) {
    row.attachNewCardRender([this](DisplayObject& icon) { return pullOut(static_cast<PropIcon&>(icon)); });
    row.onNewDragTouch([this](DisplayObject& prop, const ui::DragEvent& event) {
        return touch(static_cast<PlacedProp&>(prop), event);
    });
}

void PropPlacer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) return;
    // This goes before letGo: setTarget knows a prop in hand by its isFocus, and deletes it, but
    // letGo clears that flag.
    toolKit_.setTarget(nullptr);
    letGo();
}

PlacedProp* PropPlacer::pullOut(PropIcon& icon) {
    if (!enabled_ || !icon.isVisible() || isHolding()) return nullptr;
    toolKit_.setTarget(nullptr);

    auto& prop = overlay_.add<PlacedProp>(app_, icon, view_.ground().xScale());
    prop.DisplayObject::tap.add([this, &prop](const TapEvent& event) { return tap(prop, event.position); });
    pickUp(prop);
    return &prop;
}

bool PropPlacer::touch(PlacedProp& prop, const ui::DragEvent& event) {
    if (event.phase == TouchPhase::Began) return grab(prop, event);
    // A second finger, or a touch whose grip has already ended, is turned away here.
    if (grip_.prop != &prop || grip_.finger != event.id) return false;

    if (event.isOver()) {
        // Read first, because letGo clears isFocus.
        const bool wasDragged = prop.isFocus;
        letGo();
        if (wasDragged) drop(prop);
    } else if (prop.isFocus) {
        drag(prop, event.position);
    } else if (distance(grip_.last, event.position) > longPressSlop) {
        // The grip has to be empty before the swipe is emitted, so that its listeners find
        // isHolding() false.
        letGo();
        const TouchEvent anew{TouchPhase::Began, event.id, event.position, event.position, event.time, nullptr};
        app_.touchRecord.mark(anew, true);
        swipe.emit(anew);
    }
    return true;
}

bool PropPlacer::tap(PlacedProp& prop, Vec2 point) {
    if (!enabled_ || isHolding() || !prop.isTouchedAt(point)) return false;
    toolKit_.setTarget(&prop);
    return true;
}

bool PropPlacer::grab(PlacedProp& prop, const ui::DragEvent& event) {
    if (!enabled_ || isHolding() || !(event.fake || prop.isTouchedAt(event.position))) return false;
    grip_ = {.prop = prop, .finger = event.id, .last = event.position};
    app_.engine.input.setFocus(prop, event.id);
    pressTimer_.cancelAll();
    if (toolKit_.getTarget() == &prop) {
        prop.isFocus = true;
    } else {
        pressTimer_.setTimeout(longPressDuration, prop.whileAlive([this, &prop] { pickUp(prop); }));
    }
    return true;
}

void PropPlacer::pickUp(PlacedProp& prop) {
    toolKit_.setTarget(&prop);
    toolKit_.setVisibility(false);
    prop.isFocus = true;
}

void PropPlacer::drag(PlacedProp& prop, Vec2 point) {
    if (!std::exchange(grip_.hasMoved, true)) {
        sndMgr_.blockPick();
        // A new prop jumps from its icon to the finger; one in the level must not jump.
        if (!prop.firstStep) grip_.last = point;
    }
    const Group& parent = *prop.parent();
    prop.translate(parent.contentToLocal(point) - parent.contentToLocal(std::exchange(grip_.last, point)));
    toolKit_.setVisibility(false);
}

void PropPlacer::drop(PlacedProp& prop) {
    view_.recordBuildPos();
    toolKit_.setVisibility(true);
    if (prop.firstStep) return toolKit_.deleteTarget();

    sndMgr_.blockPlace();
    snapDropped(prop.item());
    // Hiding comes before the deletion below, which shows the icon again; the other way round, the
    // icon would stay hidden with its prop gone.
    row_.hideIcon(*prop.tiedSelectObj);
    if (!view_.viewBoundary().contains(prop.tiedBlock().contentBounds().center())) toolKit_.deleteTarget();
}

void PropPlacer::letGo() {
    pressTimer_.cancelAll();
    const Grip grip = std::exchange(grip_, {});
    if (!grip.prop) return;
    grip.prop->isFocus = false;
    app_.engine.input.clearFocus(grip.finger);
}

void PropPlacer::update() {
    PlacedProp* prop = toolKit_.getTarget();
    if (!prop) return;

    if (prop->firstStep) {
        const Bounds block = prop->tiedBlock().contentBounds();
        // The middle of the block's lower edge has to be in view, so a prop whose upper part alone
        // is there does not join the level yet.
        if (!view_.viewBoundary().contains({block.center().x, block.yMax})) return;
        prop->firstStep = false;
        view_.buildGroup().stack(prop->item(), prop->mirroring());
    }
    // keepInView reads the kit's bounds, so they must be current first; its panning may then move
    // the prop, which takes the second call.
    toolKit_.follow();
    keepInView(*prop);
    toolKit_.follow();
}

void PropPlacer::keepInView(PlacedProp& prop) {
    const Bounds& view = view_.viewBoundary();
    Bounds box = prop.tiedBlock().contentBounds();
    // The span to keep in view reaches up to the kit: with the kit's top at -50, yMin is -30, and
    // a view that starts at 0 asks for a pan by 30.
    box.yMin = toolKit_.contentBounds().yMin + kitMargin;
    const Vec2 out{overhang(box.xMin, box.xMax, view.xMin, view.xMax),
                   overhang(box.yMin, box.yMax, view.yMin, view.yMax)};
    if (out == Vec2{}) return;

    // A prop in hand presses on against the edge, so that the level keeps scrolling under it.
    const Vec2 moved = view_.pan(-out);
    if (prop.isFocus) prop.translate({-edgeScrollStep * sign(moved.x), -edgeScrollStep * sign(moved.y)});
}

}  // namespace tw::driving
