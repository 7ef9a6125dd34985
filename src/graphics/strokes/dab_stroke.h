#pragma once

#include <optional>
#include <vector>

#include "runtime/base/geometry.h"

namespace tw::graphics {

/// Turns a finger's path into places for dabs, one curve for each move: from where the last curve ended, round the
/// finger's previous point, to halfway to its new one.
class DabStroke {
public:
    struct Options {
        double slack = 4;  ///< a move counts only when it is longer than this on an axis
        /// A curve of N steps has N + 1 points, numbered from 0. Those from `first` to N + `pastEnd` get a dab.
        int first = 1;
        int pastEnd = 0;
    };

    explicit DabStroke(Options options) : options_(options) {}

    void begin(Vec2 point) { currP = lastP = point; }
    /// The dabs of this move: none when it does not count. It begins the stroke if nothing has.
    std::vector<Vec2> moveTo(Vec2 point, double brushSize);
    /// The dabs of one curve of `maxSteps` steps from `lastP`, which moves to its end.
    std::vector<Vec2> quadraticBezier(Vec2 controlP, Vec2 endP);
    void end() { currP = lastP = std::nullopt; }

    std::optional<Vec2> currP;  ///< the last point of the finger that counted
    std::optional<Vec2> lastP;  ///< where the last curve ended
    int maxSteps = 30;

private:
    Options options_;
};

/// Dabs lie no closer than this many to a unit...
inline constexpr double dabsPerUnit = 0.4;
/// ...and than this share of the brush's size.
inline constexpr double dabSpacing = 0.2;

}  // namespace tw::graphics
