#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "runtime/display/viewport.h"

struct SDL_Window;

namespace tw::inline runtime {

/// The window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    struct Options {
        std::string title;
        /// In pixels. Absent: the largest 3:4 portrait window that fits the desktop.
        std::optional<PixelSize> size;
        bool fullscreen = false;
        /// Draws into memory and needs no display.
        bool headless = false;
        /// Where the graphics driver may keep what it compiles, if the folder can be written and its disk has room.
        /// Empty: wherever the driver likes.
        std::filesystem::path shaderCache;
    };

    /// Throws with one helpful line when there is no display or no OpenGL ES.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isHeadless() const { return headless_; }
    /// The size to draw at now; the user may resize the window.
    PixelSize pixelSize() const;
    /// The size in the units of mouse events, which are larger than pixels on a high-density display.
    Size pointSize() const;
    std::optional<double> dotsPerInch() const;
    /// Of the display that the window is on: its pixels over its dots per inch.
    std::optional<Size> displayInches() const;

    /// Shows what was drawn. The window shows with the first frame that it presents, and is hidden until then.
    void present();
    /// Has the driver draw what was drawn, for a frame that is not to be shown.
    void finishUnseen();
    /// `rgba` holds the rows from the top, not premultiplied.
    void setIcon(PixelSize size, std::span<const unsigned char> rgba);
    /// Shows a message and waits. Answers the button, from 1, or 0.
    int ask(const std::string& title, const std::string& message, std::span<const std::string> buttons);

private:
    void open(const Options& options);
    void close();

    bool headless_;
    bool isShown_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace tw::inline runtime
