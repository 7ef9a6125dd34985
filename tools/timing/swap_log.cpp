// Preloaded into a program that shows frames through SDL, this writes a line for every frame shown to the file that
// TUMBLEWHEELS_SWAP_LOG names: the time on the steady clock, which all processes share, the memory then held, and
// whether a picture has shown yet. So the game itself is timed, as it stands.
//
// A picture shows once the row through the middle of a frame holds more than one colour: the splash is a plain page
// until its logo is drawn on it, and the logo stands over everything else until it has shown for a second.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

struct SDL_Window;

namespace {

// Of OpenGL ES 3, whose header the game's own library brings along.
using GLenum = unsigned;
using GLint = int;
constexpr GLenum readFramebuffer = 0x8CA8;
constexpr GLenum readFramebufferBinding = 0x8CAA;
constexpr GLenum rgba = 0x1908;
constexpr GLenum unsignedByte = 0x1401;

template <typename Function>
Function* find(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

/// Whether the window's middle row, as drawn before it is shown, holds more than one colour.
bool showsAPicture(SDL_Window* window) {
    static auto* const size = find<void(SDL_Window*, int*, int*)>("SDL_GL_GetDrawableSize");
    static auto* const ask = find<void(GLenum, GLint*)>("glGetIntegerv");
    static auto* const bind = find<void(GLenum, unsigned)>("glBindFramebuffer");
    static auto* const read = find<void(GLint, GLint, int, int, GLenum, GLenum, void*)>("glReadPixels");
    if (!size || !ask || !bind || !read) return false;

    int width = 0;
    int height = 0;
    size(window, &width, &height);
    if (width <= 0 || height <= 0) return false;
    GLint bound = 0;
    ask(readFramebufferBinding, &bound);
    bind(readFramebuffer, 0);
    std::vector<std::array<unsigned char, 4>> row(static_cast<size_t>(width));
    read(0, height / 2, width, 1, rgba, unsignedByte, row.data());
    bind(readFramebuffer, static_cast<unsigned>(bound));
    for (const auto& pixel : row) {
        if (pixel != row.front()) return true;
    }
    return false;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static FILE* const log = [] {
        const char* path = std::getenv("TUMBLEWHEELS_SWAP_LOG");
        return path ? std::fopen(path, "a") : nullptr;
    }();
    static bool hasShownAPicture = false;
    if (log && !hasShownAPicture) hasShownAPicture = showsAPicture(window);
    swap(window);
    if (!log) return;

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    std::fprintf(log, "%.6f %.1f %d\n", static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec),
                 static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20), hasShownAPicture ? 1 : 0);
    std::fflush(log);
}
