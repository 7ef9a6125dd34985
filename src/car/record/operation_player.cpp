/*
 * Replays a build record one step at a time. The ticker in play offers the next step to read,
 * which hands it to the perform for its type. An add, move or delete starts a flight, and
 * isFlying_ makes read refuse further steps until that flight lands. Steps name parts by id, so
 * parts_ keeps the parts under the ids that the adds used up.
 */
#include "car/record/operation_player.h"

#include "car/parts/config.h"
#include "frame/app.h"

namespace tw::car {

namespace {

constexpr Milliseconds addTime{200};
constexpr Milliseconds moveTime{80};
constexpr Milliseconds deleteTime{300};
constexpr double leavingAlpha = 0.5;
constexpr int scatter = 768;  ///< parts come and go this far either side of the middle

}  // namespace

OperationPlayer::OperationPlayer(Parent parent, App& app, const FilePath& jsonFile)
    : Group(parent), app_(app), timerMgr_(app), transMgr_(app) {
    if (!jsonFile.name.ends_with("record.json")) return;
    if (auto record = readBuildRecord(app.engine.files, jsonFile)) steps_ = std::move(record->data);
}

void OperationPlayer::play(Milliseconds interval, Callback onComplete) {
    timerMgr_.cancelAll();
    nextStep_ = 0;
    // A flight that was cut short may have left the flag set, and read would then refuse every
    // step.
    isFlying_ = false;
    timerMgr_.setTicker(interval, [this, onComplete = std::move(onComplete)](Timer ticker) {
        // Reached without steps, or when setData shortened the list during a replay; otherwise the
        // last step cancels the ticker itself.
        if (nextStep_ >= steps_.size()) {
            ticker.cancel();
            app_.log.debug("Operation play error! Empty data!");
            return;
        }
        // A refused step keeps its place and is tried again at the next tick: with ticks of 20 ms,
        // an add of 200 ms holds up its successor for about ten of them.
        if (!read(steps_[nextStep_])) return;
        if (++nextStep_ < steps_.size()) return;
        ticker.cancel();
        app_.log.debug("Operation play complete!");
        if (onComplete) onComplete();
    });
}

void OperationPlayer::stop() {
    timerMgr_.cancelAll();
    transMgr_.cancelAll();
}

bool OperationPlayer::read(const BuildStep& step) {
    if (isFlying_) return false;
    std::visit([this](const auto& typed) { perform(typed); }, step);
    return true;
}

PartView* OperationPlayer::findObject(int id) const {
    const auto entry = parts_.find(id);
    return entry == parts_.end() ? nullptr : entry->second.get();
}

void OperationPlayer::perform(const AddStep& step) {
    // The id is used up even when no part can be made, so that later steps still mean the parts
    // they were written for.
    const int id = nextId_++;
    PartView* part = createObject(step.blockType, step.name);
    if (!part) return;

    parts_.emplace(id, part);
    part->operationId = id;
    part->setScale(step.scale);
    part->setPosition({randomX(), app_.screen.B + part->height() / 2});
    fly(*part, {.time = addTime, .x = step.position.x, .y = step.position.y});
}

void OperationPlayer::perform(const MoveStep& step) {
    if (PartView* part = findObject(step.id)) {
        fly(*part, {.time = moveTime, .x = step.position.x, .y = step.position.y});
    }
}

void OperationPlayer::perform(const ScaleStep& step) {
    if (PartView* part = findObject(step.id)) part->setScale(step.scale);
}

void OperationPlayer::perform(const OrderStep& step) {
    // Each part goes in front of those before it: ids 2, 0, 1 leave 2 at the back and 1 in front.
    for (const int id : step.ids) {
        if (PartView* part = findObject(id)) part->toFront();
    }
}

void OperationPlayer::perform(const DeleteStep& step) {
    PartView* part = findObject(step.id);
    if (!part) return;
    fly(*part, {.time = deleteTime,
                .x = randomX(),
                .y = app_.screen.T - part->height() / 2,
                .alpha = leavingAlpha,
                .onComplete = [part] { part->removeSelf(); }});
}

PartView* OperationPlayer::createObject(BlockType type, const std::string& name) {
    const auto& config = app_.service<Config>();
    // Only a name for which the catalogue has a thumb picture gets as far as the calls that create
    // a part.
    if (!config.picture(name, Config::Detail::Thumb)) return nullptr;
    if (type == BlockType::Block) return &config.createMeshBlockThumb(*this, name, config.halfCell());
    return &config.createBlockThumb(*this, name);
}

void OperationPlayer::fly(PartView& part, TweenOptions flight) {
    isFlying_ = true;
    flight.easing = Easing::InOutQuart;
    // The caller's own onComplete is wrapped, not lost: it runs after the flag is cleared.
    flight.onComplete = [this, onLanding = std::move(flight.onComplete)] {
        isFlying_ = false;
        if (onLanding) onLanding();
    };
    transMgr_.add(part, std::move(flight));
}

double OperationPlayer::randomX() const {
    return app_.screen.CX + app_.engine.random.integer(-scatter, scatter);
}

}  // namespace tw::car
