#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "frame/app.h"
#include "frame/math/vector.h"

namespace tw::attic {

/// Samples curves at equal steps of their parameter, from the start up to but not including the end. Its settings
/// are shared by all who get it by `app.service<BezierSampler>()`.
class BezierSampler {
public:
    using Path = std::vector<Vector>;
    using OnSample = std::function<void(Vec2)>;

    explicit BezierSampler(App& app) : stage_(app.engine.stage) {}

    /// Marks every sample with a dot on the stage, which nothing removes.
    void setDebug(bool debug) { debug_ = debug; }
    /// The number of samples.
    void setStep(int step) { step_ = step; }

    /// Of a segment, a quadratic curve and a cubic one.
    Path new1(Vec2 p1, Vec2 p2, const OnSample& onSample = {}) const { return sample({p1, p2}, step_, onSample); }
    Path new2(Vec2 p1, Vec2 p2, Vec2 p3, std::optional<int> step = {}, const OnSample& onSample = {}) const {
        return sample({p1, p2, p3}, step.value_or(step_), onSample);
    }
    Path new3(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, const OnSample& onSample = {}) const {
        return sample({p1, p2, p3, p4}, step_, onSample);
    }

private:
    Path sample(const std::vector<Vec2>& controlPoints, int count, const OnSample& onSample) const;

    Stage& stage_;
    bool debug_ = false;
    int step_ = 150;
};

}  // namespace tw::attic
