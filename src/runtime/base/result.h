#pragma once

#include <string>
#include <utility>
#include <variant>

#include "runtime/base/error.h"

namespace tw::inline runtime {

/// Why something that may fail did.
struct Failure {
    std::string reason;
};

template <typename... Args>
Failure failure(fmt::format_string<Args...> reason, Args&&... args) {
    return {fmt::format(reason, std::forward<Args>(args)...)};
}

/// A value, or the reason why there is none. Taking the value of a failure throws that reason.
template <typename T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return outcome_.index() == 0; }

    T& value() & { return valueOf(*this); }
    const T& value() const& { return valueOf(*this); }
    T value() && { return std::move(valueOf(*this)); }
    T valueOr(T fallback) const& { return *this ? value() : std::move(fallback); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T operator*() && { return std::move(value()); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Failure& error() const { return std::get<Failure>(outcome_); }

private:
    template <typename Self>
    static auto& valueOf(Self& self) {
        if (!self) throw Error(self.error().reason);
        return std::get<0>(self.outcome_);
    }

    std::variant<T, Failure> outcome_;
};

/// Success (`return {};`) or a failure.
using Status = Result<>;

}  // namespace tw::inline runtime
