#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/result.h"
#include "runtime/io/files.h"

namespace tw::inline runtime {

class Window;

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> onClose;  ///< buttons count from 1; 0 when it was closed otherwise
};

/// The text in lines of at most `columns` characters, broken at blanks; a word longer than a line is broken after a
/// slash where it has one.
std::string wrapped(std::string_view text, size_t columns);

/// For a program started from the desktop, which has no console to read its lines on (neither standard input nor
/// standard error is a terminal): shows the line in a window of its own and waits until it is closed. Needs no
/// window of the game's; without a display it shows nothing.
void showWithoutConsole(const std::string& title, const std::string& line);

/// What the game asks of the system outside its own window: alerts, the photo library and the browser.
/// Without a window nobody is there to answer: an alert closes by its first button and no address opens.
class Desktop {
public:
    Desktop(Window& window, Files& files, std::filesystem::path photoFolder);

    /// The alert appears, and is answered, at the end of the step.
    void showAlert(Alert alert);
    /// Every alert so far, oldest first.
    const std::vector<Alert>& alerts() const { return alerts_; }

    /// Copies a PNG file into the photo library, under a new name.
    Status saveToPhotoLibrary(const FilePath& picture);

    /// Only http and https addresses.
    Status openUrl(const std::string& url);

    void step(const ErrorBarrier& barrier);

private:
    Window& window_;
    Files& files_;
    std::filesystem::path photoFolder_;
    std::vector<Alert> alerts_;
    size_t answered_ = 0;
};

}  // namespace tw::inline runtime
