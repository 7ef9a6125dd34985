// Preloaded into a program that shows frames through SDL, this writes a line for every frame shown to the file that
// TUMBLEWHEELS_SWAP_LOG names: the time on the steady clock, which all processes share, the memory then held, and
// whether a picture has shown yet. So the game itself is timed, as it stands.
//
// A picture shows once the row through the middle of a frame holds more than one colour: the splash is a plain page
// until its logo is drawn on it, and the logo stands over everything else until it has shown for a second.
//
// Given a folder in TUMBLEWHEELS_FRAMES, it also keeps the first frames shown, as they were drawn just before each was
// swapped onto the screen: NNN.ppm from 001, as many as TUMBLEWHEELS_FRAMES_MOST says (60).

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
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
constexpr GLenum packAlignment = 0x0D05;
constexpr GLenum rgba = 0x1908;
constexpr GLenum unsignedByte = 0x1401;

template <typename Function>
Function* find(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

using Pixel = std::array<unsigned char, 4>;

/// Rows of the window as drawn before it is shown, from the bottom as GL counts them.
struct Rows {
    int width = 0;
    std::vector<Pixel> pixels;
};

/// The middle row alone, or every row.
Rows readBack(SDL_Window* window, bool whole) {
    static auto* const size = find<void(SDL_Window*, int*, int*)>("SDL_GL_GetDrawableSize");
    static auto* const ask = find<void(GLenum, GLint*)>("glGetIntegerv");
    static auto* const bind = find<void(GLenum, unsigned)>("glBindFramebuffer");
    static auto* const store = find<void(GLenum, GLint)>("glPixelStorei");
    static auto* const read = find<void(GLint, GLint, int, int, GLenum, GLenum, void*)>("glReadPixels");
    Rows rows;
    if (!size || !ask || !bind || !store || !read) return rows;

    int height = 0;
    size(window, &rows.width, &height);
    if (rows.width <= 0 || height <= 0) return {};
    const int first = whole ? 0 : height / 2;
    const int count = whole ? height : 1;
    GLint bound = 0;
    GLint alignment = 4;
    ask(readFramebufferBinding, &bound);
    ask(packAlignment, &alignment);
    bind(readFramebuffer, 0);
    store(packAlignment, 1);
    rows.pixels.resize(static_cast<size_t>(rows.width) * static_cast<size_t>(count));
    read(0, first, rows.width, count, rgba, unsignedByte, rows.pixels.data());
    store(packAlignment, alignment);
    bind(readFramebuffer, static_cast<unsigned>(bound));
    return rows;
}

/// Whether the middle row of the rows holds more than one colour.
bool showsAPicture(const Rows& rows) {
    if (rows.width <= 0) return false;
    const auto rowCount = static_cast<std::ptrdiff_t>(rows.pixels.size()) / rows.width;
    const auto middle = rows.pixels.begin() + rowCount / 2 * rows.width;
    for (auto pixel = middle; pixel != middle + rows.width; ++pixel) {
        if (*pixel != *middle) return true;
    }
    return false;
}

/// Rows from the top, without alpha.
void writePpm(const Rows& rows, const std::string& path) {
    FILE* file = rows.width > 0 ? std::fopen(path.c_str(), "wb") : nullptr;
    if (!file) return;
    const size_t width = static_cast<size_t>(rows.width);
    const size_t height = rows.pixels.size() / width;
    std::fprintf(file, "P6\n%zu %zu\n255\n", width, height);
    std::vector<unsigned char> line(width * 3);
    for (size_t y = height; y-- > 0;) {
        for (size_t x = 0; x < width; ++x) {
            for (size_t channel = 0; channel < 3; ++channel)
                line[x * 3 + channel] = rows.pixels[y * width + x][channel];
        }
        std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
}

/// The first frames shown, kept in a folder: none without one.
class FirstFrames {
public:
    /// Whether the next frame shown is to be kept.
    bool wanted() const { return folder_ && kept_ < most_; }
    void keep(const Rows& frame) {
        std::array<char, 24> name{};
        std::snprintf(name.data(), name.size(), "/%03d.ppm", ++kept_);
        writePpm(frame, folder_ + std::string(name.data()));
    }

private:
    const char* folder_ = std::getenv("TUMBLEWHEELS_FRAMES");
    int most_ = [] {
        const char* count = std::getenv("TUMBLEWHEELS_FRAMES_MOST");
        return count ? std::atoi(count) : 60;
    }();
    int kept_ = 0;
};

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static FILE* const log = [] {
        const char* path = std::getenv("TUMBLEWHEELS_SWAP_LOG");
        return path ? std::fopen(path, "a") : nullptr;
    }();
    static bool hasShownAPicture = false;
    static FirstFrames firstFrames;
    if (firstFrames.wanted()) {
        const Rows frame = readBack(window, true);
        hasShownAPicture = hasShownAPicture || showsAPicture(frame);
        firstFrames.keep(frame);
    } else if (log && !hasShownAPicture) {
        hasShownAPicture = showsAPicture(readBack(window, false));
    }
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
