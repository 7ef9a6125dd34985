#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frame/log/logger.h"
#include "runtime/base/units.h"

namespace tw::inline frame {

class ActionManager;
class App;

/// How much a request insists that the running action give way.
enum class ActionPriority {
    Normal,
    High,
    StopSysDelay,  ///< as `High`, and the only one that cuts a `DelayAction` short
};

/// One thing that an actor does. Its constructor takes the queue first.
class Action : public std::enable_shared_from_this<Action> {
public:
    virtual ~Action() = default;

    const std::string& name() const { return name_; }
    bool isOverred() const { return overred_; }
    /// Whether a later request waits for this one to end.
    bool todoInterrupt() const { return interrupted_ || pendingInterrupt_; }

    /// Ends the action, which must be running, and starts the next. It may be freed by then, so call this last.
    /// Does nothing once it has ended.
    void over();

    /// Keeps a waiting action from being dropped by a later request. Starting sets it.
    bool mustHappen = false;
    /// Called when it is dropped without having started.
    Callback onRemove;

protected:
    Action(ActionManager& manager, std::string name);

    virtual void start() {}
    /// Asked at most once. An action that will not give way does nothing.
    virtual void onInterrupt(ActionPriority) { over(); }
    /// When it ends, or is removed with its queue.
    virtual void onDestroy() {}

    ActionManager& manager;
    Logger logger;

private:
    friend class ActionManager;

    void doStart();
    void interrupt(ActionPriority priority);
    void removeSelf();

    std::string name_;
    std::optional<ActionPriority> pendingInterrupt_;
    bool interrupted_ = false;
    bool overred_ = false;
};

/// The queue of an actor that does one thing at a time: the action at its head. A request keeps the actions that must
/// happen, drops the rest, and asks the running one to give way.
class ActionManager {
public:
    using Maker = std::function<std::shared_ptr<Action>(ActionManager&)>;

    /// Knows "sys.delay", "sys.interruptable" and "sys.uninterruptable" from the start.
    explicit ActionManager(App& app);
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    /// Ends what is left without calling any hook.
    ~ActionManager();

    App& app() const { return app_; }

    /// An action for `setNextAction`.
    template <std::derived_from<Action> Kind, typename... Args>
    std::shared_ptr<Kind> make(Args&&... args) {
        return std::make_shared<Kind>(*this, std::forward<Args>(args)...);
    }

    void setNextAction(std::shared_ptr<Action> action, ActionPriority priority = ActionPriority::Normal);

    /// For an actor that picks its actions by name. A later maker replaces an earlier one.
    void registerAction(const std::string& name, Maker maker);
    void setNextAction(const std::string& name, ActionPriority priority = ActionPriority::Normal);

    /// Takes the running action off the queue, without its `onDestroy`, and starts the next.
    void finishAction(const Action* action = nullptr);
    /// Destroys every action, the last first.
    void removeSelf();

    const Action* currentAction() const { return queue_.empty() ? nullptr : queue_.front().get(); }
    const Action* previousAction() const { return previous_.get(); }

private:
    void dropWhatNeedNotHappen();
    void startHead();

    App& app_;
    std::map<std::string, Maker> makers_;
    std::deque<std::shared_ptr<Action>> queue_;
    std::shared_ptr<Action> previous_;
};

}  // namespace tw::inline frame
