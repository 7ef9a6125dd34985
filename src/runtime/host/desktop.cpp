#include "runtime/host/desktop.h"

#include <algorithm>
#include <ctime>

#include <SDL.h>
#include <SDL_error.h>
#include <SDL_messagebox.h>
#include <SDL_misc.h>
#include <fmt/chrono.h>
#include <unistd.h>

#include "runtime/base/console.h"
#include "runtime/host/window.h"

namespace tw::inline runtime {
namespace {

/// A message box is as wide as the longest line of its text, which it never breaks itself. Its letters take some 6 to
/// 9 pixels in the fonts of desktops; this leaves room to spare.
constexpr int widestLetter = 10;  ///< pixels
constexpr int boxBorders = 100;   ///< pixels, left and right together
/// Where the desktop cannot be asked.
constexpr int narrowestDesktop = 640;  ///< pixels

/// The text in lines that fit a message box across the desktop.
std::string fittedToTheDesktop(std::string_view text) {
    SDL_Rect desktop{0, 0, narrowestDesktop, 0};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop.w = narrowestDesktop;
    return wrapped(text, static_cast<size_t>(std::clamp((desktop.w - boxBorders) / widestLetter, 20, 80)));
}

/// A byte that goes on the character before it.
bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

size_t lengthOf(std::string_view text) {
    return std::ranges::count_if(text, [](char c) { return !isContinuation(c); });
}

/// Where a word that does not fit on a line of `columns` is broken: after its last slash that fits, or at the end of
/// the line. Never inside a character, nor after a slash that begins it.
size_t breakOf(std::string_view word, size_t columns) {
    size_t end = 0;
    for (size_t letters = 0; end < word.size() && letters < columns; ++letters) {
        do {
            ++end;
        } while (end < word.size() && isContinuation(word[end]));
    }
    const size_t slash = word.substr(0, end).find_last_of('/');
    return slash != std::string_view::npos && slash > 0 && slash + 1 < end ? slash + 1 : end;
}

}  // namespace

std::string wrapped(std::string_view text, size_t columns) {
    std::string lines;
    std::string line;
    const auto endLine = [&] {
        lines += line + "\n";
        line.clear();
    };
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string_view word = text.substr(start, end - start);
        if (!line.empty() && lengthOf(line) + 1 + lengthOf(word) > columns) endLine();
        // A word longer than a line begins one of its own, and fills lines until what is left of it fits.
        while (lengthOf(word) > columns) {
            line = word.substr(0, breakOf(word, columns));
            word.remove_prefix(line.size());
            endLine();
        }
        if (!line.empty() && !word.empty()) line += ' ';
        line += word;
        if (end < text.size() && text[end] == '\n') endLine();
        start = end + 1;
    }
    return lines + line;
}

void showWithoutConsole(const std::string& title, const std::string& line) {
    if (::isatty(STDIN_FILENO) || ::isatty(STDERR_FILENO)) return;
    const std::string message = fittedToTheDesktop(printable(line));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

Desktop::Desktop(Window& window, Files& files, std::filesystem::path photoFolder)
    : window_(window), files_(files), photoFolder_(std::move(photoFolder)) {}

void Desktop::showAlert(Alert alert) {
    printLine("[ALERT]{} {}", alert.title, alert.message);
    alerts_.push_back(std::move(alert));
}

void Desktop::step(const ErrorBarrier& barrier) {
    if (answered_ == alerts_.size()) return;
    Alert& alert = alerts_[answered_++];
    const int button =
        window_.isHeadless() ? 1 : window_.ask(alert.title, fittedToTheDesktop(alert.message), alert.buttons);
    if (const auto onClose = std::exchange(alert.onClose, {})) barrier.run([&] { onClose(button); });
}

Status Desktop::saveToPhotoLibrary(const FilePath& picture) {
    const auto bytes = files_.read(picture);
    if (!bytes) return bytes.error();

    const Files library({.documents = photoFolder_, .temporary = photoFolder_, .caches = photoFolder_});
    const std::string stem = fmt::format("car-{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    FilePath photo{stem + ".png", Directory::Documents};
    for (int copy = 2; library.exists(photo); ++copy) photo.name = fmt::format("{}-{}.png", stem, copy);
    return library.replace(photo, *bytes);
}

Status Desktop::openUrl(const std::string& url) {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    if (!web || std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        return failure("only web addresses can be opened");
    }
    if (window_.isHeadless()) return failure("there is no desktop to open {} on", url);
    // SDL hands the address to the desktop's opener as one argument: no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0) return failure("cannot open {}: {}", url, SDL_GetError());
    return {};
}

}  // namespace tw::inline runtime
