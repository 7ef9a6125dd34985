#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/base/error.h"
#include "runtime/base/handle.h"

namespace tw::inline runtime {

namespace detail {

struct ListenerState {
    bool removed = false;
    std::optional<std::weak_ptr<const void>> owner;

    bool listening() const { return !removed && !(owner && owner->expired()); }
};

}  // namespace detail

/// Names one listener of one list. Safe to keep and to use after either is gone.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::ListenerState> state) : state_(std::move(state)) {}

    bool connected() const {
        const auto state = state_.lock();
        return state && state->listening();
    }

    void disconnect() const {
        if (const auto state = state_.lock()) state->removed = true;
    }

private:
    std::weak_ptr<detail::ListenerState> state_;
};

/// A connection that ends with its holder, or when another is assigned.
class Subscription {
public:
    Subscription() = default;
    Subscription(Connection connection) : connection_(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        std::swap(connection_, other.connection_);
        other.disconnect();
        return *this;
    }
    ~Subscription() { disconnect(); }

    bool connected() const { return connection_.connected(); }
    void disconnect() const { connection_.disconnect(); }

private:
    Connection connection_;
};

template <typename Signature>
class Listeners;

/// The listeners of one event, called in the order they were added. During an emit the list may change or be
/// destroyed: a listener removed meanwhile is not called, and one added waits for the next emit.
/// Listeners answer nothing, or a `bool`; all are called, and the emit answers whether any said true.
template <typename Answer, typename... Args>
class Listeners<Answer(Args...)> {
public:
    using Listener = std::function<Answer(Args...)>;

    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { clear(); }

    Connection add(Listener listener) { return append({}, std::move(listener)); }

    /// Listens only for as long as `owner` lives.
    Connection add(const Tracked& owner, Listener listener) { return append(owner.lifeline(), std::move(listener)); }

    void clear() {
        for (const auto& entry : std::exchange(entries_, {})) entry->removed = true;
    }

    size_t size() const {
        return std::ranges::count_if(entries_, [](const auto& entry) { return entry->listening(); });
    }
    bool empty() const {
        return std::ranges::none_of(entries_, [](const auto& entry) { return entry->listening(); });
    }

    Answer emit(Args... args) {
        return dispatch([](auto&& call) { call(); }, args...);
    }

    /// As `emit`, but a listener that throws does not keep the event from the others.
    Answer emitBehind(const ErrorBarrier& barrier, Args... args) {
        return dispatch([&](auto&& call) { barrier.run(call); }, args...);
    }

private:
    struct Entry : detail::ListenerState {
        Listener call;
    };

    Connection append(std::optional<std::weak_ptr<const void>> owner, Listener listener) {
        dropRemoved();
        const auto& entry = entries_.emplace_back(std::make_shared<Entry>());
        entry->owner = std::move(owner);
        entry->call = std::move(listener);
        return Connection(entry);
    }

    void dropRemoved() {
        std::erase_if(entries_, [](const auto& entry) { return !entry->listening(); });
    }

    template <typename Runner>
    Answer dispatch(Runner run, Args&... args) {
        dropRemoved();
        [[maybe_unused]] bool taken = false;
        for (const auto& entry : std::vector(entries_)) {
            if (!entry->listening()) continue;
            run([&] {
                if constexpr (std::is_void_v<Answer>) {
                    entry->call(args...);
                } else {
                    taken |= entry->call(args...);
                }
            });
        }
        if constexpr (!std::is_void_v<Answer>) return taken;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace tw::inline runtime
