#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace tw::inline runtime {

/// A failed assertion. The event loop catches it, reports it and goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
    throw Error(fmt::format(message, std::forward<Args>(args)...));
}

template <typename Condition, typename... Args>
void require(const Condition& holds, fmt::format_string<Args...> message, Args&&... args) {
    if (!holds) [[unlikely]] {
        fail(message, std::forward<Args>(args)...);
    }
}

/// Stands between the event loop and the game's callbacks, so that one that throws does not take its neighbours down.
class ErrorBarrier {
public:
    using Reporter = std::function<void(const std::exception&)>;

    explicit ErrorBarrier(Reporter report) : report_(std::move(report)) {}

    template <typename Callback>
    void run(Callback&& callback) const {
        try {
            std::forward<Callback>(callback)();
        } catch (const std::exception& error) {
            report_(error);
        }
    }

private:
    Reporter report_;
};

}  // namespace tw::inline runtime
