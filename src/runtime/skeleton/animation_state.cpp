/*
 * Plays, cross-fades and queues skeleton animations on tracks. update only moves the clocks; apply
 * poses the skeleton and works out which events, completions and queued starts have come due.
 * These go into owed_, and settle runs them when the tracks are no longer being walked, so a
 * callback can change the tracks or destroy the state. What is owed through whileCurrent lapses
 * once its entry is no longer the current one.
 */
#include "runtime/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/error.h"

namespace tw::inline runtime {

namespace {

/// Sums of frame times fall just short of the round moments that keys stand on.
constexpr Seconds tolerance{1e-9};

/// Takes a copy, since a callback may replace itself.
template <typename Listener, typename... Args>
void notify(Listener listener, const Args&... args) {
    if (listener) listener(args...);
}

}  // namespace

Seconds TrackEntry::timeInLoop() const {
    // In a loop of 1 s, a time of 2.5 s gives 0.5 s. loopsAt adds the same tolerance, so a time
    // just short of a full loop does not come out negative. Without a loop the time runs on past
    // the duration.
    return time_ + tolerance - (loop_ ? animation_->duration * loopsAt(time_) : Seconds{});
}

double TrackEntry::presence() const {
    // A mix duration of 0 gives 1 without a division. pose compares with exactly 1 to find a layer
    // that is fully in.
    return mixTime_ + tolerance >= mixDuration_ ? 1 : mixTime_ / mixDuration_;
}

int TrackEntry::loopsAt(Seconds time) const {
    const Seconds duration = animation_->duration;
    if (!loop_) return time + tolerance >= duration ? 1 : 0;
    // A looping animation of no length counts no loops, which avoids dividing by zero.
    return duration > Seconds{} ? static_cast<int>((time + tolerance) / duration) : 0;
}

void AnimationState::setMix(std::string_view from, std::string_view to, Seconds duration) {
    mixes_[{&animationNamed(from), &animationNamed(to)}] = duration;
}

Seconds AnimationState::mix(std::string_view from, std::string_view to) const {
    const auto found = mixes_.find({&animationNamed(from), &animationNamed(to)});
    return found == mixes_.end() ? Seconds{} : found->second;
}

AnimationState::Entry AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    auto entry = std::make_shared<TrackEntry>(animationNamed(name), loop);
    tracks_[track].queue.clear();
    begin(track, entry);
    settle();
    return entry;
}

AnimationState::Entry AnimationState::addAnimation(int track, std::string_view name, bool loop, Seconds delay) {
    if (!current(track)) return setAnimation(track, name, loop);

    auto& queue = tracks_.at(track).queue;
    const SkeletonAnimation& before = (queue.empty() ? current(track) : queue.back())->animation();
    auto entry = std::make_shared<TrackEntry>(animationNamed(name), loop);
    // After an animation of 2 s with a mix of 0.3 s, a delay of 0 becomes 1.7 s and one of -0.5 s
    // becomes 1.2 s, measured on the clock of the entry before.
    entry->delay_ = delay > Seconds{} ? delay : delay + before.duration - mix(before.name, name);
    return queue.emplace_back(std::move(entry));
}

AnimationState::Entry AnimationState::current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.layers.back();
}

void AnimationState::clearTrack(int track) {
    if (tracks_.erase(track) > 0) owed_.push_back([this, track] { notify(onEnd, track); });
    settle();
}

void AnimationState::clearTracks() {
    for (const auto& [track, ended] : std::exchange(tracks_, {})) {
        owed_.push_back([this, track = track] { notify(onEnd, track); });
    }
    settle();
}

void AnimationState::update(Seconds elapsed) {
    for (auto& [number, track] : tracks_) {
        for (const Entry& layer : track.layers) {
            // A negative scale makes the entry stand still. The mix time ignores the scale, so a
            // paused entry still fades in.
            layer->time_ += elapsed * std::max(layer->timeScale, 0.0);
            layer->mixTime_ += elapsed;
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    require(&skeleton.data() == data_.get(), "the skeleton and its animations come from different files");
    // Everything that is driven starts from the setup pose, so what a fading animation lets go of returns there.
    for (const auto& [number, track] : tracks_) {
        for (const Entry& layer : track.layers) {
            for (const Timeline& timeline : layer->animation().timelines) timeline.rest(skeleton);
        }
    }
    // Waits until every track is at rest, or the rest of a higher track would undo the pose of a
    // lower one. The map goes by rising number, so higher tracks are applied last.
    for (auto& [number, track] : tracks_) {
        pose(track, skeleton);
        reportProgress(number, track.layers.back());
    }
    settle();
}

const SkeletonAnimation& AnimationState::animationNamed(std::string_view name) const {
    const SkeletonAnimation* animation = data_->findAnimation(name);
    require(animation, "animation not found: {}", name);
    return *animation;
}

void AnimationState::begin(int track, Entry entry) {
    auto& layers = tracks_[track].layers;
    if (!layers.empty()) {
        entry->mixDuration_ = mix(layers.back()->animation().name, entry->animation().name);
        owed_.push_back([this, track] { notify(onEnd, track); });
    }
    layers.push_back(std::move(entry));
    owed_.push_back([this, track] { notify(onStart, track); });
}

void AnimationState::pose(Track& track, Skeleton& skeleton) {
    auto& layers = track.layers;
    const auto covering = std::find_if(layers.rbegin(), layers.rend(), [](auto& it) { return it->presence() == 1; });
    // Drops what lies beneath the newest layer that is fully in: presences of 1, 1 and 0.25 lose
    // the first. There is such a layer because a track's first entry has no mix duration, and a
    // later one reaches the bottom only by being fully in. covering.base() points just past that
    // layer, hence the prev.
    layers.erase(layers.begin(), std::prev(covering.base()));

    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        for (const Timeline& timeline : (*layer)->animation().timelines) {
            // A later layer blends over the channels that it drives; from the others this one must fade by itself.
            double weight = (*layer)->presence();
            for (auto later = std::next(layer); later != layers.end(); ++later) {
                // Under a later layer at 0.25, a channel that only this one drives gets the weight
                // 0.75; a channel of both keeps 1 here and is blended over afterwards.
                if (!(*later)->animation().drives(timeline.channel())) weight *= 1 - (*later)->presence();
            }
            timeline.apply(skeleton, (*layer)->timeInLoop(), weight);
        }
    }
}

void AnimationState::reportProgress(int track, const Entry& entry) {
    const int loopsBefore = entry->reportedUpTo_ ? entry->loopsAt(*entry->reportedUpTo_) : 0;
    const int loopsNow = entry->loopsAt(entry->time_);
    // With a loop of 1 s, last reported at 0.9 s and now at 2.1 s, this yields the remaining
    // events of loop 0, completion 1, the events of loop 1, completion 2 and the first events of
    // loop 2.
    for (int loop = loopsBefore; loop <= loopsNow; ++loop) {
        if (entry->loop_ || loop == 0) reportEvents(track, entry, loop);
        if (loop < loopsNow) reportCompletion(track, entry, loop + 1);
    }
    // Set only now, since reportEvents compares with the old value. While it is unset, an event at
    // time 0 still counts as new.
    entry->reportedUpTo_ = entry->time_;

    const bool over = !entry->loop_ && loopsNow > 0;
    // A finished entry owes this even with an empty queue: its onComplete runs earlier and may add
    // an animation, which can then start before the track would be cleared.
    if (over || !tracks_.at(track).queue.empty()) {
        whileCurrent(track, entry, [this, track, entry] { startQueued(track, entry); });
    }
    if (over) {
        whileCurrent(track, entry, [this, track] {
            if (tracks_.at(track).queue.empty()) clearTrack(track);
        });
    }
}

void AnimationState::reportEvents(int track, const Entry& entry, int loop) {
    const SkeletonAnimation& animation = entry->animation();
    for (const AnimationEvent& event : animation.events) {
        const Seconds due = animation.duration * loop + event.time - tolerance;
        // The span leaves out its start and includes its end, so an event right on a frame's time
        // is reported once.
        if (due > entry->time_ || (entry->reportedUpTo_ && due <= *entry->reportedUpTo_)) continue;
        whileCurrent(track, entry, [this, track, event] { notify(onEvent, track, event); });
    }
}

void AnimationState::reportCompletion(int track, const Entry& entry, int loopCount) {
    whileCurrent(track, entry, [this, track, entry, loopCount] {
        // Owed first, so that the state's listener hears of it whatever the entry's own does to the track.
        owed_.push_front([this, track, loopCount] { notify(onComplete, track, loopCount); });
        notify(entry->onComplete, track, loopCount);
    });
}

void AnimationState::startQueued(int track, const Entry& after) {
    auto& queue = tracks_.at(track).queue;
    if (queue.empty() || after->time_ + tolerance < queue.front()->delay_) return;
    Entry next = std::move(queue.front());
    queue.pop_front();
    begin(track, std::move(next));
}

void AnimationState::whileCurrent(int track, const Entry& entry, Callback action) {
    owed_.push_back([this, track, entry, action = std::move(action)] {
        if (current(track) == entry) action();
    });
}

void AnimationState::settle() {
    const auto alive = lifeline();
    while (!alive.expired() && !owed_.empty()) {
        // Moved into a local because the action may destroy the state and owed_ with it; for the
        // same reason the loop tests alive before it looks at owed_. An action may also call
        // settle again, which empties the queue from within.
        const Callback action = std::move(owed_.front());
        owed_.pop_front();
        action();
    }
}

}  // namespace tw::inline runtime
