#pragma once

#include <vector>

#include "car/views/part_view.h"

namespace tw::editor {

/// The wheels and stickers of a car, of which there may only be so many. Bricks are not counted.
class PartCounts {
public:
    static constexpr size_t maxWheels = 15;
    static constexpr size_t maxPasters = 30;

    /// Counts a part of a reopened car, whatever the limits.
    void adopt(car::PartView& part);
    /// Counts a new part. Answers the part that has to make room for it, if any, and no longer counts that: its
    /// namesake where a car may have only one, or else at the limit the part counted last.
    [[nodiscard]] car::PartView* increase(car::PartView& part);
    void decrease(const car::PartView& part);

    size_t wheels() const { return wheels_.size(); }
    /// Whether the parts, whose wheels are counted here, have a brick, and two wheels or a wheel component.
    bool isCompleteCar(const std::vector<car::PartView*>& parts) const;

private:
    using Records = std::vector<car::PartView*>;  ///< oldest first

    Records* recordsOf(const car::PartView& part);

    Records wheels_;
    Records pasters_;
};

}  // namespace tw::editor
