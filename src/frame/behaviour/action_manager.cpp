/*
 * Runs an actor's actions one at a time from a queue whose head is the running one. A request
 * drops the waiting actions that need not happen, joins the tail, and then either starts at once
 * or asks the head to give way. An action ends through `over`, which cleans up and lets the queue
 * start the next. Hooks can therefore re-enter the queue while its methods are still running.
 */
#include "frame/behaviour/action_manager.h"

#include <algorithm>
#include <ranges>

#include "frame/behaviour/system_actions.h"

namespace tw::inline frame {

Action::Action(ActionManager& manager, std::string name)
    : manager(manager), logger({.name = "action-" + name}), name_(std::move(name)) {}

void Action::doStart() {
    logger.debug("start");
    // Set before `start`, because a request made from within it would otherwise drop this running
    // action from the queue.
    mustHappen = true;
    start();
}

void Action::interrupt(ActionPriority priority) {
    pendingInterrupt_.reset();
    if (!std::exchange(interrupted_, true)) onInterrupt(priority);
}

void Action::over() {
    if (std::exchange(overred_, true)) return;
    // Finishing moves this action to `previous_`, and a next action that ends at once takes that
    // place, so this pointer keeps the object alive until the method returns.
    const auto self = shared_from_this();
    logger.debug("over");
    onDestroy();
    // The clean-up may have removed the whole queue.
    if (manager.currentAction()) manager.finishAction(this);
}

void Action::removeSelf() {
    if (!std::exchange(overred_, true)) onDestroy();
}

ActionManager::ActionManager(App& app) : app_(app) {
    registerAction(DelayAction::kind, [](ActionManager& queue) { return queue.make<DelayAction>(); });
    registerAction(InterruptableAction::kind, [](ActionManager& queue) { return queue.make<InterruptableAction>(); });
    registerAction(UninterruptableAction::kind,
                   [](ActionManager& queue) { return queue.make<UninterruptableAction>(); });
}

ActionManager::~ActionManager() {
    // Someone may still hold an action after the queue is gone. With the flag set, its `over`
    // returns before it touches `manager`.
    for (const auto& action : queue_) action->overred_ = true;
}

void ActionManager::registerAction(const std::string& name, Maker maker) {
    require(maker, "the action {} needs a maker", name);
    makers_[name] = std::move(maker);
}

void ActionManager::setNextAction(const std::string& name, ActionPriority priority) {
    const auto maker = makers_.find(name);
    require(maker != makers_.end(), "cannot found action with name {} in action register table ", name);
    setNextAction(maker->second(*this), priority);
}

void ActionManager::setNextAction(std::shared_ptr<Action> action, ActionPriority priority) {
    dropWhatNeedNotHappen();
    for (const auto& ahead : queue_) {
        // Actions that still wait remember the request until they start. `StopSysDelay` is stored
        // as `High`, so it cuts short a delay that is running now, but not one that starts later.
        ahead->pendingInterrupt_ = priority == ActionPriority::Normal ? priority : ActionPriority::High;
    }
    queue_.push_back(std::move(action));

    if (queue_.size() == 1) {
        startHead();
    } else {
        const auto head = queue_.front();
        head->interrupt(priority);
    }
}

void ActionManager::dropWhatNeedNotHappen() {
    // With A running and B waiting without `mustHappen`, a request for C removes B and leaves A,
    // then C. The head stays, as starting has set its flag.
    while (!std::ranges::all_of(queue_, &Action::mustHappen)) {
        const auto dropped = std::move(queue_.back());
        queue_.pop_back();
        if (dropped->onRemove) dropped->onRemove();
    }
}

void ActionManager::startHead() {
    if (queue_.empty()) return;
    const auto head = queue_.front();
    head->doStart();
    // `start` may already have ended the action, in which case another is the head. Otherwise the
    // action is asked at once to give way to those that came in behind it.
    if (currentAction() == head.get() && head->pendingInterrupt_) head->interrupt(*head->pendingInterrupt_);
}

void ActionManager::finishAction(const Action* action) {
    require(!action || action == currentAction(), "Can only finish current action");
    if (queue_.empty()) return;
    previous_ = std::move(queue_.front());
    previous_->overred_ = true;
    queue_.pop_front();
    startHead();
}

void ActionManager::removeSelf() {
    // The queue is emptied first, so a clean-up that calls `over` on another of these actions
    // finds no current action and starts nothing.
    const auto removed = std::exchange(queue_, {});
    for (const auto& action : removed | std::views::reverse) action->removeSelf();
}

}  // namespace tw::inline frame
