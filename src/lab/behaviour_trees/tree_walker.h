#pragma once

#include <string>

#include "frame/app.h"
#include "lab/behaviour_trees/node.h"

namespace tw::lab::btco2 {

/// The callbacks of a state. Nodes that share one count as the same state.
template <typename Walker>
struct State {
    Function<Walker> OnStart = [] { return true; };
    Function<Walker> OnTick;  ///< required
    Function<Walker> OnExit = [] { return true; };
    Callback OnDestroy;
};

/// What the walkers of one kind share: above all the one state that is current, whichever tree entered it.
template <typename Walker>
struct Library {
    explicit Library(App& app) : clock(app.engine.clock), random(app.engine.random), log(app.log) {}

    const Clock& clock;
    Random& random;
    const Logger& log;
    std::shared_ptr<const State<Walker>> currentState;

    void exitState(Walker& walker, const typename Walker::Argument& argument) {
        if (const auto state = std::exchange(currentState, nullptr)) state->OnExit(walker, argument);
    }

    /// Ends the current state without its `OnExit`.
    void Destroy() {
        const auto state = std::exchange(currentState, nullptr);
        if (state && state->OnDestroy) state->OnDestroy();
    }
};

/// Ticks one tree on behalf of one object. `Extra` is what the tree's leaves can hand their functions.
template <typename Walked, typename Extra = std::monostate>
class TreeWalker {
public:
    using Object = Walked;
    using Argument = Extra;

    /// The library and the object have to outlive it.
    TreeWalker(Library<TreeWalker>& library, std::string name, Object& object, std::unique_ptr<Node<TreeWalker>> logic)
        : library(library), name(std::move(name)), object(object), logic(std::move(logic)) {}

    Library<TreeWalker>& library;
    const std::string name;
    Object& object;
    const std::unique_ptr<Node<TreeWalker>> logic;

    /// A tree that has ended begins again at the next tick.
    void Tick() {
        if (logic->Tick(*this) != Outcome::Running) logic->Start();
    }

    /// A flag for the tree's own functions: no node reads it.
    void SendAbortSignal() { abort_ = true; }
    bool FetchAbortSignal() { return std::exchange(abort_, false); }

private:
    bool abort_ = false;
};

}  // namespace tw::lab::btco2
