#include "runtime/host/desktop.h"

#include <algorithm>
#include <ctime>

#include <SDL_error.h>
#include <SDL_messagebox.h>
#include <SDL_misc.h>
#include <fmt/chrono.h>
#include <unistd.h>

#include "runtime/base/console.h"
#include "runtime/host/window.h"

namespace tw::inline runtime {

void showWithoutConsole(const std::string& title, const std::string& line) {
    if (::isatty(STDIN_FILENO) || ::isatty(STDERR_FILENO)) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), printable(line).c_str(), nullptr);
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
    const int button = window_.isHeadless() ? 1 : window_.ask(alert.title, alert.message, alert.buttons);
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
