/*
 * Opens a window with its own GL context, uploads the layers and one sprite through BareGl, then
 * draws the moving picture frame after frame and times each. The window is made before BareGl,
 * whose constructor already calls GL. The figures combine the moment the first frame was done, the
 * highest memory reading and the median time.
 */
#include "floor.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "bare_gl.h"
#include "floor_picture.h"
#include "runtime/base/error.h"
#include "runtime/base/units.h"
#include "runtime/host/device.h"

namespace tw::bench {
namespace {

constexpr PixelSize screen{768, 1024};

/// A window and its context with the least set-up that the game's own needs, and the same allocator settings.
class BareWindow {
public:
    explicit BareWindow(bool headless) : headless_(headless) {
        constexpr int megabyte = 1 << 20;
        // Up to 32 MB may stay free at the top of the heap before it goes back to the system, and
        // the heap grows with 4 MB to spare, which saves system calls.
        mallopt(M_TRIM_THRESHOLD, 32 * megabyte);
        mallopt(M_TOP_PAD, 4 * megabyte);
        mallopt(M_ARENA_MAX, 4);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : "x11");
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "no window: {}", SDL_GetError());
        // SDL reads these attributes when it creates the window and the context, so they come
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window_ = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width, screen.height,
                                   SDL_WINDOW_OPENGL);
        require(window_, "no window: {}", SDL_GetError());
        context_ = SDL_GL_CreateContext(window_);
        require(context_, "no OpenGL ES 3: {}", SDL_GetError());
        // The swap must not wait for the display's refresh, or the times would show that wait and
        // not the work.
        SDL_GL_SetSwapInterval(0);
    }

    ~BareWindow() {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void present() {
        SDL_Event event;
        // The events themselves are dropped; polling keeps the queue from filling up.
        while (SDL_PollEvent(&event)) {
        }
        headless_ ? glFinish() : SDL_GL_SwapWindow(window_);
    }

private:
    bool headless_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FloorFigures runFloor(bool headless, int frames) {
    FloorFigures figures;
    BareWindow window(headless);
    BareGl bare(screen);
    std::vector<unsigned> layers;
    layers.reserve(layerCount);
    for (int i = 0; i < layerCount; ++i) layers.push_back(bare.upload(blob(screen, i)));
    const unsigned sprite = bare.upload(blob(spritePixels, 0));

    std::vector<double> times;
    for (int round = 0; round < frames; ++round) {
        const auto before = std::chrono::steady_clock::now();
        for (const unsigned layer : layers) bare.add(layer, screen.toBounds());
        for (int i = 0; i < spriteCount; ++i) {
            bare.add(sprite, Bounds::around(spritePlace(screen, i, round), spritePixels.toSize()));
        }
        bare.finishFrame();
        window.present();
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - before).count());
        if (round == 0) figures.firstFrame = secondsNow();
        // Read after the frame's time is taken, so that the reading does not count towards it.
        figures.residentMb = std::max(figures.residentMb, static_cast<double>(residentMemory()) / (1 << 20));
    }
    std::ranges::sort(times);
    // The upper of the two middle values when the count is even: of 4 times, the third smallest.
    // It needs at least one frame.
    figures.frameMs = times[times.size() / 2];
    return figures;
}

}  // namespace tw::bench
