#pragma once

namespace tw::bench {

struct FloorFigures {
    /// When it was shown, in seconds of the steady clock, which all processes share.
    double firstFrame = 0;
    /// The most the process held.
    double residentMb = 0;
    /// The median.
    double frameMs = 0;
};

/// Draws the floor's picture `frames` times in a bare SDL window, or in memory: the least that the game could do.
FloorFigures runFloor(bool headless, int frames);

}  // namespace tw::bench
