#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/base/handle.h"
#include "runtime/skeleton/skeleton.h"

namespace tw::inline runtime {

/// One animation that is playing, fading out or waiting on a track.
class TrackEntry {
public:
    TrackEntry(const SkeletonAnimation& animation, bool loop) : animation_(&animation), loop_(loop) {}

    const SkeletonAnimation& animation() const { return *animation_; }
    bool loop() const { return loop_; }
    /// How long it has played, over all loops.
    Seconds time() const { return time_; }

    double timeScale = 1;
    /// At the end of the animation, or of each loop.
    std::function<void(int track, int loopCount)> onComplete;

private:
    friend class AnimationState;

    Seconds timeInLoop() const;
    /// From 0 to 1 while it mixes in.
    double presence() const;
    int loopsAt(Seconds time) const;

    const SkeletonAnimation* animation_;
    bool loop_;
    Seconds time_{};
    std::optional<Seconds> reportedUpTo_;
    Seconds delay_{};  ///< how long the entry before it plays first
    Seconds mixTime_{};
    Seconds mixDuration_{};
};

/// Plays a skeleton's animations on tracks numbered from 0; a higher track overrides a lower one.
/// An animation that does not loop leaves its track when it is complete, and the skeleton keeps its last pose.
/// Callbacks run once the state is consistent: they may set animations, clear tracks or destroy the state.
class AnimationState : public Tracked {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    /// The cross-fade when `to` replaces `from`; 0 unless set. Here and below an unknown name throws.
    void setMix(std::string_view from, std::string_view to, Seconds duration);
    Seconds mix(std::string_view from, std::string_view to) const;

    /// Replaces the track's animation and drops its queue.
    Entry setAnimation(int track, std::string_view name, bool loop);
    /// Starts when the track's last entry has played for `delay`; at once on an empty track.
    /// A delay of 0 or less counts from the end of that entry, less the mix.
    Entry addAnimation(int track, std::string_view name, bool loop, Seconds delay = {});
    /// Null on an empty track.
    Entry current(int track) const;
    /// Leaves the skeleton as it stands.
    void clearTrack(int track);
    void clearTracks();

    void update(Seconds elapsed);
    /// Poses the skeleton, then reports what happened since the last time. The world transform is the caller's.
    void apply(Skeleton& skeleton);

    std::function<void(int track)> onStart;
    std::function<void(int track)> onEnd;
    std::function<void(int track, int loopCount)> onComplete;
    std::function<void(int track, const AnimationEvent& event)> onEvent;

private:
    struct Track {
        std::vector<Entry> layers;  ///< never empty: those fading out, then the current one
        std::deque<Entry> queue;
    };

    const SkeletonAnimation& animationNamed(std::string_view name) const;
    void begin(int track, Entry entry);
    static void pose(Track& track, Skeleton& skeleton);
    void reportProgress(int track, const Entry& entry);
    void reportEvents(int track, const Entry& entry, int loop);
    void reportCompletion(int track, const Entry& entry, int loopCount);
    void startQueued(int track, const Entry& after);

    /// Owes `action` unless a callback has taken the entry off its track by then.
    void whileCurrent(int track, const Entry& entry, Callback action);
    void settle();

    std::shared_ptr<const SkeletonData> data_;
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, Seconds> mixes_;
    std::map<int, Track> tracks_;
    std::deque<Callback> owed_;
};

}  // namespace tw::inline runtime
