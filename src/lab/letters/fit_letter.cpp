/*
 * Plays a word game on the app's physics world. The constructor builds walls, letters, slots and
 * buttons while the physics is paused; appear() then slides the word in, spreads it over the slots
 * and lets it fall. From there the drags drive it: a press makes a letter weightless, and a
 * release either fits it into a matching free slot or gives it back to the physics. Once all
 * letters sit, the word closes up and the game buttons fan out. Timers and transitions carry this
 * sequence, and their callbacks hold the group, so removal cancels both.
 */
#include "lab/letters/fit_letter.h"

#include "car/courses/course.h"
#include "frame/display/colors.h"
#include "frame/display/shape_helpers.h"
#include "frame/display/world.h"
#include "frame/math/boxes.h"
#include "frame/math/numbers.h"
#include "frame/scenes/scene_info.h"
#include "frame/settings/assets.h"
#include "graphics/polygons/polygon.h"
#include "graphics/touch/drag.h"
#include "ui/buttons/ui_button.h"

namespace tw::lab {
namespace {

constexpr double wordLine = 350;  // below the top of the screen

/// A loose letter follows the finger through everything.
void setLoose(const DisplayObject& letter, bool loose) {
    Body& body = *bodyOf(letter);
    // As a sensor the body still reports contacts but is not pushed by them, so walls, the
    // character and other letters cannot hold it back.
    body.setSensor(loose);
    body.setGravityScale(loose ? 0 : 1);
    // Speed left from the fall would pull the letter away from the finger, and speed from the drag
    // would fling it on release.
    body.setAngularVelocity(0);
    body.setLinearVelocity({});
}

// The course's own game comes first if it has one, and "pear" always follows, so the list is never
// empty.
std::vector<std::string> gameNames(std::string_view courseName) {
    std::vector<std::string> names;
    if (const auto game = car::getGameName(courseName)) names.emplace_back(*game);
    names.emplace_back("pear");
    return names;
}

}  // namespace

FitLetter::FitLetter(Parent parent, App& app, Options options)
    : Group(parent),
      app_(app),
      info_(std::move(options.info)),
      timerMgr_(app),
      transMgr_(app),
      bottomWord_(add<Group>()),
      topWord_(add<Group>()),
      buttons_(add<Group>()) {
    app.engine.physics.setScale(150);
    // Bodies are added below, but nothing may fall before letFall() starts the world.
    app.engine.physics.pause();
    addWalls();
    addLetters(options.fruitColor);
    addButtons();
    bottomWord_->setVisible(false);
    // Comes after addLetters(), which places the letters while the group is still at rest. Their
    // line moves from 350 below the top edge to one word height above it, and appear() brings the
    // group back to y 0.
    topWord_->setY(-wordLine - topWord_->height());
}

void FitLetter::onRemove() {
    timerMgr_.cancelAll();
    transMgr_.cancelAll();
    // The physics world belongs to the app and would otherwise run on after this group.
    app_.engine.physics.stop();
}

void FitLetter::addWalls() {
    constexpr double thickness = 20;
    const Screen& screen = app_.screen;
    // Floor, left and right side; there is no ceiling. Each wall is centred on its edge, so 10 of
    // its 20 units reach into the screen.
    for (const Bounds& wall : {Bounds::around({screen.CX, screen.B}, {screen.RW, thickness}),
                               Bounds::around({screen.L, screen.CY}, {thickness, screen.RH}),
                               Bounds::around({screen.R, screen.CY}, {thickness, screen.RH})}) {
        app_.engine.physics.addBody(add<TouchArea>(wall), BodyType::Static);
    }
}

void FitLetter::addLetters(Color color) {
    double width = 0;
    // By characters: split byte by byte, a name such as "piñata" would spell half letters.
    for (const std::string& name : splitCharacters(info_.courseName)) {
        auto& letter = topWord_->add<WordLetter>(app_, name, color);
        letter.gridline->setVisible(false);
        // Letters are set close, each by its own width: widths of 100 and 60 put their centres at
        // 50 and 130. The slots below stand a whole frame apart instead, at 90, 270 and so on.
        letter.setX(width + letter.letter->width() / 2);
        width += letter.letter->width();
        letters_.push_back(&letter);

        auto& slot = bottomWord_->add<LetterSlot>(app_, name, hexColor("#48a3a4ff"));
        slot.letter->setVisible(false);
        // The size is read before the slot is pushed, so it is the slot's index. Letters and slots
        // grow in step, and appear() relies on equal indices.
        slot.setX((static_cast<double>(slots_.size()) + 0.5) * letterFrame.width);
        slots_.push_back(&slot);
    }

    // The letters move and their group stays, because a body knows only its object's own position.
    const Vec2 center{app_.screen.CX, app_.screen.T + wordLine};
    const Vec2 wordShift = center - getWorldPos(*topWord_);
    const Vec2 slotShift = center - getWorldPos(*bottomWord_);
    for (size_t i = 0; i < letters_.size(); ++i) {
        WordLetter& letter = *letters_[i];
        letter.translate(wordShift);
        slots_[i]->translate(slotShift);
        // Remembers the close setting, since the letters are soon spread over the slots and
        // fitComplete() must bring them together again.
        slots_[i]->letterPosX = letter.letterPosX = letter.x();
        // The solid box is as wide as the letter but only 0.6 of its text height: 200 high gives
        // 120.
        const Size box{letter.letter->width(), 0.6 * letter.letter->height()};
        app_.engine.physics.addBody(
            letter, BodyType::Dynamic,
            {.geometry = PolygonShape::box(Bounds::around({}, box)), .density = 0.2, .friction = 0.3, .bounce = 0.2});
    }
}

void FitLetter::addButtons() {
    constexpr double radius = 700;
    const std::vector<std::string> names = gameNames(info_.courseName);
    // The buttons share an arc of 120 degrees that starts at 210, so two names stand at 210 and
    // 330. The lower limit of 1 avoids a division by zero for a single name.
    const double step = 120.0 / std::max<double>(static_cast<double>(names.size()) - 1, 1);
    for (double angle = 210; const std::string& name : names) {
        RoadGameParams game = info_;
        game.gameName = name;
        // The parameters are captured by value, because the button is released long after this
        // loop and each one needs its own game name.
        const auto open = [&app = app_, game] { app.scenes.gotoScene(SceneInfo::game(game)); };
        ui::newGroupButton(app_, *buttons_,
                           {.defaultList = {{image("/scene/game/base.png")}, {image("/scene/game/" + name + ".png")}},
                            .overScale = 0.95,
                            .onEvent = ui::pressAndRelease({}, open),
                            .position = Vec2{radius, 0}.rotated(std::exchange(angle, angle + step)),
                            .text = name,
                            .style = {.size = 50, .font = app_.config.font, .textColor = hexColor("#94a448ff")}});
    }
    buttons_->translate(app_.screen.center() - Vec2{0, buttons_->height() / 4} - getWorldPos(*buttons_));
    buttons_->setAlpha(0);
}

void FitLetter::addRole(roles::SpineObject& role, double scaleRatio) {
    std::vector<BodyShape> shapes;
    for (const roles::SlotImage* part : role.objectsByKey("material")) {
        // Every "material" image must yield an outline, for value() has nothing to return without
        // one.
        auto outline = getImgEdgeShape(app_.engine.graphics, part->imagePath, part->size()).value();
        // Brings the outline from the part's own frame into the role's, then scales it: with a
        // ratio of 0.5, a transformed point (40, 20) becomes (20, 10).
        for (Vec2& point : outline) point = part->localTransform().apply(point) * scaleRatio;
        // A physics polygon must be convex and an outline need not be, so it is cut into
        // triangles, which always are.
        for (const graphics::Polygon& triangle : graphics::Polygon(outline).triangulate()) {
            shapes.push_back(
                {.geometry = PolygonShape{triangle.reversedVertices()}, .density = 0.256, .friction = 1, .bounce = 0});
        }
    }
    app_.engine.physics.addBody(role, BodyType::Static, shapes);
    // Kept for kickOut(), which moves letters off the character. Without a role they simply fall
    // where they are dropped.
    role_ = role;
}

// The steps are chained by callbacks: 500 ms to slide in, 1500 ms to read the word, 500 ms to
// spread and 500 ms of rest, so the letters fall after about three seconds.
void FitLetter::appear() {
    const auto separate = [this] {
        moveLetters(
            500ms, [this](size_t index) { return slots_[index]->x(); },
            [this] { timerMgr_.setTimeout(500ms, [this] { letFall(); }); });
    };
    transMgr_.add(*topWord_,
                  {.time = 500ms, .y = 0, .onComplete = [this, separate] { timerMgr_.setTimeout(1500ms, separate); }});
}

void FitLetter::moveLetters(Milliseconds time, const std::function<double(size_t)>& xOf, Callback onArrived) {
    for (size_t i = 0; i < letters_.size(); ++i) {
        // The exchange hands the callback to the first letter and leaves nothing for the others,
        // so it runs once. All letters take the same time, so the first one's arrival stands for
        // all. An empty word calls nothing back.
        transMgr_.add(*letters_[i], {.time = time, .x = xOf(i), .onComplete = std::exchange(onArrived, nullptr)});
    }
}

// Drags are attached only now, so no letter can be caught during the entrance, when transitions
// still move it.
void FitLetter::letFall() {
    bottomWord_->setVisible(true);
    for (WordLetter* letter : letters_) {
        auto& drag = graphics::addDragEvent(app_, *letter);
        drag.onPress = [this, letter](const TouchEvent&) { pickUp(*letter); };
        drag.onRelease = [this, letter](const TouchEvent& event) { drop(*letter, event); };
    }
    app_.engine.physics.start();
}

void FitLetter::pickUp(WordLetter& letter) {
    transMgr_.cancel(letter);  // it may be caught while it is being kicked out
    setLoose(letter, true);
    letter.setRotation(angleTranslate(letter.rotation()));
    letter.turning = transMgr_.add(letter, {.time = 200ms, .rotation = 0});
    letter.hint.cancel();
    // The slots' hints appear only if this letter is held for two seconds; drop() cancels the
    // wait.
    letter.hint = timerMgr_.setTimeout(2s, [this] { showHints(); });
}

void FitLetter::showHints() {
    for (const LetterSlot* slot : slots_) {
        // All free slots show their letter, not just those that fit the held one.
        if (!slot->isIdle) continue;
        slot->letter->setVisible(true);
        slot->letter->setAlpha(0);
        transMgr_.add(*slot->letter, {.time = 300ms, .alpha = 1});
    }
}

void FitLetter::drop(WordLetter& letter, const TouchEvent& event) {
    for (const LetterSlot* slot : slots_) slot->letter->setVisible(false);
    letter.turning.cancel();
    letter.hint.cancel();
    if (event.phase == TouchPhase::Cancelled) return;

    const auto taker = std::ranges::find_if(slots_, [&](const LetterSlot* slot) {
        // The letter's own origin must lie inside the slot, and the characters must be equal.
        // Letters that occur twice are interchangeable: in "apple", either p fits either slot.
        return slot->isIdle && slot->name == letter.name && slot->contentBounds().contains(letter.localToContent());
    });
    if (taker != slots_.end()) return fitInto(letter, **taker);

    // A letter let go over an edge first glides back onto the screen. Made solid beyond the walls,
    // it would have no floor to land on.
    const auto [inside, moved] = clampBoxInToBox(letter.contentBounds(), app_.screen.bounds());
    if (!moved) return kickOut(letter);
    transMgr_.add(letter,
                  {.time = 200ms, .x = inside.x, .y = inside.y, .onComplete = [this, &letter] { kickOut(letter); }});
}

void FitLetter::fitInto(WordLetter& letter, LetterSlot& slot) {
    // Taken at once and not on arrival, so that no second letter can claim the slot during the 300
    // ms of the move.
    slot.isIdle = false;
    // The letter may sit in the slot of its twin, so it takes over that slot's place in the closed
    // word. With its own, two equal letters would cross when the word closes.
    letter.letterPosX = slot.letterPosX;
    letter.setRotation(angleTranslate(letter.rotation()));
    // Without its body and its drag, neither the physics nor a finger can move the letter out of
    // the slot again.
    removeBody(letter);
    letter.attachment<graphics::DragHandler>()->removeDragEvent();

    const auto count = [this] {
        // Counts arrivals, so the ending waits until the last letter has settled.
        if (++count_ == letters_.size()) timerMgr_.setTimeout(1s, [this] { fitComplete(); });
    };
    transMgr_.add(letter, {.time = 300ms, .x = slot.x(), .y = slot.y(), .rotation = 0, .onComplete = count});
}

void FitLetter::kickOut(WordLetter& letter) {
    const BoxPlacement out = role_ ? rejectBB(letter.contentBounds(), role_->contentBounds()) : BoxPlacement{};
    if (!out.moved) return setLoose(letter, false);
    // The y axis points down, so this is a way out beneath the character. The letter then keeps
    // its height and only moves sideways.
    const double y = out.center.y > role_->contentBounds().yMax ? letter.y() : out.center.y;
    transMgr_.add(letter,
                  {.time = 300ms, .x = out.center.x, .y = y, .onComplete = [&letter] { setLoose(letter, false); }});
}

void FitLetter::fitComplete() {
    bottomWord_->setVisible(false);
    moveLetters(1500ms, [this](size_t index) { return letters_[index]->letterPosX; }, [this] { showButtons(); });
}

// The word fades between 300 and 600 ms, and the buttons come from 800 to 1800 ms, so the two
// never overlap.
void FitLetter::showButtons() {
    transMgr_.add(*topWord_, {.time = 300ms, .delay = 300ms, .alpha = 0});
    transMgr_.add(*buttons_, {.time = 1s, .delay = 800ms, .alpha = 1});
    for (DisplayObject* button : buttons_->children()) {
        const Vec2 place = button->position();
        // Gathers the buttons at the group's origin, from which each flies back to the place that
        // addButtons() gave it.
        button->setPosition({});
        transMgr_.add(*button, {.time = 1s, .delay = 800ms, .x = place.x, .y = place.y, .easing = Easing::OutExpo});
    }
}

}  // namespace tw::lab
