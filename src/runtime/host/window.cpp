#include "runtime/host/window.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "runtime/base/error.h"
#include "runtime/host/shader_cache.h"

namespace tw::inline runtime {
namespace {

constexpr PixelSize fallbackSize{768, 1024};

/// Mesa's software renderer takes and frees large blocks for every batch. Left alone, the allocator hands them back
/// to the kernel each time, which makes a frame several times slower. The graphics give it back after a change of
/// scene. An arena but the first never hands back what lies free at its end below that threshold, so every thread
/// with an arena of its own keeps some megabytes of what it once held; the threads share three. With only one, the
/// threads that meet the drawing states at the start wait on each other's locks and slow the window's first frames.
void keepFreedMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * megabyte);
    mallopt(M_TOP_PAD, 4 * megabyte);
    mallopt(M_ARENA_MAX, 4);
}

/// Mesa loses a little memory whenever its driver is unloaded, and is slow to load again.
void pinGraphicsDrivers() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            const std::string_view path = library->dlpi_name;
            if (path.ends_with("_dri.so") || path.find("libEGL") != path.npos) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(path);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

PixelSize largestPortraitWindow() {
    constexpr int titleBar = 48;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return fallbackSize;
    const int unit = std::max(std::min(desktop.w / 3, (desktop.h - titleBar) / 4), 1);
    return {3 * unit, 4 * unit};
}

void startVideo(bool headless) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");

    // SDL falls back on drivers that show nothing unless it is told which to try.
    const char* drivers = headless ? "offscreen" : "x11,wayland,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, headless ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    require(started || !headless, "cannot draw without a window: {}", SDL_GetError());

    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "dummy";
    require(headless || (driver != "offscreen" && driver != "dummy"),
            "there is no display: start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
}

}  // namespace

Window::Window(const Options& options) : headless_(options.headless) {
    keepFreedMemory();
    try {
        open(options);
    } catch (const Error&) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const Options& options) {
    placeShaderCache(options.shaderCache);
    startVideo(headless_);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const PixelSize size = options.size ? *options.size : headless_ ? fallbackSize : largestPortraitWindow();
    // Hidden until its first frame is drawn: a window shown at once would be a bare page until then. A hidden window
    // keeps the size it was made with until it is shown, so a full screen is made as large as the desktop, lest the
    // first frame be drawn smaller than the screen that shows it.
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
    SDL_Rect desktop;
    if (options.fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) place = desktop;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    require(window_, "cannot open a window: {}", SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    require(context_, "OpenGL ES 3 is not available: {}", SDL_GetError());
    pinGraphicsDrivers();
    SDL_GL_SetSwapInterval(headless_ ? 0 : 1);

    // A size that was asked for is in pixels, but windows are measured in points.
    const double density = pixelSize().width / pointSize().width;
    if (options.size && !options.fullscreen && density > 1) {
        SDL_SetWindowSize(window_, static_cast<int>(size.width / density), static_cast<int>(size.height / density));
    }
}

void Window::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Size Window::pointSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::optional<double> Window::dotsPerInch() const {
    float diagonal = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonal, nullptr, nullptr) != 0) return std::nullopt;
    return diagonal;
}

std::optional<Size> Window::displayInches() const {
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode mode{};
    const std::optional<double> dpi = dotsPerInch();
    if (!dpi || *dpi <= 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return std::nullopt;
    return Size{mode.w / *dpi, mode.h / *dpi};
}

void Window::present() {
    // With nothing to swap, nothing else would make the driver draw what it has queued.
    if (headless_) return glFinish();
    // The frame is in the back buffer already, and goes onto the screen as the window first shows.
    if (!isShown_) SDL_ShowWindow(window_);
    isShown_ = true;
    SDL_GL_SwapWindow(window_);
}

void Window::finishUnseen() {
    glFlush();
}

void Window::setIcon(PixelSize size, std::span<const unsigned char> rgba) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba.data()), size.width,
                                                           size.height, 32, 4 * size.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

namespace {

/// The process that shows a message box, while it does: the box is drawn by a child of its own, which would stand on
/// after the game ended, killed or out of time, with nobody to answer to.
std::atomic<pid_t> boxShownBy{0};

void endWithTheGame() {
    const pid_t game = boxShownBy.load();
    if (game == 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != game) ::_exit(0);  // the game has gone already
}

class BoxShown {
public:
    BoxShown() {
        static const bool watching = ::pthread_atfork(nullptr, nullptr, &endWithTheGame) == 0;
        if (watching) boxShownBy = ::getpid();
    }
    ~BoxShown() { boxShownBy = 0; }
    BoxShown(const BoxShown&) = delete;
    BoxShown& operator=(const BoxShown&) = delete;
};

}  // namespace

int Window::ask(const std::string& title, const std::string& message, std::span<const std::string> buttons) {
    std::vector<SDL_MessageBoxButtonData> choices;
    for (const std::string& label : buttons) {
        const Uint32 flags = choices.empty() ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        choices.push_back({flags, static_cast<int>(choices.size()) + 1, label.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_WARNING,
                                 .window = window_,
                                 .title = title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = static_cast<int>(choices.size()),
                                 .buttons = choices.data()};
    int chosen = 0;
    const BoxShown shown;
    return SDL_ShowMessageBox(&box, &chosen) == 0 ? std::max(chosen, 0) : 0;
}

}  // namespace tw::inline runtime
