/*
 * Plays keyframes onto a skeleton, or puts a channel back to its setup pose. A Timeline visits its
 * key variant with a small functor whose overload for that key type does the work: Rester copies
 * the setup, while Poser works out the value at a time and mixes it into the present pose. Because
 * Poser starts from what is already there, animations can be layered, and the order of calls
 * matters.
 */
#include "runtime/skeleton/timeline.h"

#include <algorithm>
#include <cmath>

#include "runtime/skeleton/skeleton.h"

namespace tw::inline runtime {

namespace {

constexpr double switchWeight = 0.5;

double blend(double from, double to, double share) {
    return std::lerp(from, to, share);
}

Vec2 blend(Vec2 from, Vec2 to, double share) {
    return lerp(from, to, share);
}

Color blend(Color from, Color to, double share) {
    // Clamped, as a share outside 0 to 1 could otherwise push a part out of range.
    const auto mix = [&](double Color::* part) { return std::clamp(blend(from.*part, to.*part, share), 0.0, 1.0); };
    return {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)};
}

/// Null before the first key.
template <typename Value>
const Keyframe<Value>* keyAt(const Keyframes<Value>& keys, Seconds time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

// Holds the first value before the first key and the last value after the last. Between linear
// keys of 10 at 1 s and 30 at 3 s, 1.5 s gives 15.
template <typename Value>
Value valueAt(const Keyframes<Value>& keys, Seconds time) {
    const Keyframe<Value>* key = keyAt(keys, time);
    if (!key) return keys.front().value;
    if (key == &keys.back()) return key->value;
    const Keyframe<Value>& next = *std::next(key);
    // The divisor cannot be zero: of keys with equal times keyAt picks the last, so the next is
    // strictly later.
    return blend(key->value, next.value, key->curve.progress((time - key->time) / (next.time - key->time)));
}

struct Rester {
    Skeleton& skeleton;
    size_t target;

    Bone& bone() const { return skeleton.bones()[target]; }
    Slot& slot() const { return skeleton.slots()[target]; }

    void operator()(const RotateKeys&) const { bone().pose.rotation = bone().setup.rotation; }
    void operator()(const TranslateKeys&) const { bone().pose.position = bone().setup.position; }
    void operator()(const ScaleKeys&) const { bone().pose.scale = bone().setup.scale; }
    void operator()(const ColorKeys&) const { slot().color = slot().data->color; }
    void operator()(const AttachmentKeys&) const { skeleton.setAttachment(slot(), slot().data->attachment); }
    void operator()(const DrawOrderKeys&) const { skeleton.resetDrawOrder(); }
};

struct Poser {
    Skeleton& skeleton;
    size_t target;
    Seconds time;
    double weight;

    Bone& bone() const { return skeleton.bones()[target]; }
    Slot& slot() const { return skeleton.slots()[target]; }

    // From 350 to a goal of 10 with weight 0.5, the remainder is -20 and the result 0, not 180.
    // Weight 1 gives exactly the goal, whole turns included.
    void operator()(const RotateKeys& keys) const {
        double& rotation = bone().pose.rotation;
        const double goal = bone().setup.rotation + valueAt(keys, time);
        // Keys turn as far as they say, but a mix takes the short way round.
        rotation = goal + std::remainder(rotation - goal, 360) * (1 - weight);
    }

    void operator()(const TranslateKeys& keys) const {
        bone().pose.position = blend(bone().pose.position, bone().setup.position + valueAt(keys, time), weight);
    }

    void operator()(const ScaleKeys& keys) const {
        const Vec2 factor = valueAt(keys, time);
        const Vec2 setup = bone().setup.scale;
        bone().pose.scale = blend(bone().pose.scale, {setup.x * factor.x, setup.y * factor.y}, weight);
    }

    // Colour keys replace the slot's colour and do not build on the setup, unlike the bone keys.
    void operator()(const ColorKeys& keys) const { slot().color = blend(slot().color, valueAt(keys, time), weight); }

    void operator()(const AttachmentKeys& keys) const {
        const auto* key = keyAt(keys, time);
        // Before the first key the slot is left as it is, whereas blended channels already take
        // their first value there.
        if (key && weight >= switchWeight) skeleton.setAttachment(slot(), key->value);
    }

    void operator()(const DrawOrderKeys& keys) const {
        const auto* key = keyAt(keys, time);
        if (key && weight >= switchWeight) skeleton.setDrawOrder(key->value);
    }
};

}  // namespace

Seconds Timeline::lastKeyTime() const {
    return std::visit([](const auto& list) { return list.back().time; }, keys);
}

void Timeline::rest(Skeleton& skeleton) const {
    std::visit(Rester{skeleton, target}, keys);
}

void Timeline::apply(Skeleton& skeleton, Seconds time, double weight) const {
    std::visit(Poser{skeleton, target, time, weight}, keys);
}

}  // namespace tw::inline runtime
