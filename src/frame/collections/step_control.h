#pragma once

#include <algorithm>

#include "frame/math/numbers.h"

namespace tw::inline frame {

/// A step from 1 to `maxStep`, and the direction of its last move. A move at an end still counts as that direction.
struct StepControl {
    enum class Status { None, Forward, Backward };

    explicit StepControl(int maxStep) : maxStep(maxStep) {}

    void forward() {
        status = Status::Forward;
        step = std::min(step + 1, maxStep);
    }

    void backward() {
        status = Status::Backward;
        step = std::max(step - 1, 1);
    }

    bool canForward() const { return step < maxStep; }
    bool canBackward() const { return step > 1; }
    void setStep(int wanted) { step = clamp(wanted, 1, maxStep); }
    int getStep() const { return step; }

    int step = 1;
    int maxStep;
    Status status = Status::None;
};

}  // namespace tw::inline frame
