#pragma once

#include <vector>

#include "runtime/render/bitmap.h"

namespace tw::bench {

/// Blended, textured rectangles through one buffer and the shortest shaders, owing nothing to the runtime's renderer.
/// Its GL objects go with the context.
class BareGl {
public:
    explicit BareGl(PixelSize screen);

    unsigned upload(Bitmap bitmap);
    /// In pixels.
    void add(unsigned texture, const Bounds& box);
    /// Clears the screen, draws what was added, and waits until it is done.
    void finishFrame();

private:
    struct Run {
        unsigned texture = 0;
        int vertices = 0;
    };

    PixelSize screen_;
    unsigned program_;
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;
    std::vector<float> vertices_;
    std::vector<Run> runs_;
};

}  // namespace tw::bench
