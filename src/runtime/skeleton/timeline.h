#pragma once

#include <string>
#include <variant>
#include <vector>

#include "runtime/base/color.h"
#include "runtime/base/geometry.h"
#include "runtime/base/units.h"
#include "runtime/skeleton/curve.h"

namespace tw::inline runtime {

class Skeleton;

template <typename Value>
struct Keyframe {
    Seconds time{};
    Value value{};
    KeyCurve curve;  ///< towards the next key
};

/// Never empty, and in order of time.
template <typename Value>
using Keyframes = std::vector<Keyframe<Value>>;

/// Degrees added to the bone's setup rotation.
struct RotateKeys : Keyframes<double> {};
/// Added to the bone's setup position.
struct TranslateKeys : Keyframes<Vec2> {};
/// Factors on the bone's setup scale.
struct ScaleKeys : Keyframes<Vec2> {};
struct ColorKeys : Keyframes<Color> {};
/// SlotAttachment names; empty for none.
struct AttachmentKeys : Keyframes<std::string> {};
/// Every slot's index, back to front.
struct DrawOrderKeys : Keyframes<std::vector<size_t>> {};

/// One property of one bone or slot.
struct Channel {
    size_t property = 0;
    size_t target = 0;

    friend bool operator==(const Channel&, const Channel&) = default;
};

/// The keys of one channel in one animation.
struct Timeline {
    size_t target = 0;  ///< the bone or slot; unused by the draw order
    std::variant<RotateKeys, TranslateKeys, ScaleKeys, ColorKeys, AttachmentKeys, DrawOrderKeys> keys;

    Channel channel() const { return {keys.index(), target}; }
    Seconds lastKeyTime() const;

    /// Puts the channel back to the setup pose.
    void rest(Skeleton& skeleton) const;
    /// Moves the channel by `weight` (0 to 1) of the way to its value at `time`. What cannot blend switches half way.
    void apply(Skeleton& skeleton, Seconds time, double weight) const;
};

}  // namespace tw::inline runtime
