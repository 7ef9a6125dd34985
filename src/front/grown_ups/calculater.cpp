/*
 * Shows a sum of two small numbers with a keypad, and compares the typed digits with the expected
 * answer as strings. A match passes after a short delay, and a wrong answer of full length is
 * cleared after a longer one. Timers and closing moves run on managers owned by the panel, which
 * its removal cancels.
 */
#include "front/grown_ups/calculater.h"

#include "frame/display/colors.h"
#include "front/common/controls.h"
#include "runtime/display/text.h"
#include "ui/buttons/ui_button.h"

namespace tw::front {
namespace {

constexpr double fontSize = 124;
constexpr std::string_view chalk = "#78563aff";
constexpr std::string_view keyInk = "#fffdf4ff";

constexpr int largestTerm = 3;
constexpr int keysPerRow = 3;
constexpr size_t shownDigits = 2;
constexpr Milliseconds passDelay = 100ms;
constexpr Milliseconds resetDelay = 400ms;

Text& addNumber(const App& app, Group& parent, int number, std::string_view color = chalk) {
    return parent.add<Text>(
        {.text = std::to_string(number), .font = app.config.font, .fontSize = fontSize, .color = hexColor(color)});
}

}  // namespace

Calculater& Calculater::createACalculater(App& app, Callback onPass, Callback onClose) {
    return app.engine.stage.add<Calculater>(app, std::move(onPass), std::move(onClose));
}

// The base class is handed `transMgr_` before that member is constructed, so its constructor may
// keep the reference but must not use the manager yet.
Calculater::Calculater(Parent parent, App& app, Callback onPass, Callback onClose)
    : Trans(parent, app, transMgr_),
      sndMgr_(app),
      timerMgr_(app),
      transMgr_(app),
      onPass_(std::move(onPass)),
      onClose_(std::move(onClose)) {
    const Bounds base = app.images.newImageRect(selectGroup(), image("/scene/calculater/base.png")).localBounds();
    addCloseButton(base);
    addQuestion(base);
    addKeypad(base);
}

// Pending callbacks hold `this`, so none may fire once the panel has been removed.
void Calculater::onRemove() {
    timerMgr_.cancelAll();
    transMgr_.cancelAll();
}

void Calculater::addCloseButton(const Bounds& base) {
    // A right answer of a moment ago still passes: its removal ends this closing move, and so the second call.
    const auto close = [this] {
        onClose([this] {
            if (onClose_) onClose_();
            removeSelf();
        });
    };
    ui::UiButton& button = ui::newButton(
        app(), selectGroup(),
        {.defaultImage = image("/scene/calculater/close.png"), .overScale = 0.95, .onEvent = tapThen(sndMgr_, close)});
    button.setPosition({base.xMax - 0.1 * button.width(), base.yMin + 0.1 * button.height()});
}

// Terms from 1 to 3 give sums from 2 to 6, which are always a single digit and always found on the
// keypad, which has no zero.
void Calculater::addQuestion(const Bounds& base) {
    const int first = app().engine.random.integer(1, largestTerm);
    const int second = app().engine.random.integer(1, largestTerm);
    ask_ = std::to_string(first + second);

    Group& panel = selectGroup();
    const Vec2 plus{base.xMin + 0.36 * base.width(), base.yMin + 236};
    const Vec2 equals{base.xMin + 0.63 * base.width(), plus.y};
    app().images.newImageRect(panel, image("/scene/calculater/equal.png")).setPosition(equals);
    app().images.newImageRect(panel, image("/scene/calculater/add.png")).setPosition(plus);
    addNumber(app(), panel, first).setPosition(plus - Vec2{124, 0});
    addNumber(app(), panel, second).setPosition(plus + Vec2{132, 0});

    initPos_ = equals + Vec2{171, 0};
    answerGroup_ = panel.add<Group>();
    // `reset` uses both `answerGroup_` and `initPos_`, so it can come only after they are set.
    reset();
}

void Calculater::addKeypad(const Bounds& base) {
    const Bounds pad{base.xMin + 80, base.yMin + 0.3 * base.height() + 40, base.xMax - 60, base.yMax - 80};
    const Size cell = pad.size() * (1.0 / keysPerRow);
    Group& numberGroup = selectGroup().add<Group>();
    // Keys fill the rows from the top left. Digit 6 has `at` 5, hence row 1 and column 2, and its
    // centre lies 2.5 cells across and 1.5 down.
    for (int at = 0; at < keysPerRow * keysPerRow; ++at) {
        const int digit = at + 1, row = at / keysPerRow, column = at % keysPerRow;
        ui::UiButton& key = ui::newGroupButton(
            app(), numberGroup,
            {.defaultList = {{image("/scene/calculater/button.png")}},
             .overScale = 0.95,
             .onEvent = tapThen(sndMgr_, [this, digit] { enter(digit); }),
             .position = {pad.xMin + (column + 0.5) * cell.width, pad.yMin + (row + 0.5) * cell.height}});
        addNumber(app(), key.defaultGroup(), digit, keyInk);
    }
}

// Digits are still accepted while a timer is pending. If the answer is 5, typing 3 and then 5
// gives "35", which neither passes nor starts another timer; the reset due from the 3 clears both.
// A digit typed after the right one doesn't stop the pass.
void Calculater::enter(int digit) {
    if (answer_.size() == shownDigits) return;

    Text& shown = addNumber(app(), *answerGroup_, digit);
    const double before = static_cast<double>(answer_.size()) * shown.width();
    shown.setPosition({before - 24, -6});
    // Shifting the group left by half the earlier width keeps the number centred. With digits 60
    // wide, the second is placed at 36 and the group moves by 30, so the digits end up 30 to
    // either side of where the first stood.
    answerGroup_->translate({-before / 2, 0});
    answer_ += shown.text();

    if (answer_ == ask_) {
        timerMgr_.setTimeout(passDelay, [this] { pass(); });
    } else if (answer_.size() == ask_.size()) {
        timerMgr_.setTimeout(resetDelay, [this] { reset(); });
    }
}

void Calculater::reset() {
    answerGroup_->removeChildren();
    answerGroup_->setPosition(initPos_);
    answer_.clear();
}

// Removal comes first, so the callbacks run with the timers already cancelled. Members are read
// after `removeSelf`, so this relies on the object outliving that call.
void Calculater::pass() {
    removeSelf();
    if (onPass_) onPass_();
    if (onClose_) onClose_();
}

}  // namespace tw::front
