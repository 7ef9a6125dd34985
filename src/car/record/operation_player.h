#pragma once

#include <map>
#include <vector>

#include "car/record/build_record.h"
#include "car/views/part_view.h"
#include "frame/time/timer_manager.h"
#include "frame/time/transition_manager.h"

namespace tw::car {

/// Replays how a car was built: its parts fly into this group one after another. Removing it ends the replay.
class OperationPlayer : public Group {
public:
    static constexpr Milliseconds defaultInterval{20};

    /// Without steps unless `jsonFile` is a "record.json" that can be read.
    OperationPlayer(Parent parent, App& app, const FilePath& jsonFile = {});

    void setData(std::vector<BuildStep> steps) { steps_ = std::move(steps); }

    /// One step a tick, waiting while a part flies. `onComplete` comes as the last step begins; never without steps.
    void play(Milliseconds interval = defaultInterval, Callback onComplete = {});
    /// Freezes the replay where it is.
    void stop();
    void clearSelf() { removeSelf(); }

    /// Carries out one step. False, and nothing done, while a part flies.
    bool read(const BuildStep& step);
    /// Null for an id that was never added, whose part could not be made, or that was deleted.
    PartView* findObject(int id) const;

private:
    void onRemove() override { stop(); }

    void perform(const AddStep& step);
    void perform(const MoveStep& step);
    void perform(const ScaleStep& step);
    void perform(const OrderStep& step);
    void perform(const DeleteStep& step);

    PartView* createObject(BlockType type, const std::string& name);
    void fly(PartView& part, TweenOptions flight);
    double randomX() const;

    App& app_;
    TimerManager timerMgr_;
    TransitionManager transMgr_;
    std::vector<BuildStep> steps_;
    size_t nextStep_ = 0;
    std::map<int, Handle<PartView>> parts_;
    int nextId_ = 0;
    bool isFlying_ = false;
};

}  // namespace tw::car
