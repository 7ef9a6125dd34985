#pragma once

#include <map>

#include "runtime/base/units.h"
#include "runtime/input/touch.h"

namespace tw::lab {

/// A row of columns that fingers bend into peaks and dips. A bend that is let go swings and calms, and until it has,
/// no new finger takes hold. Columns count from 1, and heights run down from the level of rest.
class WaterSurface {
public:
    explicit WaterSurface(int columns) : columns_(columns) {}

    int columns() const { return columns_; }
    bool isCalm() const { return bends_.empty(); }
    double heightAt(int column) const;

    /// Answers whether the finger has taken hold.
    bool grab(TouchId finger);
    /// These two ignore a finger that holds nothing.
    void pull(TouchId finger, int column, double height);
    void release(TouchId finger);

    /// One frame.
    void step();

private:
    struct Bend {
        int index = 1;  ///< the column under the finger
        double amplitude = 0;
        double vibration = 1;
        bool isReleased = false;
    };

    Bend* heldBy(TouchId finger);

    int columns_;
    std::map<TouchId, Bend> bends_;
    Seconds timePast_{0};  ///< since the latest release
};

}  // namespace tw::lab
