/*
 * Turns a car's record or document into a replay on a touch-blocking sheet. `show` adds the
 * preview, fades it in and starts the player once the fade is over. Opening and closing both put a
 * second blocker over everything through `stopReceiveTouchEvent`; it goes when opening ends or
 * when the preview is removed.
 */
#include "front/galleries/operation_preview.h"

#include "car/storage/car_folder.h"
#include "car/views/board_lines.h"
#include "frame/app.h"
#include "frame/display/backgrounds.h"
#include "front/common/controls.h"
#include "runtime/display/touch_area.h"

namespace tw::front {
namespace {

constexpr Milliseconds fadeOutTime = 200ms;

}  // namespace

std::vector<car::BuildStep> stepsOf(const car::CarDocument& document) {
    std::vector<car::BuildStep> steps;
    // Ids are the parts' places in the document, counted from 1. Three parts give three add steps,
    // then an order step with `movedId` 3 and ids 1, 2, 3.
    car::OrderStep order{.movedId = static_cast<int>(document.children.size())};
    for (const car::PartRecord& part : document.children) {
        steps.emplace_back(car::AddStep{part.name, part.blockType, part.scale, part.position});
        order.ids.push_back(static_cast<int>(steps.size()));  // from 1: part 0 is the backmost as it is
    }
    // The order step goes last because it refers to parts that the add steps must have made
    // before.
    steps.emplace_back(std::move(order));
    return steps;
}

OperationPreview& OperationPreview::show(MyScene& ctx, const FilePath& dataPath) {
    auto& preview = ctx.view().add<OperationPreview>(ctx, dataPath);
    preview.popupWithCallBack([&preview] { preview.play(); });
    return preview;
}

OperationPreview::OperationPreview(Parent parent, MyScene& ctx, const FilePath& dataPath)
    : Group(parent), app_(ctx.app), transMgr_(ctx.transMgr) {
    const Screen& screen = app_.screen;
    // The sheet is added before the grid lines and the player, so it lies behind them while it
    // keeps touches from the scene below.
    app_.touchRecord.addFunctionListener(addFullScreenColorBackground(screen, *this, Color::white()), TOUCH_BLOCKER);
    car::addBoardLines(app_, *this);
    addPlayer(dataPath);

    const auto leave = [this] {
        // The replay stops before the fade begins, and the preview is removed when the fade has
        // ended.
        player_->stop();
        onClose([this] { clearSelf(); });
    };
    ui::UiButton& close = addCloseButton(app_, *this, tapThen(ctx.sndMgr, leave));
    const Size inset = close.size() * 0.35;
    close.setPosition({screen.R - inset.width, screen.T + inset.height});
}

void OperationPreview::addPlayer(const FilePath& dataPath) {
    player_ = add<car::OperationPlayer>(app_, dataPath);
    const Files& files = app_.engine.files;
    const bool isDocument = dataPath.name.ends_with("data.json");
    // A record that exists is left to the player, which was given its path. Otherwise steps are
    // made from the document: for a missing "record.json", the one in the same folder. If that
    // cannot be read either, the player gets no steps.
    if (!isDocument && files.isFile(dataPath)) return;

    const FilePath file = isDocument ? dataPath : car::CarFolder{dataPath.parent()}.document();
    if (const auto document = car::readCarDocument(files, file)) player_->setData(stepsOf(*document));
}

void OperationPreview::play(Milliseconds interval, Callback onComplete) {
    player_->play(interval, std::move(onComplete));
}

void OperationPreview::popup(Opening opening) {
    // Without a `from`, the place remembered earlier stays, and a later `moveIn` falls back on it.
    slideStart_ = opening.from.value_or(slideStart_);
    openFrom({.time = opening.time, .alpha = 0, .easing = opening.easing.value_or(Easing::Linear)},
             std::move(opening.onComplete));
}

void OperationPreview::moveIn(Opening opening) {
    const Vec2 from = opening.from.value_or(slideStart_);
    openFrom({.time = opening.time, .x = from.x, .y = from.y, .easing = opening.easing.value_or(Easing::OutElastic)},
             std::move(opening.onComplete));
}

// `start` holds the values to come from, and the preview's present state is where it ends. The
// blocker is lifted before the caller's callback, so that callback meets a preview that takes
// touches.
void OperationPreview::openFrom(TweenOptions start, Callback onComplete) {
    stopReceiveTouchEvent(true);
    start.onComplete = [this, onComplete = std::move(onComplete)] {
        stopReceiveTouchEvent(false);
        if (onComplete) onComplete();
    };
    transMgr_.add(*this, std::move(start), TransFunc::From);
}

// The blocker is not lifted when the fade ends but by `onRemove`. A callback that keeps the
// preview has to call `stopReceiveTouchEvent(false)` itself.
void OperationPreview::onClose(Callback callback) {
    stopReceiveTouchEvent(true);
    transMgr_.add(*this,
                  {.time = fadeOutTime, .alpha = 0, .easing = Easing::InCirc, .onComplete = std::move(callback)});
}

void OperationPreview::stopReceiveTouchEvent(bool stop) {
    // The old blocker goes first, so repeated calls with true do not pile them up. As a sibling it
    // would outlive the preview, which is why `onRemove` calls this too.
    if (topBlocker_) topBlocker_->removeSelf();
    if (!stop) return;
    // Beside the preview and not in it: what is faded out or still sliding in would let touches past.
    topBlocker_ = parent()->add<TouchArea>(app_.screen.bounds());
    app_.touchRecord.addFunctionListener(*topBlocker_, TOUCH_BLOCKER);
}

}  // namespace tw::front
