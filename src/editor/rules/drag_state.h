#pragma once

#include <deque>
#include <optional>

#include "car/views/part_view.h"
#include "editor/rules/placement.h"

namespace tw::editor {

/// What the rules remember about a part, from move to move and from drag to drag.
class DragState : public Attachment {
public:
    static constexpr size_t MAX_RECORD_STEPS = 4;

    /// Made on first use.
    static DragState& of(car::PartView& part) {
        auto* state = part.attachment<DragState>();
        return state ? *state : part.attach<DragState>(blockExcept(part.name));
    }

    DragState(DisplayObject& part, std::span<const int> holes) : Attachment(part), holes(holes) {}

    /// Notes that the brick has entered another cell.
    void remember(Vec2 position, bool wasFree) {
        queue_.push_front({position, wasFree});
        if (queue_.size() > MAX_RECORD_STEPS) queue_.pop_back();
    }

    /// The latest free place among the last few that the brick has passed.
    std::optional<Vec2> fallback() const {
        for (const Step& step : queue_) {
            if (step.pass) return step.position;
        }
        return std::nullopt;
    }

    const std::span<const int> holes;
    Vec2 grip;                              ///< the touch point from which the next move is measured
    bool wasPlaced = false;                 ///< it has been part of the car
    bool isOffBoard = false;                ///< over the toolbar or outside the screen, so that a drop removes it
    bool hasOffsetMove = false;             ///< a small part is beside the finger already
    std::optional<car::GridId> lastGridId;  ///< the cell of the latest move, free or not

private:
    struct Step {
        Vec2 position;
        bool pass;
    };

    std::deque<Step> queue_;  ///< newest first
};

}  // namespace tw::editor
